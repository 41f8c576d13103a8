#include "SpeakerOutput.h"

#include "AudioDevices.h"
#include "VoiceLogging.h"

#include "PulsePlayback.h"

#include <QDeadlineTimer>

namespace {
// The radio's own rate; the sound server converts to the device's.
constexpr int PlayRate = 8000;
// Silence this long pauses the stream.
constexpr int PauseAfterMilliseconds = 500;
} // namespace

SpeakerOutput::SpeakerOutput(QObject *parent) : AudioStage(parent) {}

SpeakerOutput::~SpeakerOutput() = default;

bool SpeakerOutput::doOpen()
{
    const QAudioDevice dev = audio_devices::find(m_deviceId, false);
    if (dev.isNull())
        return false;
    m_format = {format_tag::Pcm, PlayRate, 1, 16};
    m_playback = std::make_unique<PulsePlayback>();
    PulsePlayback::Request request;
    request.sink = dev.id();
    request.rate = PlayRate;
    request.targetMs = m_bufferMs;
    request.requestMs = std::max(5, m_bufferMs / 3);
    request.fill = [this](char *data, qint64 bytes) { return fill(data, bytes); };
    m_silentBytes = 0;
    if (!m_playback->open(request)) {
        qCWarning(lcVoice) << "loudspeaker:" << m_playback->errorString();
        m_playback.reset();
        return false;
    }
    if (AudioStage *source = producer())
        m_wakeOn = connect(source, &AudioStage::dataAvailable, this, &SpeakerOutput::wake);
    return true;
}

void SpeakerOutput::wake()
{
    // Not isPaused() first: a request running now may be about to pause.
    if (m_playback)
        m_playback->resume();
}

// On the sound server's thread: the producer's pull guards what it shares
// with the audio thread.
bool SpeakerOutput::fill(char *data, qint64 bytes)
{
    AudioStage *source = producer();
    const qint64 got = source && source->isActive() ? source->pull(data, bytes, m_format) : 0;
    if (got < bytes)
        std::fill(data + got, data + bytes, 0);
    m_silentBytes = source && source->hasSound() ? 0 : m_silentBytes + bytes;
    if (lcVoice().isDebugEnabled())
        trace(data, bytes);
    return m_silentBytes < qint64(PlayRate) * PauseAfterMilliseconds / 1000 * m_format.bytesPerFrame();
}

void SpeakerOutput::trace(const char *data, qint64 bytes)
{
    const qint64 queued = m_playback->targetBytes() - bytes;
    // Stage timestamps (monotonic ms) for a look at where voice waits: when
    // voice goes to the sound server and how full its buffer was, and how
    // often a second the server had played it dry.
    const double now = double(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs()) / 1e6;
    ++m_traceTopUps;
    m_traceDry += queued <= 0;
    if (now - m_traceSince >= 1000) {
        qCDebug(lcVoice).noquote() << "timing:" << QString::number(now, 'f', 1) << "loudspeaker: top-ups"
                                   << m_traceTopUps << "found dry" << m_traceDry;
        m_traceTopUps = m_traceDry = 0;
        m_traceSince = now;
    }
    if (m_format.bitsPerSample != 16)
        return;
    const auto *s = reinterpret_cast<const qint16 *>(data);
    for (qint64 i = 0; i < bytes / 2; ++i)
        if (std::abs(s[i]) > 4000) {
            qCDebug(lcVoice).noquote() << "timing:" << QString::number(now, 'f', 1) << "voice to the sound server, "
                                       << queued << "of" << m_playback->targetBytes() << "bytes still to play";
            return;
        }
}

void SpeakerOutput::doClose()
{
    disconnect(m_wakeOn);
    m_playback.reset();
}
