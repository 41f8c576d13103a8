#pragma once

#include <QByteArray>
#include <memory>

#include "AudioStage.h"

class PulsePlayback;

// The playback device. It keeps the sound server's buffer short and full:
// whenever the server asks for more, the server's own thread pulls that
// much 8000 Hz 16-bit PCM from the stage that feeds it (silence where the
// producer has none); the server converts to the device's own rate.
// With nothing to play for a while the stream pauses, so an idle station
// costs nothing, and the first data to come wakes it at once.
class SpeakerOutput : public AudioStage
{
    Q_OBJECT
public:
    explicit SpeakerOutput(QObject *parent = nullptr);
    ~SpeakerOutput() override;

    int deviceId() const { return m_deviceId; }
    void setDeviceId(int id) { m_deviceId = id; }
    // The delay the sound server keeps (its buffer and the device's),
    // used from the next opening.
    void setBufferMilliseconds(int ms) { m_bufferMs = ms; }
    // The format the device plays, once open.
    StreamFormat playingFormat() const { return m_format; }

protected:
    bool doOpen() override;
    void doClose() override;

private:
    bool fill(char *data, qint64 bytes);
    void wake();
    void trace(const char *data, qint64 bytes);

    int m_deviceId = -1;
    int m_bufferMs = 30;
    StreamFormat m_format;
    std::unique_ptr<PulsePlayback> m_playback;
    qint64 m_silentBytes = 0; // the sound server's thread's
    QMetaObject::Connection m_wakeOn;
    int m_traceTopUps = 0, m_traceDry = 0;
    double m_traceSince = 0;
};
