#include "VoiceReceiver.h"

#include "TranscriptPacket.h"
#include "VoiceLogging.h"
#include "VoicePacket.h"
#include "core/net/ClassroomTopics.h"
#include "core/net/MqttConnection.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

VoiceReceiver::VoiceReceiver(QObject *parent) : AudioStage(parent) {}

bool VoiceReceiver::doOpen()
{
    // Port 0 would bind wherever the system likes, and hear nothing of the channel.
    if (m_port == 0)
        return false;
    m_received = 0;
    m_talker = 0;
    m_locked = false;
    if (m_route.connection) {
        m_topic = m_route.channelTopics(m_port);
        m_subscription = connect(m_route.connection, &MqttConnection::messageReceived, this,
                                 [this](const QString &topic, const QByteArray &payload) {
                                     const std::optional<classroom_topics::VoiceTopic> heard =
                                         classroom_topics::voiceTopic(m_route.room, topic);
                                     if (heard && heard->offset == m_route.offset(m_port))
                                         receive(payload, heard->talker);
                                 });
        m_route.connection->subscribe(m_topic, 0);
        return true;
    }
    m_socket = new QUdpSocket(this);
    QHostAddress bind(QHostAddress::AnyIPv4);
    if (!m_bind.isEmpty() && m_bind != QLatin1String("0.0.0.0"))
        bind = QHostAddress(m_bind);
    // Shared, so that a receiver reopened at once, or another program on the
    // channel, does not keep this one from its port.
    if (!m_socket->bind(bind, m_port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &VoiceReceiver::readPending);
    return true;
}

bool VoiceReceiver::retune(quint16 port)
{
    bool ok = false;
    onOwnThread([this, port, &ok] {
        if (!isActive()) {
            m_port = port;
            return;
        }
        doClose();
        m_port = port;
        ok = doOpen();
    });
    if (!isActive())
        return open();
    if (!ok)
        close(); // the new port cannot be had: silent, as a closed receiver
    return ok;
}

void VoiceReceiver::doClose()
{
    if (!m_topic.isEmpty()) {
        disconnect(m_subscription);
        m_route.connection->unsubscribe(m_topic);
        m_topic.clear();
    }
    delete m_socket;
    m_socket = nullptr;
}

void VoiceReceiver::readPending()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QByteArray data(int(qMax<qint64>(m_socket->pendingDatagramSize(), 0)), Qt::Uninitialized);
        const qint64 got = m_socket->readDatagram(data.data(), data.size());
        if (got < 0)
            break;
        data.resize(got);
        receive(data);
    }
}

void VoiceReceiver::receive(const QByteArray &datagram, quint32 topicTalker)
{
    if (transcript_packet::is_transcript(datagram))
        return; // the words of a spurt, for whoever records the talk
    const std::optional<voice_packet::Parsed> packet = voice_packet::parse(datagram);
    // Under a talker's topic (which the broker binds to that MMSI) a packet
    // speaks for that talker only.
    if (!packet || (topicTalker != 0 && packet->talker != topicTalker)) {
        ++m_dropped;
        qCDebug(lcVoice) << "dropped a voice datagram of" << datagram.size() << "bytes on port" << m_port;
        return;
    }
    // Out of reach on the sea: the squelch stays closed, and the channel free.
    if (m_path && !m_path->reaches(packet->talker)) {
        ++m_outOfReach;
        return;
    }
    if (!m_clock.isValid())
        m_clock.start();
    const qint64 now = m_clock.elapsed();
    if (m_locked && packet->stream != m_spurt && now - m_lastPacket < HoldMilliseconds) {
        ++m_refused;
        return;
    }
    m_locked = true;
    m_spurt = packet->stream;
    m_lastPacket = now;
    ++m_received;
    m_talker = packet->talker;
    const quint32 framesPerPiece = packet->version == 1 ? 2 : 1;
    quint32 frame = packet->frame;
    for (const QByteArray &piece : packet->pieces) {
        passOn({piece, packet->format, packet->stream, frame, packet->talker});
        frame += framesPerPiece;
    }
}
