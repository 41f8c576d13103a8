#include "PortHolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// The socket inodes bound to port in one of /proc/net/udp{,6}. Columns:
// sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode.
void socketInodes(const QString &table, quint16 port, QSet<QByteArray> &inodes)
{
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.readLine(); // the header
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 10)
            continue;
        const QByteArray &local = fields[1];
        const qsizetype colon = local.lastIndexOf(':');
        bool ok = false;
        if (colon >= 0 && local.mid(colon + 1).toUInt(&ok, 16) == port && ok)
            inodes.insert(fields[9]);
    }
}

} // namespace

QString PortHolder::text() const
{
    return QCoreApplication::translate("PortHolder", "%1 (process %2)").arg(program).arg(pid);
}

PortHolder PortHolder::ofUdpPort(quint16 port)
{
    QSet<QByteArray> inodes;
    socketInodes(QStringLiteral("/proc/net/udp"), port, inodes);
    socketInodes(QStringLiteral("/proc/net/udp6"), port, inodes);
    if (inodes.isEmpty())
        return {};
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        // Only this user's processes can be looked into; the others are skipped.
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString name = QFileInfo(fd.symLinkTarget()).fileName();
            if (!name.startsWith(QLatin1String("socket:[")))
                continue;
            if (!inodes.contains(name.mid(8, name.size() - 9).toLatin1()))
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            PortHolder holder;
            holder.pid = pid.toLongLong();
            if (comm.open(QIODevice::ReadOnly))
                holder.program = QString::fromUtf8(comm.readAll().trimmed());
            // The kernel keeps 15 characters of a name; the command line has all of it.
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (cmdline.open(QIODevice::ReadOnly)) {
                const QByteArray first = cmdline.readAll().split('\0').value(0);
                if (!first.isEmpty())
                    holder.program = QFileInfo(QString::fromLocal8Bit(first)).fileName();
            }
            return holder;
        }
    }
    return {};
}
