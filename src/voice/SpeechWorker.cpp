/*
 * Runs each talk spurt through one SpeechRecognizer, made at the first spurt so the model is read
 * on the worker's thread, and turns the words into a SpokenTranscript with its fields, timings,
 * stream and talker.
 */
#include "SpeechWorker.h"

#include "SpeechRecognizer.h"
#include "VoiceLogging.h"
#include "core/speech/SpokenProcedure.h"

#include <QDeadlineTimer>

SpeechWorker::SpeechWorker(QObject *parent) : QObject(parent) {}

SpeechWorker::~SpeechWorker() = default;

void SpeechWorker::recognize(const Spurt &spurt)
{
    if (!m_recognizer)
        m_recognizer = std::make_unique<SpeechRecognizer>();
    if (!m_recognizer->problem().isEmpty()) {
        // std::exchange sets m_said and returns its old value, so the problem is signalled at the
        // first spurt only and later spurts are dropped quietly.
        if (!std::exchange(m_said, true))
            emit unavailable(m_recognizer->problem());
        return;
    }
    const Result<QString> words = m_recognizer->recognize(spurt.pcm);
    if (!words) {
        qCInfo(lcVoice) << "speech not recognised:" << words.text();
        return;
    }
    SpokenTranscript t;
    t.stream = spurt.stream;
    t.talker = spurt.talker;
    // At 16000 samples a second there are 16 per ms: 32000 samples give 2000 ms.
    t.spurtMs = quint32(spurt.pcm.size() / 16);
    t.words = words.value();
    t.fields = spoken_procedure::fields(t.words);
    t.resultMs = quint32(std::max<qint64>(0, QDeadlineTimer::current().deadline() - spurt.releasedMs));
    qCDebug(lcVoice) << "recognised in" << t.resultMs << "ms:" << t.words;
    emit recognised(t, spurt.port);
}
