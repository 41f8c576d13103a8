/*
 * Runs one way per instance. In Encode mode it mixes incoming 16-bit PCM to mono, resamples it to
 * the codec rate, cuts it into 160-sample frames and passes each on as a plain GSM chunk. In
 * Decode mode it puts received GSM chunks into the playout queue, which pull() drains for the
 * loudspeaker, optionally through m_path. write() and pull() come from other threads and share the
 * queue, m_frame, m_out and the resamplers under pullLock(). doOpen() takes the same lock to build
 * a fresh codec and empty the buffers. At debug level, timing traces mark a spurt's first frame
 * and loud frames.
 */
#include "GsmCodecStage.h"

#include "GsmCodec.h"
#include "SpeexResampler.h"
#include "VoiceLogging.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cstring>

namespace {
// The codec works at the playout queue's rate, so queued samples need resampling only to meet the
// device's rate.
constexpr int CodecRate = PlayoutQueue::Rate;
// Above this a sample is voice for the timing trace.
constexpr int LoudSample = 4000;

QString monotonicMs()
{
    return QString::number(double(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs()) / 1e6, 'f', 1);
}
} // namespace

GsmCodecStage::GsmCodecStage(Mode mode, QObject *parent) : AudioStage(parent), m_mode(mode) {}

GsmCodecStage::~GsmCodecStage() = default;

bool GsmCodecStage::doOpen()
{
    const QMutexLocker locked(&pullLock());
    // Plain framing: 160 samples to 33 bytes, the size reported by dataAvailable after each frame.
    m_gsm = std::make_unique<GsmCodec>(GsmCodec::Framing::Plain);
    m_inResampler.reset();
    m_outResampler.reset();
    m_frame.clear();
    m_out.clear();
    m_clock.start();
    return true;
}

void GsmCodecStage::doClose()
{
    m_gsm.reset();
}

void GsmCodecStage::write(const AudioChunk &chunk)
{
    if (m_mode == Encode) {
        // From the microphone's server thread or, for a message file, the
        // audio thread.
        const QMutexLocker locked(&pullLock());
        encode(chunk);
        return;
    }
    // In Decode mode anything other than GSM 6.10 is dropped.
    if (chunk.format.formatTag != format_tag::Gsm610)
        return;
    {
        const QMutexLocker locked(&pullLock());
        queue(chunk);
    }
    // Voice is arriving: said per piece as it comes, so the indicator works
    // even where no sound card plays it. Not under the lock: the loudspeaker
    // wakes on it.
    emit dataAvailable(quint32(chunk.data.size()));
}

void GsmCodecStage::queue(const AudioChunk &chunk)
{
    // Checked before put(), which changes both: a spurt begins when nothing is playing or the
    // chunk's stream number differs.
    const bool newTalker = !m_playout.isTalking() || m_playout.stream() != chunk.stream;
    const qint64 now = m_clock.elapsed();
    m_playout.put(chunk.stream, chunk.sequence, chunk.data, now);
    // Stage timestamps (monotonic ms): a spurt's first frame, and each loud one.
    if (lcVoice().isDebugEnabled()
        && (newTalker || std::any_of(m_playout.lastFrame().cbegin(), m_playout.lastFrame().cend(), [](qint16 s) {
                return std::abs(s) > LoudSample;
            })))
        qCDebug(lcVoice).noquote() << "timing:" << monotonicMs() << (newTalker ? "spurt begins," : "voice,") << "frame"
                                   << chunk.sequence << "queued" << m_playout.depth() << "samples, jitter"
                                   << m_playout.jitterMs() << "ms";
    if (newTalker)
        m_out.clear(); // nothing of the last talker waits at the output rate
}

void GsmCodecStage::encode(const AudioChunk &chunk)
{
    if (chunk.format.formatTag != format_tag::Pcm || chunk.format.bitsPerSample != 16 || chunk.format.channels < 1)
        return;
    const bool resample = chunk.format.sampleRate != CodecRate;
    // For example, a 48000 Hz microphone gets a 48000-to-codec-rate resampler at quality 3,
    // rebuilt only when the input rate changes.
    if (resample && (!m_inResampler || m_inResampler->inRate() != chunk.format.sampleRate))
        m_inResampler = std::make_unique<SpeexResampler>(chunk.format.sampleRate, CodecRate, 3);
    const int channels = chunk.format.channels;
    const int frames = int(chunk.data.size() / (2 * channels));
    const qint16 *in = reinterpret_cast<const qint16 *>(chunk.data.constData());
    QVector<qint16> mono(frames);
    // Channels are averaged: a stereo frame (1000, -200) becomes 400.
    for (int f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += in[f * channels + c];
        mono[f] = qint16(sum / channels);
    }
    if (resample)
        m_inResampler->process(mono.constData(), frames, m_frame);
    else
        m_frame += mono;
    const StreamFormat gsm{format_tag::Gsm610, CodecRate, 1, 0};
    qsizetype used = 0;
    // Only whole frames go out: with 500 samples buffered, three frames (480) are encoded and the
    // 20 left wait at the front of m_frame for the next chunk.
    while (m_frame.size() - used >= GsmCodec::FrameSamples) {
        if (lcVoice().isDebugEnabled()) {
            const auto begin = m_frame.constBegin() + used;
            if (std::any_of(begin, begin + GsmCodec::FrameSamples, [](qint16 s) { return std::abs(s) > LoudSample; }))
                qCDebug(lcVoice).noquote() << "timing:" << monotonicMs() << "voice captured and encoded,"
                                           << chunk.data.size() << "bytes from the microphone";
        }
        // passOn reaches only an active consumer; dataAvailable is emitted either way.
        passOn({m_gsm->encode(m_frame.constData() + used), gsm});
        emit dataAvailable(GsmCodec::FrameBytes);
        used += GsmCodec::FrameSamples;
    }
    m_frame.remove(0, used);
}

bool GsmCodecStage::hasSound() const
{
    const QMutexLocker locked(&pullLock());
    return soundWaiting();
}

bool GsmCodecStage::soundWaiting() const
{
    return m_playout.isTalking() || m_playout.depth() > 0 || !m_out.isEmpty();
}

qint64 GsmCodecStage::pull(char *data, qint64 maxBytes, const StreamFormat &format)
{
    // An encoder or a closed stage writes nothing, so the caller plays silence.
    if (m_mode != Decode || !isActive() || format.bitsPerSample != 16 || format.channels < 1)
        return 0;
    const int channels = format.channels;
    const qint64 frames = maxBytes / (2 * channels);
    qint16 *out = reinterpret_cast<qint16 *>(data);
    const QMutexLocker locked(&pullLock());
    // With nothing queued or waiting, the request is zero-filled and reported as written, and the
    // resampler is not touched.
    if (!soundWaiting()) {
        std::memset(out, 0, size_t(frames * channels * 2));
        return frames * channels * 2;
    }
    // At the codec's own rate the queue's samples go straight out (a
    // resampler would only add its filter's delay).
    const bool resample = format.sampleRate != CodecRate;
    if (resample && (!m_outResampler || m_outResampler->outRate() != format.sampleRate))
        m_outResampler = std::make_unique<SpeexResampler>(CodecRate, format.sampleRate, 3);
    // Take from the queue only what this pull needs: the rest stays there,
    // where it counts as slack.
    for (int round = 0; round < 8 && m_out.size() < frames; ++round) {
        const qint64 missing = frames - m_out.size();
        // Missing output frames are converted to codec-rate samples, rounded up and at least 8. At
        // a codec rate of 8000 and a 48000 Hz device, 100 missing frames ask for 17 samples.
        const int need = int(std::max<qint64>(8, (missing * CodecRate + format.sampleRate - 1) / format.sampleRate));
        m_taken.clear();
        m_playout.take(need, m_taken);
        if (m_path)
            m_path->apply(m_taken, m_path->noise());
        if (resample)
            m_outResampler->process(m_taken.constData(), int(m_taken.size()), m_out);
        else
            m_out += m_taken;
    }
    const qint64 take = qMin<qint64>(frames, m_out.size());
    if (lcVoice().isDebugEnabled())
        for (qint64 f = 0; f < take; ++f)
            if (std::abs(m_out[f]) > LoudSample) {
                qCDebug(lcVoice).noquote() << "timing:" << monotonicMs() << "voice to the loudspeaker, queue left"
                                           << m_playout.depth() << "samples";
                break;
            }
    // Each mono sample is copied to every channel.
    for (qint64 f = 0; f < take; ++f)
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = m_out[f];
    // Whatever m_out could not cover is zeros, and the full request size is returned.
    std::memset(out + take * channels, 0, size_t((frames - take) * channels * 2));
    // Resampled samples beyond this pull stay in m_out for the next one.
    m_out.remove(0, take);
    return frames * channels * 2;
}
