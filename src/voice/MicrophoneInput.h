#pragma once

#include "AudioStage.h"

#include <QMutex>
#include <QVector>
#include <atomic>
#include <memory>

class PulseCapture;

// The recording device: passes on 16-bit PCM as the sound server delivers
// it, 20 ms at a time, the moment it has each piece (a record stream of its
// own on the server: nothing polls). What it feeds is fed on the server
// connection's thread, under pullLock(), so that a piece of voice wakes no
// other thread on its way out; the stages it feeds must take that.
class MicrophoneInput : public AudioStage
{
    Q_OBJECT
public:
    explicit MicrophoneInput(QObject *parent = nullptr);
    ~MicrophoneInput() override;

    // -1: the system's default device; n: the n-th recording device.
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int id) { m_deviceId = id; }
    // The device's recording format, as chosen.
    StreamFormat pcmFormat() const { return m_format; }
    void setPcmFormat(const StreamFormat &format) { m_format = format; }
    // The mono rate passed on (0: the chosen format's own). The server
    // converts from the device once; a codec of a lower rate is spared a
    // second conversion.
    void setDeliveryRate(int rate) { m_deliveryRate = rate; }
    // While on, each opening also records the microphone at 16000 Hz mono
    // for speech recognition: a second stream on the server, so that the
    // voice path is as it was. Kept (up to speech_audio::MaxSeconds) until
    // taken; from any thread.
    void setSpeechCapture(bool on) { m_speechOn = on; }
    QVector<qint16> takeSpeech();
    int silenceDetectionMode() const { return m_sdMode; }
    void setSilenceDetectionMode(int mode) { m_sdMode = mode; }

protected:
    bool doOpen() override;
    void doClose() override;

private:
    void deliver(const char *data, qsizetype bytes);

    int m_deviceId = -1;
    int m_sdMode = 0;
    StreamFormat m_format{format_tag::Pcm, 11025, 1, 16};
    StreamFormat m_recording;
    std::unique_ptr<PulseCapture> m_capture;
    int m_deliveryRate = 0;
    std::atomic<bool> m_speechOn{false};
    std::unique_ptr<PulseCapture> m_speech;
    QMutex m_speechLock; // the server's thread appends, the taker takes
    QVector<qint16> m_speechPcm;
};
