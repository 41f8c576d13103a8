#include "AlarmTone.h"

#include <cmath>
#include <numbers>

namespace {
// Loud enough to be heard over a classroom, well below full scale.
constexpr double Amplitude = 9000;
} // namespace

AlarmTone::AlarmTone(QObject *parent) : AudioStage(parent) {}

void AlarmTone::setPattern(Pattern pattern)
{
    {
        const QMutexLocker locked(&pullLock());
        if (m_pattern == pattern)
            return;
        m_pattern = pattern;
        m_played = 0;
    }
    if (pattern != Pattern::None)
        emit dataAvailable(0); // wakes a paused loudspeaker
}

AlarmTone::Pattern AlarmTone::pattern() const
{
    const QMutexLocker locked(&pullLock());
    return m_pattern;
}

bool AlarmTone::hasSound() const
{
    return pattern() != Pattern::None;
}

qint16 AlarmTone::sampleAt(qint64 n, int rate) const
{
    const qint64 ms = n * 1000 / rate;
    double frequency = 0;
    if (m_pattern == Pattern::Distress) {
        // Two tones, a quarter second each, as a DSC distress alarm.
        frequency = (ms / 250) % 2 ? 1300 : 2100;
    } else if (m_pattern == Pattern::Call) {
        // Two short beeps, then quiet until the second is out.
        const qint64 inSecond = ms % 1000;
        if (inSecond < 120 || (inSecond >= 200 && inSecond < 320))
            frequency = 2000;
    }
    if (frequency == 0)
        return 0;
    return qint16(Amplitude * std::sin(2 * std::numbers::pi * frequency * double(n) / rate));
}

qint64 AlarmTone::pull(char *data, qint64 maxBytes, const StreamFormat &format)
{
    if (format.bitsPerSample != 16 || format.channels < 1 || format.sampleRate <= 0)
        return 0;
    const int channels = format.channels;
    const qint64 frames = maxBytes / (2 * channels);
    auto *out = reinterpret_cast<qint16 *>(data);
    const QMutexLocker locked(&pullLock());
    for (qint64 f = 0; f < frames; ++f) {
        const qint16 s = sampleAt(m_played + f, format.sampleRate);
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = s;
    }
    m_played += frames;
    return frames * channels * 2;
}
