#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include "core/Result.h"

struct ps_decoder_s;
struct cmd_ln_s;

// Recognises the radio's spoken procedures offline: PocketSphinx's US
// English model with a grammar of the procedures' words (prowords, digits,
// the phonetic alphabet, natures, names), from 16 kHz mono speech. Heavy to
// make (the model is read once) and used by one thread at a time: a program
// keeps one on a worker thread of its own.
class SpeechRecognizer
{
public:
    // The model's folder: $QUILLET_SPEECH_MODEL, or where Debian installs
    // it; empty when it is not installed (recognition is then off).
    static QString modelFolder();

    explicit SpeechRecognizer(const QString &model = modelFolder());
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer &) = delete;
    SpeechRecognizer &operator=(const SpeechRecognizer &) = delete;

    // Why it cannot recognise; empty when it can.
    QString problem() const { return m_problem; }
    // The words heard in pcm (16000 Hz, mono), lower case; empty for none.
    Result<QString> recognize(const QVector<qint16> &pcm);

private:
    QTemporaryDir m_files; // the grammar and the dictionary it was made with
    cmd_ln_s *m_config = nullptr;
    ps_decoder_s *m_decoder = nullptr;
    QString m_problem;
};
