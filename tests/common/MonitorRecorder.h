/*
 * Records a sink's output by running parecord on its monitor as raw little-endian 16-bit samples,
 * gathering its standard output in m_data. samples() and stop() both append whatever has arrived,
 * so no bytes are lost between calls.
 */
#pragma once

#include "DiesWithParent.h"
#include <QProcess>
#include <QVector>

// Records what a sink of the test's sound server plays, from its monitor,
// as 16-bit mono at 16000 Hz.
class MonitorRecorder
{
public:
    static constexpr int Rate = 16000;

    explicit MonitorRecorder(const QString &sink) : m_sink(sink) {}
    ~MonitorRecorder() { stop(); }

    bool start()
    {
        dies_with_parent(m_process);
        m_process.start(QStringLiteral("parecord"),
                        {QStringLiteral("--device=%1.monitor").arg(m_sink), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        return m_process.waitForStarted(5000);
    }
    // Samples recorded so far.
    QVector<short> samples()
    {
        m_data += m_process.readAllStandardOutput();
        // An odd trailing byte is left out until its pair arrives.
        return QVector<short>(reinterpret_cast<const short *>(m_data.constData()),
                              reinterpret_cast<const short *>(m_data.constData()) + m_data.size() / 2);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_data += m_process.readAllStandardOutput();
        // Output is drained before and after terminating so samples still buffered in the pipe are
        // kept; if parecord outlives the 3 s wait, it is not killed.
        m_process.terminate();
        m_process.waitForFinished(3000);
        m_data += m_process.readAllStandardOutput();
    }

private:
    QString m_sink;
    QProcess m_process;
    QByteArray m_data;
};
