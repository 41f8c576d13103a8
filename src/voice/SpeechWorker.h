#pragma once

#include <QObject>
#include <QVector>
#include <memory>

#include "TranscriptPacket.h"

class SpeechRecognizer;

// Recognises talk spurts one after another on the thread it lives on (a
// thread of its own, which its owner starts and ends): the model is read
// at the first spurt and kept. Spurts come by recognize() queued from any
// thread; each result goes out by recognised() from this thread.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    struct Spurt
    {
        QVector<qint16> pcm; // 16000 Hz mono
        quint16 stream = 0;
        quint32 talker = 0;
        quint16 port = 0;      // the channel's voice port it went out on
        qint64 releasedMs = 0; // QDeadlineTimer::current().deadline() at the release
    };

    explicit SpeechWorker(QObject *parent = nullptr);
    ~SpeechWorker() override;

    void recognize(const Spurt &spurt);

signals:
    void recognised(const SpokenTranscript &transcript, quint16 port);
    // The model could not be read: recognition is off (said once).
    void unavailable(const QString &why);

private:
    std::unique_ptr<SpeechRecognizer> m_recognizer;
    bool m_said = false;
};
