#pragma once

#include "DiesWithParent.h"
#include "ProcessStat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <unistd.h>
#include <utility>

// A program (a station, in a host of its own through "ip netns exec"),
// spoken to line by line: each command on standard input, answered by a
// line on standard output.
class LineProgram
{
public:
    ~LineProgram() { quit(); }
    bool start(const QStringList &ipArgs, const QProcessEnvironment &env, int readyMs = 10000)
    {
        return launch(ipArgs, env) && waitReady(readyMs);
    }
    // Sends command and waits for the line answer.
    bool ask(const QByteArray &command, const QByteArray &answer)
    {
        m_process.write(command + '\n');
        return expect(answer, 5000);
    }
    void quit()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
        m_errors = m_process.readAllStandardError();
    }
    QByteArray errors() { return m_errors + m_process.readAllStandardError(); }
    // The CPU time the station program has used so far, in seconds: the
    // program itself, or (started through a wrapper, such as a display
    // of its own) the station program below it.
    double cpuSeconds() const { return process_cpu_seconds(stationPid()); }
    // The station program's resident memory, in MiB.
    double residentMb() const { return process_resident_mb(stationPid()); }

    // Starts the program without waiting for it (many at once), then waits
    // until it says it is ready.
    bool launch(const QStringList &ipArgs, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        dies_with_parent(m_process);
        m_process.start(QStringLiteral("ip"), ipArgs);
        return m_process.waitForStarted(3000);
    }
    bool waitReady(int ms) { return expect("ready", ms); }
    // Writes a command and goes on (its answer comes among lines()).
    void tell(const QByteArray &command) { m_process.write(command + '\n'); }
    // The lines it has written so far that no ask() waited for.
    QList<QByteArray> lines()
    {
        while (m_process.canReadLine())
            m_unread << m_process.readLine().trimmed();
        return std::exchange(m_unread, {});
    }

private:
    qint64 stationPid() const
    {
        if (m_station > 0)
            return m_station;
        auto name = [](qint64 pid) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
        };
        auto isStation = [&name](qint64 pid) { return name(pid) == "station_probe" || name(pid) == "voice_station"; };
        qint64 station = m_process.processId();
        QList<qint64> below{station};
        while (!below.isEmpty() && !isStation(station)) {
            const qint64 parent = below.takeFirst();
            for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                const qint64 pid = entry.toLongLong();
                if (pid > 0 && process_stat_fields(pid).value(1).toLongLong() == parent) {
                    below << pid;
                    if (isStation(pid))
                        station = pid;
                }
            }
        }
        if (isStation(station))
            m_station = station;
        return station;
    }
    // Waits for the line answer; the lines before it are kept for lines().
    bool expect(const QByteArray &line, int ms)
    {
        QElapsedTimer t;
        t.start();
        auto found = [&] {
            while (m_process.canReadLine()) {
                const QByteArray l = m_process.readLine().trimmed();
                if (l == line)
                    return true;
                m_unread << l;
            }
            return false;
        };
        while (t.elapsed() < ms) {
            if (found())
                return true;
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(int(ms - t.elapsed())))
                break;
        }
        return found();
    }
    QProcess m_process;
    QByteArray m_errors;
    QList<QByteArray> m_unread;
    mutable qint64 m_station = 0;
};
