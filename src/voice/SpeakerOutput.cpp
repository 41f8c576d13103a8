#include "SpeakerOutput.h"

#include "AudioDevices.h"
#include "VoiceLogging.h"

#include <QAudioSink>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QTimer>

namespace {
// Often enough that our own lateness never runs a 20 ms buffer dry; the
// sound server still finds it dry now and then (PlayoutQueue copes).
constexpr int TopUpMilliseconds = 5;
} // namespace

SpeakerOutput::SpeakerOutput(QObject *parent) : AudioStage(parent) {}

bool SpeakerOutput::doOpen()
{
    const QAudioDevice dev = audio_devices::find(m_deviceId, false);
    if (dev.isNull())
        return false;
    QAudioFormat format = dev.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    if (!dev.isFormatSupported(format))
        format = dev.preferredFormat();
    m_format = {format_tag::Pcm, format.sampleRate(), format.channelCount(), 16};
    m_sink = new QAudioSink(dev, format, this);
    // Left to itself the sound system may buffer seconds; the radio wants a short delay.
    m_sink->setBufferSize(format.bytesForDuration(qint64(m_bufferMs) * 1000));
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
        return false;
    }
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SpeakerOutput::topUp);
    m_timer->start(TopUpMilliseconds);
    topUp();
    return true;
}

void SpeakerOutput::topUp()
{
    if (!m_sink || !m_io)
        return;
    const qint64 frame = m_format.bytesPerFrame();
    const qint64 room = m_sink->bytesFree() / frame * frame;
    if (room <= 0)
        return;
    m_piece.resize(room);
    AudioStage *source = producer();
    const qint64 got = source && source->isActive() ? source->pull(m_piece.data(), room, m_format) : 0;
    if (got < room)
        std::fill(m_piece.begin() + got, m_piece.end(), 0);
    const qint64 queued = m_sink->bufferSize() - room;
    m_io->write(m_piece.constData(), room);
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
                                       << queued << "of" << m_sink->bufferSize() << "bytes still to play";
            return;
        }
}

void SpeakerOutput::doClose()
{
    delete m_timer;
    m_timer = nullptr;
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
    }
    m_sink = nullptr;
    m_io = nullptr;
}
