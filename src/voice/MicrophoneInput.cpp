#include "MicrophoneInput.h"

#include "AudioDevices.h"
#include "PulseCapture.h"
#include "VoiceLogging.h"

namespace {
// One GSM frame: the encoder needs a whole frame before anything goes out,
// so smaller pieces would only wake the audio thread more often.
constexpr int FragmentMilliseconds = 20;
} // namespace

MicrophoneInput::MicrophoneInput(QObject *parent) : AudioStage(parent) {}

MicrophoneInput::~MicrophoneInput() = default;

bool MicrophoneInput::doOpen()
{
    const QAudioDevice dev = audio_devices::find(m_deviceId, true);
    if (dev.isNull())
        return false;
    m_recording = {format_tag::Pcm, m_format.sampleRate, std::max(1, m_format.channels), 16};
    m_capture = std::make_unique<PulseCapture>();
    PulseCapture::Request request;
    request.source = dev.id();
    request.rate = m_recording.sampleRate;
    request.channels = m_recording.channels;
    request.fragmentMs = FragmentMilliseconds;
    // The server's thread only hands over; the work is done on ours.
    request.dataReady = [this] {
        if (!m_readPosted.exchange(true))
            QMetaObject::invokeMethod(this, &MicrophoneInput::readAvailable, Qt::QueuedConnection);
    };
    if (!m_capture->open(request)) {
        qCWarning(lcVoice) << "microphone:" << m_capture->errorString();
        m_capture.reset();
        return false;
    }
    return true;
}

void MicrophoneInput::readAvailable()
{
    m_readPosted = false;
    if (!m_capture)
        return;
    const QByteArray data = m_capture->takeAll();
    if (!data.isEmpty())
        passOn({data, m_recording, 0, 0});
}

void MicrophoneInput::doClose()
{
    m_capture.reset();
}
