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
    // The server's thread only hands over; the work is done on ours.
    request.wantMore = [this] {
        if (!m_topUpPosted.exchange(true))
            QMetaObject::invokeMethod(this, &SpeakerOutput::topUp, Qt::QueuedConnection);
    };
    if (!m_playback->open(request)) {
        qCWarning(lcVoice) << "loudspeaker:" << m_playback->errorString();
        m_playback.reset();
        return false;
    }
    m_silentBytes = 0;
    if (AudioStage *source = producer())
        m_wakeOn = connect(source, &AudioStage::dataAvailable, this, &SpeakerOutput::wake);
    topUp();
    return true;
}

void SpeakerOutput::wake()
{
    m_silentBytes = 0;
    if (m_playback && m_playback->isPaused()) {
        m_playback->setPaused(false);
        topUp();
    }
}

void SpeakerOutput::topUp()
{
    m_topUpPosted = false;
    if (!m_playback)
        return;
    const qint64 frame = m_format.bytesPerFrame();
    const qint64 room = m_playback->writableBytes() / frame * frame;
    if (room <= 0)
        return;
    m_piece.resize(room);
    AudioStage *source = producer();
    const qint64 got = source && source->isActive() ? source->pull(m_piece.data(), room, m_format) : 0;
    if (got < room)
        std::fill(m_piece.begin() + got, m_piece.end(), 0);
    m_silentBytes = source && source->hasSound() ? 0 : m_silentBytes + room;
    if (m_silentBytes >= qint64(PlayRate) * PauseAfterMilliseconds / 1000 * frame)
        m_playback->setPaused(true);
    const qint64 queued = m_playback->targetBytes() - room;
    m_playback->write(m_piece.constData(), room);
    if (lcVoice().isDebugEnabled())
        trace(queued);
}

void SpeakerOutput::trace(qint64 queued)
{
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
    const auto *s = reinterpret_cast<const qint16 *>(m_piece.constData());
    for (qsizetype i = 0; i < m_piece.size() / 2; ++i)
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
