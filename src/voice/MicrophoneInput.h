#pragma once

#include "AudioStage.h"

#include <atomic>
#include <memory>

class PulseCapture;

// The recording device: passes on 16-bit PCM as the sound server delivers
// it, 20 ms at a time, the moment it has each piece (a record stream of its
// own on the server: nothing polls).
class MicrophoneInput : public AudioStage
{
    Q_OBJECT
public:
    explicit MicrophoneInput(QObject *parent = nullptr);
    ~MicrophoneInput() override;

    // -1: the system's default device; n: the n-th recording device.
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int id) { m_deviceId = id; }
    // Requested PCM format (the server converts from the device's).
    StreamFormat pcmFormat() const { return m_format; }
    void setPcmFormat(const StreamFormat &format) { m_format = format; }
    int silenceDetectionMode() const { return m_sdMode; }
    void setSilenceDetectionMode(int mode) { m_sdMode = mode; }

protected:
    bool doOpen() override;
    void doClose() override;

private:
    void readAvailable();

    int m_deviceId = -1;
    int m_sdMode = 0;
    StreamFormat m_format{format_tag::Pcm, 11025, 1, 16};
    StreamFormat m_recording;
    std::unique_ptr<PulseCapture> m_capture;
    std::atomic<bool> m_readPosted{false};
};
