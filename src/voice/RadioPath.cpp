#include "RadioPath.h"

#include <algorithm>
#include <cmath>

void RadioPath::set(const QHash<quint32, Path> &paths)
{
    const QMutexLocker locked(&m_lock);
    m_paths = paths;
}

bool RadioPath::reaches(quint32 talker)
{
    Path path;
    {
        const QMutexLocker locked(&m_lock);
        path = m_paths.value(talker);
    }
    m_noise.store(path.inReach ? path.noise : 0);
    return path.inReach;
}

void RadioPath::apply(QVector<qint16> &samples, float noise)
{
    if (noise <= 0)
        return;
    noise = std::min(noise, 1.0f);
    // The speech fades as the noise rises; at 1 the noise is all there is.
    const float speech = 1.0f - noise;
    const float loudness = 9000.0f * noise;
    // One-pole filters at 8000 Hz: a high pass near 300 Hz, a low pass near 3000 Hz.
    constexpr float High = 0.79f, Low = 0.9f;
    for (qint16 &s : samples) {
        m_seed = m_seed * 1664525u + 1013904223u;
        const float white = float(qint32(m_seed >> 8) - (1 << 23)) / float(1 << 23);
        m_highState = High * (m_highState + white - m_highLast);
        m_highLast = white;
        m_lowState += Low * (m_highState - m_lowState);
        const float mixed = float(s) * speech + m_lowState * loudness;
        s = qint16(std::clamp(mixed, -32768.0f, 32767.0f));
    }
}
