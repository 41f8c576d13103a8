/*
 * Sends GSM voice frames as datagrams, either published to a broker topic or sent by UDP, with
 * every step under pullLock() so opening, closing and feeding never interleave. Each opening draws
 * a new spurt number, resets the frame sequence, and picks one route: a topic when the route has a
 * connection, otherwise an open socket. write() tells the two routes apart by whether the socket
 * is open. On UDP, a failed limited broadcast with no route switches the sender to the networks'
 * own broadcasts until the next opening. sendAside() sends single datagrams outside the spurt's
 * numbering.
 */
#include "VoiceSender.h"

#include "VoiceLogging.h"
#include "VoicePacket.h"
#include "core/net/LocalAddresses.h"
#include "core/net/MqttConnection.h"

#include <QRandomGenerator>
#include <cerrno>

VoiceSender::VoiceSender(QObject *parent) : AudioStage(parent) {}

bool VoiceSender::doOpen()
{
    const QMutexLocker locked(&pullLock());
    if (m_port == 0)
        return false;
    // The range 1 to 65535 keeps an opened spurt from ever carrying 0, the value stream() reports
    // before any opening.
    m_stream = quint16(QRandomGenerator::global()->bounded(1, 65536));
    m_sequence = 0;
    if (m_route.connection) {
        m_topic = m_route.topic(m_port, m_talker);
        // No socket is opened on this route; an empty topic with a closed socket is what makes
        // write() drop chunks.
        return true;
    }
    m_useDirected = false;
    m_directed =
        m_destination == QHostAddress(QHostAddress::Broadcast) ? directed_broadcasts() : QList<DirectedBroadcast>();
    return m_socket.open(m_bind.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(m_bind));
}

void VoiceSender::doClose()
{
    const QMutexLocker locked(&pullLock());
    m_socket.close();
    m_topic.clear();
}

void VoiceSender::write(const AudioChunk &chunk)
{
    const QMutexLocker locked(&pullLock());
    if ((!m_socket.isOpen() && m_topic.isEmpty()) || chunk.format.formatTag != format_tag::Gsm610)
        return;
    const QByteArray packet = voice_packet::build(m_stream, m_sequence, m_talker, chunk.data);
    // The sequence counts frames, not packets: a chunk holding two frames advances it by two.
    m_sequence += quint32(chunk.data.size() / voice_packet::FrameSize);
    bool sent = false;
    if (!m_socket.isOpen()) {
        sent = m_route.connection->publish(m_topic, packet, 0);
    } else if (!m_useDirected) {
        sent = m_socket.send(packet, m_destination, m_port);
        // No route to the limited broadcast (no default gateway): each
        // network's own broadcast from now on, as the calls go.
        if (!sent && errno == ENETUNREACH && !m_directed.isEmpty()) {
            m_useDirected = true;
            qCInfo(lcVoice) << "no route to" << m_destination << "- voice goes to"
                            << directed_broadcasts_text(m_directed);
        }
    }
    // Set just above on the failing call, so that same packet goes out at once to every directed
    // broadcast; it counts as sent if any one of them takes it.
    if (m_useDirected)
        for (const DirectedBroadcast &b : std::as_const(m_directed))
            sent = m_socket.send(packet, b.address, m_port) || sent;
    if (sent)
        ++m_sent;
}

bool VoiceSender::sendAside(const QByteArray &datagram, quint16 port)
{
    const QMutexLocker locked(&pullLock());
    if (port == 0)
        return false;
    if (m_route.connection)
        return m_route.connection->publish(m_route.topic(port, m_talker), datagram, 1);
    // A socket of its own per call leaves the voice socket as it is and works while the sender is
    // closed.
    DatagramSocket socket;
    if (!socket.open(m_bind.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(m_bind)))
        return false;
    bool sent = socket.send(datagram, m_destination, port);
    // This fallback is looked up anew on each call and, unlike write(), is not remembered.
    if (!sent && errno == ENETUNREACH && m_destination == QHostAddress(QHostAddress::Broadcast))
        for (const DirectedBroadcast &b : directed_broadcasts())
            sent = socket.send(datagram, b.address, port) || sent;
    return sent;
}
