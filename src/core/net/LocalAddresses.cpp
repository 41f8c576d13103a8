/*
 * Lists this host's IPv4 addresses and the directed broadcast addresses of its usable interfaces,
 * as lists or as text, for choosing where to bind or where to broadcast.
 */
#include "LocalAddresses.h"

#include <QHostInfo>
#include <QNetworkInterface>

QStringList local_ipv4_addresses()
{
    QStringList out;
    // Resolves the host's own name, a lookup that blocks until it answers. Addresses keep the
    // resolver's order, with duplicates dropped.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString text = address.toString();
        if (!out.contains(text))
            out << text;
    }
    return out;
}

QStringList bind_address_list()
{
    // The any-address comes first, ahead of the host's own addresses.
    return QStringList{QStringLiteral("0.0.0.0")} + local_ipv4_addresses();
}

QList<DirectedBroadcast> directed_broadcasts()
{
    QList<DirectedBroadcast> out;
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        // An interface must be up, running and able to broadcast, all at once, and loopback is
        // skipped. Each IPv4 entry with a broadcast address adds one item.
        if ((i.flags() & wanted) != wanted || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull())
                out.append({i.name(), e.broadcast()});
    }
    return out;
}

QString directed_broadcasts_text(const QList<DirectedBroadcast> &list)
{
    QStringList parts;
    for (const DirectedBroadcast &b : list)
        parts << QStringLiteral("%1 (%2)").arg(b.interfaceName, b.address.toString());
    // An empty list gives an empty string.
    return parts.join(QStringLiteral(", "));
}
