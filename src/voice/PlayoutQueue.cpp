#include "PlayoutQueue.h"

#include "GsmCodec.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
constexpr int StepSamples = PlayoutQueue::Rate / 100; // 10 ms
// Frames further ahead than this are a jump (a receiver tuned in
// mid-spurt, or a long outage), not a gap to conceal.
constexpr qint32 MaxAheadFrames = 50;
constexpr int FrameMs = 20;
// Below this a 10 ms step is a pause: cutting it out is not heard.
constexpr int QuietLevel = 300;
} // namespace

PlayoutQueue::PlayoutQueue()
    : m_plain(std::make_unique<GsmCodec>(GsmCodec::Framing::Plain)),
      m_wav49(std::make_unique<GsmCodec>(GsmCodec::Framing::Wav49)), m_last(FrameSamples, 0)
{}

PlayoutQueue::~PlayoutQueue() = default;

void PlayoutQueue::reset(quint16 stream)
{
    // Fresh decoders: nothing of the last talker's state carries over.
    m_plain = std::make_unique<GsmCodec>(GsmCodec::Framing::Plain);
    m_wav49 = std::make_unique<GsmCodec>(GsmCodec::Framing::Wav49);
    m_held.clear();
    m_queue.clear();
    std::fill(m_last.begin(), m_last.end(), 0);
    m_talking = true;
    m_stream = stream;
    m_next = 0; // senders number a spurt's frames from 0
    m_starved = 0;
    m_jitter = 0;
    m_haveTransit = false;
    m_second = {};
    m_quarter = {};
}

bool PlayoutQueue::put(quint16 stream, quint32 frame, const QByteArray &piece, qint64 nowMs)
{
    if (piece.size() != GsmCodec::FrameBytes && piece.size() != GsmCodec::BlockBytes)
        return false;
    if (!m_talking || stream != m_stream)
        reset(stream);

    const qint64 transit = nowMs - qint64(frame) * FrameMs;
    // A jump in the frame numbers (a sender's restart, or a hostile packet)
    // counts as one long delay, never as minutes of jitter.
    if (m_haveTransit)
        m_jitter += (double(std::min<qint64>(std::llabs(transit - m_lastTransit), MaxJitterMs)) - m_jitter) / 16;
    m_lastTransit = transit;
    m_haveTransit = true;

    const qint32 ahead = qint32(frame - m_next);
    if (ahead < 0) {
        // Its turn went by: concealed already. The slack was too short.
        ++m_counters.late;
        m_second.trouble = m_quarter.trouble = true;
        if (depth() + StepSamples <= MaxDepthSamples)
            m_queue.insert(0, StepSamples, 0);
        return false;
    }
    if (ahead > MaxAheadFrames) {
        m_held.clear();
        m_next = frame;
    }
    m_held.insert(frame, piece);
    drain();
    return true;
}

void PlayoutQueue::decode(const QByteArray &piece)
{
    GsmCodec &codec = piece.size() == GsmCodec::FrameBytes ? *m_plain : *m_wav49;
    const int samples = codec.samples();
    const qsizetype at = m_queue.size();
    m_queue.resize(at + samples);
    codec.decode(piece, m_queue.data() + at);
    std::copy(m_queue.end() - FrameSamples, m_queue.end(), m_last.begin());
    m_counters.decoded += quint64(samples / FrameSamples);
    m_next += quint32(samples / FrameSamples);
}

int PlayoutQueue::target() const
{
    return std::clamp(int(2 * m_jitter * Rate / 1000), StepSamples, MaxDepthSamples);
}

void PlayoutQueue::drain()
{
    const int before = depth();
    for (auto it = m_held.find(m_next); it != m_held.end(); it = m_held.find(m_next)) {
        const QByteArray piece = it.value();
        m_held.erase(it);
        decode(piece);
    }
    // A backlog (a late start, a hiccup upstream that let packets pile up)
    // leaves at once, in its pauses: what follows plays no later than the
    // jitter asks, instead of the slack draining over seconds.
    if (depth() > before && before > target() + StepSamples)
        trim(before - target(), Trim::QuietOnly);
    // Whatever piled up (a burst after an outage) beyond the bound goes:
    // pauses first, the oldest voice only when there is no pause to take.
    if (depth() > MaxDepthSamples)
        trim(depth() - MaxDepthSamples, Trim::QuietOnly);
    if (depth() > MaxDepthSamples) {
        m_counters.dropped += quint64(depth() - MaxDepthSamples);
        m_queue.remove(0, depth() - MaxDepthSamples);
    }
}

int PlayoutQueue::trim(int count, Trim how)
{
    const int steps = std::min(count, depth()) / StepSamples;
    if (steps <= 0)
        return 0;
    struct Step
    {
        int index;
        int peak;
    };
    std::vector<Step> candidates;
    for (int i = 0; (i + 1) * StepSamples <= depth(); ++i) {
        const auto begin = m_queue.constBegin() + qsizetype(i) * StepSamples;
        int peak = 0;
        for (auto it = begin; it != begin + StepSamples; ++it)
            peak = std::max(peak, std::abs(int(*it)));
        if (how == Trim::Quietest || peak < QuietLevel)
            candidates.push_back({i, peak});
    }
    // Pauses go oldest first; otherwise the quietest steps, where a cut is least heard.
    if (how == Trim::Quietest)
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Step &a, const Step &b) { return a.peak < b.peak; });
    candidates.resize(std::min(candidates.size(), size_t(steps)));
    if (candidates.empty())
        return 0;
    std::vector<bool> cut(size_t(depth() / StepSamples + 1), false);
    for (const Step &c : candidates)
        cut[size_t(c.index)] = true;
    QVector<qint16> kept;
    kept.reserve(m_queue.size());
    for (qsizetype i = 0; i < m_queue.size(); ++i)
        if (!cut[size_t(i / StepSamples)])
            kept.append(m_queue[i]);
    const int removed = int(m_queue.size() - kept.size());
    m_queue = std::move(kept);
    return removed;
}

void PlayoutQueue::concealUpTo(quint32 frame)
{
    const qint32 gap = qint32(frame - m_next);
    // At most two frames of it: a longer gap shifts the talk earlier.
    for (qint32 i = 0; i < std::min<qint32>(gap, 2); ++i) {
        for (qint16 s : m_last)
            m_queue.append(i == 0 ? qint16(s / 2) : qint16(0));
    }
    m_counters.concealed += quint64(gap);
    m_next = frame;
}

void PlayoutQueue::take(int count, QVector<qint16> &out)
{
    int given = 0;
    while (given < count) {
        if (m_queue.isEmpty() && m_talking && !m_held.isEmpty()) {
            concealUpTo(m_held.firstKey());
            drain();
        }
        if (m_queue.isEmpty())
            break;
        const int n = std::min(count - given, depth());
        const qsizetype at = out.size();
        out.resize(at + n);
        std::copy(m_queue.constBegin(), m_queue.constBegin() + n, out.begin() + at);
        m_queue.remove(0, n);
        given += n;
    }
    if (given < count) {
        out.resize(out.size() + (count - given), 0);
        if (m_talking) {
            m_second.trouble = m_quarter.trouble = true;
            m_starved += count - given;
            if (m_starved >= TalkerTimeoutSamples) {
                m_talking = false;
                m_held.clear();
            }
        }
    } else {
        m_starved = 0;
    }
    observe(count);
}

void PlayoutQueue::observe(int count)
{
    if (!m_talking)
        return;
    const int keep = target();
    for (Window *w : {&m_second, &m_quarter}) {
        w->lowest = std::min(w->lowest, depth());
        w->taken += count;
    }
    if (m_quarter.taken >= Rate / 4) {
        // Slack beyond what the jitter asks for leaves with the next pause.
        if (!m_quarter.trouble && m_quarter.lowest >= keep + StepSamples
            && trim(m_quarter.lowest - keep, Trim::QuietOnly) > 0)
            m_second = {};
        m_quarter = {};
    }
    if (m_second.taken >= Rate) {
        // A talk without pauses: 10 ms a second at most, where it is quietest.
        if (!m_second.trouble && m_second.lowest >= keep + StepSamples)
            trim(StepSamples, Trim::Quietest);
        m_second = {};
    }
}
