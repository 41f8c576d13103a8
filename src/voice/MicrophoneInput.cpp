#include "MicrophoneInput.h"

#include "AudioDevices.h"
#include "PulseCapture.h"
#include "SpeechAudio.h"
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
    m_recording = m_deliveryRate > 0
                      ? StreamFormat{format_tag::Pcm, m_deliveryRate, 1, 16}
                      : StreamFormat{format_tag::Pcm, m_format.sampleRate, std::max(1, m_format.channels), 16};
    m_capture = std::make_unique<PulseCapture>();
    PulseCapture::Request request;
    request.source = dev.id();
    request.rate = m_recording.sampleRate;
    request.channels = m_recording.channels;
    request.fragmentMs = FragmentMilliseconds;
    request.delivered = [this](const char *data, qsizetype bytes) { deliver(data, bytes); };
    if (!m_capture->open(request)) {
        qCWarning(lcVoice) << "microphone:" << m_capture->errorString();
        m_capture.reset();
        return false;
    }
    if (m_speechOn) {
        {
            const QMutexLocker locked(&m_speechLock);
            m_speechPcm.clear();
        }
        PulseCapture::Request speech;
        speech.source = dev.id();
        speech.rate = speech_audio::SampleRate;
        speech.channels = 1;
        speech.fragmentMs = 100; // nobody waits on it while the talk goes on
        speech.delivered = [this](const char *data, qsizetype bytes) {
            const QMutexLocker locked(&m_speechLock);
            if (m_speechPcm.size() >= qsizetype(speech_audio::MaxSeconds) * speech_audio::SampleRate)
                return;
            const auto *samples = reinterpret_cast<const qint16 *>(data);
            m_speechPcm.append(QVector<qint16>(samples, samples + bytes / 2));
        };
        m_speech = std::make_unique<PulseCapture>();
        if (!m_speech->open(speech)) {
            qCInfo(lcVoice) << "no recording for speech recognition:" << m_speech->errorString();
            m_speech.reset();
        }
    }
    return true;
}

QVector<qint16> MicrophoneInput::takeSpeech()
{
    const QMutexLocker locked(&m_speechLock);
    return std::exchange(m_speechPcm, {});
}

// On the server connection's thread. The links of the chain change under
// the same lock; the stages after this one open before it and close after it.
void MicrophoneInput::deliver(const char *data, qsizetype bytes)
{
    const QMutexLocker locked(&pullLock());
    passOn({QByteArray(data, bytes), m_recording, 0, 0});
}

void MicrophoneInput::doClose()
{
    m_capture.reset();
    m_speech.reset();
}
