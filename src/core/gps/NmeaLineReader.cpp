/*
 * Splits bytes into lines at CR or LF and carries an unfinished line across calls in m_pending. A
 * line that reaches nmea::MaxLineBytes is cleared and counted, and its remaining bytes up to the
 * next break are skipped.
 */
#include "NmeaLineReader.h"

#include "NmeaSentence.h"

QList<QByteArray> NmeaLineReader::take(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    for (const char c : bytes) {
        // With CR LF, the second break finds m_pending empty and adds no empty line.
        if (c == '\n' || c == '\r') {
            if (!m_skipping && !m_pending.isEmpty())
                lines.append(m_pending);
            m_pending.clear();
            m_skipping = false;
            continue;
        }
        if (m_skipping)
            continue;
        if (m_pending.size() >= nmea::MaxLineBytes) {
            ++m_overlong;
            m_pending.clear();
            m_skipping = true;
            continue;
        }
        m_pending.append(c);
    }
    return lines;
}

QList<QByteArray> NmeaLineReader::takeWhole(QByteArrayView bytes)
{
    QList<QByteArray> lines = take(bytes);
    if (!m_skipping && !m_pending.isEmpty())
        lines.append(m_pending);
    m_pending.clear();
    m_skipping = false;
    return lines;
}
