#pragma once

#include <QString>
#include <QStringList>

#include "SpokenFields.h"

// The words of the radio's spoken procedures, and how the parts of a
// procedure are found in what was heard. Words are lower case, as a
// recogniser gives them ("mayday mayday mayday this is blue dolphin ...").
namespace spoken_procedure {

// Every phrase the procedures use: prowords, digits and numbers, the
// phonetic alphabet, the natures of distress and urgency, what is wanted,
// and the vessel names the exercises give. A recogniser listens for these.
QStringList vocabulary();
// Pronunciations the common dictionaries lack ("securite"): word, then
// its phones.
QList<QPair<QString, QString>> extraPronunciations();

// The parts of a procedure in words. expected: the procedure it should be
// ("mayday", "panpan", "securite", "relay"), whose word is then counted
// whatever else came first; empty: the one heard.
SpokenFields fields(const QString &words, const QString &expected = QString());

// A number read as words: "four one" (digit by digit), "twelve",
// "twenty five"; -1 for none. Reads from words[*at] on, and moves *at past it.
int readNumber(const QStringList &words, qsizetype *at);

} // namespace spoken_procedure
