#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class StationEnvironment;

// The language the programs speak to the user: the one chosen in Setup, or
// else the desktop's (LANG, LC_MESSAGES). The radio's own words (what goes
// on the air, the call buttons and alarm panels) stay English in every
// language; so does everything when no translation fits ("C", English).
namespace translation {

// The languages translated, as codes ("it", ...); English is the programs' own.
QStringList languages();
// The language's name in itself ("Italiano"); "English" for "en".
QString nativeName(const QString &code);
// The code to speak: chosen when it is translated or "en", else the first
// of the desktop's languages that is, else "en".
QString resolve(const QString &chosen);
// Loads the programs' translation of language (resolved) from the first of
// folders that has it, with Qt's own for its standard buttons; the
// translators belong to app. Returns the language spoken ("en" when none
// was found).
QString install(QCoreApplication &app, const QString &chosen, const QStringList &folders);
// The same with the language chosen in the station's settings file (the
// [radio] language key), looked for where the environment keeps them.
QString installFor(QCoreApplication &app, const StationEnvironment &environment);

} // namespace translation
