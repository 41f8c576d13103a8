#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringList>

// The IPv4 addresses of this machine as dotted text, in the order in which
// resolving the machine's own host name returns them.
QStringList local_ipv4_addresses();

// "0.0.0.0" followed by the local addresses: the bind-address list.
QStringList bind_address_list();

// A directed broadcast: the broadcast address of one interface's network.
struct DirectedBroadcast
{
    QString interfaceName;
    QHostAddress address;
};

// Where a broadcast goes when 255.255.255.255 has no route (a classroom
// switch without a default gateway): every interface that is up and
// running, can broadcast and is not loopback, with each IPv4 network's
// broadcast address.
QList<DirectedBroadcast> directed_broadcasts();

// "eth0 (10.0.0.255), wlan0 (192.168.1.255)": where a broadcast went.
QString directed_broadcasts_text(const QList<DirectedBroadcast> &list);
