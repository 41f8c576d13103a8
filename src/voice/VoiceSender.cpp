#include "VoiceSender.h"

#include "VoicePacket.h"
#include "core/net/MqttConnection.h"

#include <QRandomGenerator>

VoiceSender::VoiceSender(QObject *parent) : AudioStage(parent) {}

bool VoiceSender::doOpen()
{
    const QMutexLocker locked(&pullLock());
    if (m_port == 0)
        return false;
    m_stream = quint16(QRandomGenerator::global()->bounded(1, 65536));
    m_sequence = 0;
    if (m_route.connection) {
        m_topic = m_route.topic(m_port);
        return true;
    }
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
    m_sequence += quint32(chunk.data.size() / voice_packet::FrameSize);
    const bool sent = m_socket.isOpen() ? m_socket.send(packet, m_destination, m_port)
                                        : m_route.connection->publish(m_topic, packet, 0);
    if (sent)
        ++m_sent;
}
