/*
 * Sends the encoded world over the classroom server's connection when the link has one, otherwise
 * as a UDP datagram. A listening station gets it by topic subscription or by a shared UDP socket.
 * Every message passes through receive(), which holds to the first source, decodes, stores the
 * world and restarts the stale timer. When that timer fires, the world and its source are
 * forgotten and worldChanged is emitted. stop() tears down whichever path listen() set up.
 */
#include "WorldChannel.h"

#include "core/classroom/ClassroomLink.h"
#include "core/net/ClassroomTopics.h"
#include "core/net/LocalAddresses.h"
#include "core/net/MqttConnection.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

WorldChannel::WorldChannel(ClassroomLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    // Single-shot and restarted by each accepted world, so it fires only after StaleMs with none.
    m_stale.setSingleShot(true);
    m_stale.setInterval(StaleMs);
    // Clearing the source lets the next world from any address be taken.
    connect(&m_stale, &QTimer::timeout, this, [this] {
        m_world.reset();
        m_source.clear();
        emit worldChanged();
    });
}

WorldChannel::~WorldChannel()
{
    stop();
}

Result<> WorldChannel::publish(const SeaWorld &world)
{
    const QByteArray message = world.encode();
    // Many stations can push the message past MaxBytes; it is refused here instead of sending what
    // decode would refuse.
    if (message.size() > SeaWorld::MaxBytes)
        return Failure{Failure::Kind::Failed, tr("the sea has too many stations to publish")};
    // The server path wins whenever a connection exists; messages go at QoS 0.
    if (MqttConnection *server = m_link.connection()) {
        if (!server->publish(classroom_topics::world(m_link.settings().server.room), message, 0))
            return Failure{Failure::Kind::Failed, tr("the sea was not published: %1").arg(server->serverText())};
        return {};
    }
    // The sending socket is made once and reused, bound to any free port.
    if (!m_sender) {
        m_sender = new QUdpSocket(this);
        if (!m_sender->bind(QHostAddress::AnyIPv4, 0))
            return Failure{Failure::Kind::Failed, m_sender->errorString()};
    }
    const quint16 port = worldPort(m_link.settings().dataPort);
    const QHostAddress to = m_link.settings().voiceDestination();
    // A short or failed write falls through to each network's directed broadcast.
    if (m_sender->writeDatagram(message, to, port) == message.size())
        return {};
    // No route to the limited broadcast (no default gateway): each
    // network's own, as the calls go.
    bool sent = false;
    for (const DirectedBroadcast &b : directed_broadcasts())
        sent = m_sender->writeDatagram(message, b.address, port) == message.size() || sent;
    if (!sent)
        return Failure{Failure::Kind::Failed, m_sender->errorString()};
    return {};
}

Result<> WorldChannel::listen()
{
    // Stopping first lets listen() be called again to switch paths cleanly.
    stop();
    if (MqttConnection *server = m_link.connection()) {
        const QString room = m_link.settings().server.room;
        m_topic = classroom_topics::world(room);
        // The server text is captured once as the source, so every message over the connection
        // counts as one source.
        m_subscription = connect(server, &MqttConnection::messageReceived, this,
                                 [this, where = server->serverText()](const QString &topic, const QByteArray &payload) {
                                     // messageReceived carries every subscribed topic; only the
                                     // world topic is taken.
                                     if (topic == m_topic)
                                         receive(payload, where);
                                 });
        server->subscribe(m_topic, 0);
        return {};
    }
    m_receiver = new QUdpSocket(this);
    const quint16 port = worldPort(m_link.settings().dataPort);
    // Shared with the other stations on this PC, which hear the same broadcasts.
    if (!m_receiver->bind(QHostAddress::AnyIPv4, port,
                          QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        const QString why = m_receiver->errorString();
        // The socket is deleted on failure so m_receiver stays null.
        delete std::exchange(m_receiver, nullptr);
        return Failure{Failure::Kind::PortInUse, tr("the sea's port %1: %2").arg(port).arg(why)};
    }
    connect(m_receiver, &QUdpSocket::readyRead, this, [this] {
        while (m_receiver->hasPendingDatagrams()) {
            // Reading one byte more than MaxBytes lets decode see an oversized datagram as too
            // large and refuse it, instead of parsing a truncated one.
            const QNetworkDatagram d = m_receiver->receiveDatagram(SeaWorld::MaxBytes + 1);
            QHostAddress from = d.senderAddress();
            bool mapped = false;
            // An IPv4-mapped sender is turned into dotted IPv4, so the same station compares equal
            // to m_source.
            const quint32 v4 = from.toIPv4Address(&mapped);
            receive(d.data(), mapped ? QHostAddress(v4).toString() : from.toString());
        }
    });
    return {};
}

void WorldChannel::stop()
{
    if (m_subscription) {
        disconnect(m_subscription);
        if (MqttConnection *server = m_link.connection())
            server->unsubscribe(m_topic);
    }
    delete std::exchange(m_receiver, nullptr);
    m_stale.stop();
    // worldChanged is emitted only if a world was held, so stopping while idle sends no signal.
    const bool had = m_world.has_value();
    m_world.reset();
    m_source.clear();
    if (had)
        emit worldChanged();
}

void WorldChannel::receive(const QByteArray &message, const QString &source)
{
    // Another source while the first goes on (it is forgotten when it stops): not the session's.
    if (!m_source.isEmpty() && source != m_source) {
        ++m_dropped;
        return;
    }
    std::optional<SeaWorld> world = SeaWorld::decode(message);
    // A bad message is counted; the held world and source stay, and the timer is not restarted.
    if (!world) {
        ++m_dropped;
        return;
    }
    // The source is set only after a successful decode, so garbage from another address cannot
    // lock the session out.
    m_source = source;
    m_world = std::move(world);
    m_stale.start();
    emit worldChanged();
}
