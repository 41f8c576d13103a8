#pragma once

#include "DiesWithParent.h"
#include "MonotonicClock.h"

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <utility>
#include <vector>

// Records a source of a sound server (a microphone, or a loudspeaker's
// monitor) as 16000 Hz mono through pacat, and notes when each burst of
// sound begins: a piece's samples are dated back from the moment the piece
// arrived. Bursts closer than 200 ms count as one.
class PcmTap
{
public:
    ~PcmTap() { stop(); }

    bool start(const QString &server, const QString &device)
    {
        m_process.setProgram(QStringLiteral("pacat"));
        m_process.setArguments({QStringLiteral("--record"), QStringLiteral("--server=") + server,
                                QStringLiteral("--device=") + device, QStringLiteral("--raw"),
                                QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        dies_with_parent(m_process);
        m_process.start();
        return m_process.waitForStarted(3000);
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    std::vector<qint64> onsets; // monotonic ns
    void clear() { onsets.clear(); }
    // Keeps every sample from now on (a level to measure), until taken.
    void keep() { m_keeping = true; }
    std::vector<qint16> takeKept()
    {
        m_keeping = false;
        return std::exchange(m_kept, {});
    }

private:
    void read()
    {
        const qint64 now = monotonic_ns();
        m_pending += m_process.readAllStandardOutput();
        const qsizetype count = m_pending.size() / 2;
        const qint16 *s = reinterpret_cast<const qint16 *>(m_pending.constData());
        if (m_keeping)
            m_kept.insert(m_kept.end(), s, s + count);
        for (qsizetype i = 0; i < count; ++i) {
            if (std::abs(s[i]) < 4000)
                continue;
            const qint64 at = now - (count - i) * 62500; // 62.5 us a sample
            if (onsets.empty() || at - onsets.back() > 200000000)
                onsets.push_back(at);
        }
        m_pending.remove(0, count * 2);
    }

    QProcess m_process;
    QByteArray m_pending;
    bool m_keeping = false;
    std::vector<qint16> m_kept;
};
