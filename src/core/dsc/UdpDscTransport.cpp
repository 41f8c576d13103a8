/*
 * Wraps a UDP client for sending and a UDP server for receiving; the server's datagrams are
 * re-emitted without a topic MMSI, and its drop counts are passed straight through.
 */
#include "UdpDscTransport.h"

#include "DscProtocol.h"
#include "core/Logging.h"

UdpDscTransport::UdpDscTransport(QObject *parent, quint16 receivePort)
    : DscTransport(parent), m_client(this), m_server(receivePort, this)
{
    connect(&m_server, &UdpServer::datagramReceived, this,
            [this](const QByteArray &data, const QString &sender, qint64 atMs) {
                emit datagramReceived(data, sender, atMs);
            });
    connect(&m_server, &UdpServer::datagramsDropped, this, &DscTransport::datagramsDropped);
}

void UdpDscTransport::send(const DscDestination &to, const QString &text, const QString &)
{
    qCDebug(lcDsc) << (to.broadcast ? "broadcast to" : "local to") << to.port << text;
    if (to.broadcast) {
        // The route is compared before and after broadcasting, so broadcastRouteChanged fires only
        // when the broadcast changed it.
        const QString before = m_client.broadcastRoute();
        m_client.broadcast(to.port, text);
        if (m_client.broadcastRoute() != before) {
            qCInfo(lcDsc) << "broadcasts go to" << m_client.broadcastRoute();
            emit broadcastRouteChanged(m_client.broadcastRoute());
        }
    } else
        m_client.send(QString(dsc::LocalHost), to.port, text);
}

void UdpDscTransport::startReceiving()
{
    m_server.activate();
}

void UdpDscTransport::stopReceiving()
{
    m_server.deactivate();
}

bool UdpDscTransport::isReceiving() const
{
    // Receiving follows the server's active state rather than a flag of its own.
    return m_server.isActive();
}
