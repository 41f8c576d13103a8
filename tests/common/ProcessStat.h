#pragma once

#include <QFile>
#include <QList>
#include <unistd.h>

// What /proc says of a process: the CPU time it has used and its resident memory.

// The fields of /proc/PID/stat after the command's name, which may hold spaces.
inline QList<QByteArray> process_stat_fields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) ? stat.readAll().split(')').last().trimmed().split(' ') : QList<QByteArray>();
}

// User and system CPU seconds so far; 0 for no such process.
inline double process_cpu_seconds(qint64 pid)
{
    const QList<QByteArray> f = process_stat_fields(pid);
    return f.size() > 12 ? (f[11].toDouble() + f[12].toDouble()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

// Resident memory in MiB; 0 for no such process.
inline double process_resident_mb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}
