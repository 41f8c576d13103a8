#pragma once

#include <QByteArray>

#include "AudioStage.h"

class QAudioSink;
class QIODevice;
class QTimer;

// The playback device. It keeps the sound server's buffer short and full:
// every few milliseconds it asks the stage that feeds it for as much
// 16-bit PCM as the buffer has room for (silence where the producer has
// none) and writes it (push mode; Qt's pull mode does not start on
// PulseAudio with a buffer this short).
class SpeakerOutput : public AudioStage
{
    Q_OBJECT
public:
    explicit SpeakerOutput(QObject *parent = nullptr);

    int deviceId() const { return m_deviceId; }
    void setDeviceId(int id) { m_deviceId = id; }
    // The sound server's buffer, used from the next opening.
    void setBufferMilliseconds(int ms) { m_bufferMs = ms; }
    // The format the device plays, once open.
    StreamFormat playingFormat() const { return m_format; }

protected:
    bool doOpen() override;
    void doClose() override;

private:
    void topUp();
    void trace(qint64 queued);

    int m_deviceId = -1;
    int m_bufferMs = 20;
    StreamFormat m_format;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    QTimer *m_timer = nullptr;
    QByteArray m_piece;
    int m_traceTopUps = 0, m_traceDry = 0;
    double m_traceSince = 0;
};
