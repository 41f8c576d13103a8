#pragma once

#include <QByteArray>
#include <QMap>
#include <QVector>
#include <climits>
#include <memory>

class GsmCodec;

// The voice of one talk spurt at a time, from frames as they arrive to
// 8000 Hz PCM at the loudspeaker's pace. Frames are decoded the moment
// they can be (in order: the decoder carries state from frame to frame)
// into a short queue the loudspeaker takes from.
//
// The queue starts a spurt with no slack at all, so the first words come
// as fast as the steady state. Slack grows only when the network or the
// loudspeaker asks for it: when the queue runs dry (a late packet, or a
// sound server that takes a whole buffer at once) the loudspeaker gets
// silence and the frames after it queue that much later; a frame that
// comes after its turn was concealed adds 10 ms. Slack beyond twice the
// measured jitter (and 10 ms) leaves again after a quarter of a second
// without trouble, cut out of the pauses between words, so no word is ever
// cut short to catch up; a talk without pauses loses 10 ms a second at
// most, where it is quietest. Beyond MaxDepth (a burst after an outage)
// pauses go first, and the oldest voice only when there is none.
//
// A frame missing while later ones are here is concealed when its turn
// comes: the last frame repeated at half level, then silence.
class PlayoutQueue
{
public:
    static constexpr int Rate = 8000;
    static constexpr int FrameSamples = 160;
    static constexpr int MaxDepthSamples = Rate * 160 / 1000;
    // A talker is over after this long with nothing to play.
    static constexpr int TalkerTimeoutSamples = Rate * 400 / 1000;
    // The most one packet's delay adds to the jitter estimate.
    static constexpr qint64 MaxJitterMs = 100;

    PlayoutQueue();
    ~PlayoutQueue();
    PlayoutQueue(const PlayoutQueue &) = delete;
    PlayoutQueue &operator=(const PlayoutQueue &) = delete;

    // A piece of spurt stream arrived at nowMs (a steady clock): a 33-byte
    // GSM frame, or a 65-byte WAV49 block of two frames, starting at frame.
    // False when it came after its turn (or is not a piece at all).
    bool put(quint16 stream, quint32 frame, const QByteArray &piece, qint64 nowMs);
    // Appends the next count samples for the loudspeaker to out.
    void take(int count, QVector<qint16> &out);

    bool isTalking() const { return m_talking; }
    quint16 stream() const { return m_stream; }
    // Samples decoded and waiting to play.
    int depth() const { return int(m_queue.size()); }
    // Interarrival jitter of this spurt (the RTP estimate), in ms.
    double jitterMs() const { return m_jitter; }
    // The last frame decoded (160 samples).
    const QVector<qint16> &lastFrame() const { return m_last; }

    struct Counters
    {
        quint64 decoded = 0;   // frames
        quint64 concealed = 0; // frames
        quint64 late = 0;      // frames that came after their turn
        quint64 dropped = 0;   // samples of voice cut beyond MaxDepth
    };
    const Counters &counters() const { return m_counters; }

private:
    void reset(quint16 stream);
    void drain();
    // The depth the queue keeps for the jitter seen: twice it, within bounds.
    int target() const;
    void concealUpTo(quint32 frame);
    void decode(const QByteArray &piece);
    void observe(int count);
    enum class Trim { QuietOnly, Quietest };
    // Cuts up to count samples out of the queue in 10 ms steps: pauses
    // only, oldest first, or the quietest steps. Returns the samples cut.
    int trim(int count, Trim how);

    std::unique_ptr<GsmCodec> m_plain;
    std::unique_ptr<GsmCodec> m_wav49;
    QMap<quint32, QByteArray> m_held; // arrived ahead of a missing frame
    QVector<qint16> m_queue;
    QVector<qint16> m_last; // the last frame decoded, for concealment
    bool m_talking = false;
    quint16 m_stream = 0;
    quint32 m_next = 0; // the frame whose turn comes next
    int m_starved = 0;  // samples of silence in a row
    double m_jitter = 0;
    bool m_haveTransit = false;
    qint64 m_lastTransit = 0;
    // Shrinking: the lowest depth within the current second, and within
    // the current quarter of a second.
    struct Window
    {
        int taken = 0;
        int lowest = INT_MAX;
        bool trouble = false;
    };
    Window m_second;
    Window m_quarter;
    Counters m_counters;
};
