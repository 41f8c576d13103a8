#include "UdpClient.h"

#include <QCoreApplication>

#include "LocalAddresses.h"
#include "core/text/Ascii.h"

#include <QHostInfo>
#include <QUdpSocket>
#include <sys/socket.h>

UdpClient::UdpClient(QObject *parent) : QObject(parent) {}

namespace {
// The kernel refuses sends to a broadcast address unless SO_BROADCAST is set on the descriptor.
void setBroadcast(QUdpSocket *socket, bool on)
{
    const int value = on ? 1 : 0;
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &value, sizeof value);
}
} // namespace

QUdpSocket *UdpClient::socket()
{
    if (m_socket)
        return m_socket;
    auto *s = new QUdpSocket(this);
    // Port 0 lets the system pick one. A failed bind leaves m_socket null, so the next call tries
    // to bind again.
    if (!s->bind(QHostAddress::AnyIPv4, 0)) {
        const QString why = s->errorString();
        delete s;
        throw SocketError(why);
    }
    // Qt turns broadcasting on for every UDP socket; this one asks for it per send.
    setBroadcast(s, false);
    m_socket = s;
    return m_socket;
}

quint16 UdpClient::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void UdpClient::write(const QByteArray &bytes, const QHostAddress &to, quint16 port)
{
    QUdpSocket *s = socket();
    // A short write counts as a failure.
    if (s->writeDatagram(bytes, to, port) != bytes.size())
        throw SocketError(s->errorString());
}

void UdpClient::send(const QString &host, quint16 port, const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(host)) {
        // Only names that are not address literals reach this blocking lookup. A name with only
        // IPv6 answers throws.
        const QHostInfo info = QHostInfo::fromName(host);
        for (const QHostAddress &a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                address = a;
                break;
            }
        }
        if (address.isNull())
            throw SocketError(info.error() != QHostInfo::NoError
                                  ? info.errorString()
                                  : QCoreApplication::translate("UdpClient", "Host not found: %1").arg(host));
    }
    write(ascii_encode(text), address, port);
}

void UdpClient::broadcast(quint16 port, const QString &text)
{
    QUdpSocket *s = socket();
    const QByteArray bytes = ascii_encode(text);
    setBroadcast(s, true);
    // The limited broadcast where it is routed; else each network's own,
    // which every station's receiver takes as well. Never both: a station
    // would log the call twice.
    QString route;
    if (s->writeDatagram(bytes, QHostAddress(QHostAddress::Broadcast), port) == bytes.size()) {
        route = QHostAddress(QHostAddress::Broadcast).toString();
    } else {
        const QString why = s->errorString();
        QList<DirectedBroadcast> sent;
        // A directed broadcast that fails is left out of the route. Only when all of them fail
        // does this throw, with the limited broadcast's error.
        for (const DirectedBroadcast &b : directed_broadcasts())
            if (s->writeDatagram(bytes, b.address, port) == bytes.size())
                sent << b;
        if (sent.isEmpty()) {
            setBroadcast(s, false);
            throw SocketError(why);
        }
        route = directed_broadcasts_text(sent);
    }
    setBroadcast(s, false);
    // Set only on success: a throw keeps the previous route.
    m_route = route;
}
