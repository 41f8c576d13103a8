/*
 * Carries DSC datagrams over a classroom MQTT connection. The constructor passes on only messages
 * for this transport's receive port, and only while it is receiving. take then checks their topic
 * and sender before re-emitting them, and send publishes under the station's own topic.
 * startReceiving and stopReceiving subscribe to and unsubscribe from both the per-station topics
 * and the room's shared topic, and each does nothing when already in that state.
 */
#include "MqttDscTransport.h"

#include <QCoreApplication>

#include "core/Logging.h"
#include "core/config/ClassroomServer.h"
#include "core/dsc/CallKind.h"
#include "core/dsc/DatagramParser.h"
#include "core/net/ClassroomTopics.h"
#include "core/net/MqttConnection.h"
#include "core/net/SocketError.h"
#include "core/text/Ascii.h"

MqttDscTransport::MqttDscTransport(MqttConnection *connection, const QString &room, quint16 receivePort,
                                   QObject *parent)
    : DscTransport(parent), m_connection(connection), m_room(room.isEmpty() ? ClassroomServer::defaultRoom() : room),
      m_topic(topic(room)), m_receivePort(receivePort)
{
    connect(m_connection, &MqttConnection::messageReceived, this,
            [this](const QString &topic, const QByteArray &payload, quint16 port, qint64 atMs) {
                // Messages for another port, or any that arrive while not receiving, are ignored
                // without being counted as dropped.
                if (m_receiving && port == m_receivePort)
                    take(topic, payload, atMs);
            });
}

void MqttDscTransport::take(const QString &topic, const QByteArray &payload, qint64 atMs)
{
    const std::optional<QString> sender = classroom_topics::dscSender(m_room, topic);
    // No value means the topic is not one of this room's DSC topics.
    if (!sender)
        return;
    if (payload.size() > dsc::MaxDatagramBytes) {
        qCDebug(lcDsc) << "dropped a message of" << payload.size() << "bytes on" << topic;
        // Oversized messages add to the running total that datagramsDropped reports, so the third
        // such message emits 3.
        emit datagramsDropped(++m_dropped);
        return;
    }
    // An empty sender is a topic naming no MMSI, such as the shared topic; those calls skip the
    // sender check and go on with an empty topic MMSI.
    if (!sender->isEmpty()) {
        const DscCall call = parse_datagram(ascii_decode(payload));
        // Only a distress alert proper is sent in another vessel's name;
        // the kind is read as scoring reads it, so nothing else can pass as one.
        const bool distressAlert = call_kind::of(call) == QLatin1String("distress");
        // The trimmed TXMMSI must equal the topic's MMSI; a mismatch is dropped without being
        // counted.
        if (call.TXMMSI.str().trimmed() != *sender && !distressAlert) {
            qCDebug(lcDsc) << "dropped a call from" << call.TXMMSI.str() << "sent under" << topic;
            return;
        }
    }
    emit datagramReceived(payload, m_connection->serverText(), atMs, *sender);
}

QString MqttDscTransport::topic(const QString &room)
{
    return classroom_topics::dsc(room.isEmpty() ? ClassroomServer::defaultRoom() : room);
}

void MqttDscTransport::send(const DscDestination &to, const QString &text, const QString &station)
{
    // Refuses before publishing, so a call is never reported as sent while the broker is away.
    if (!m_connection->isConnected())
        throw SocketError(QCoreApplication::translate("MqttDscTransport",
                                                      "Not connected to the classroom server %1: nothing was sent.")
                              .arg(m_connection->serverText()));
    if (!m_connection->publish(classroom_topics::dscFrom(m_room, station), text.toLatin1(), 1, to.port))
        throw SocketError(
            QCoreApplication::translate("MqttDscTransport",
                                        "The classroom server %1 did not take the call: nothing more was sent.")
                .arg(m_connection->serverText()));
}

void MqttDscTransport::startReceiving()
{
    if (m_receiving)
        return;
    m_connection->subscribe(classroom_topics::allDscFrom(m_room), 1);
    m_connection->subscribe(m_topic, 1);
    m_receiving = true;
}

void MqttDscTransport::stopReceiving()
{
    if (!m_receiving)
        return;
    m_connection->unsubscribe(classroom_topics::allDscFrom(m_room));
    m_connection->unsubscribe(m_topic);
    m_receiving = false;
}
