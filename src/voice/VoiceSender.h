#pragma once

#include <QHostAddress>

#include "AudioStage.h"
#include "DatagramSocket.h"
#include "core/classroom/VoiceRoute.h"
#include "core/net/LocalAddresses.h"

// Sends each GSM frame it is fed as a voice datagram (version 2) to the
// broadcast address on its port, or through a classroom server to its
// port's topic. Every opening starts a new talk spurt. Fed from one thread
// at a time, which may be the microphone's server thread: what a frame is
// sent with changes under pullLock().
class VoiceSender : public AudioStage
{
    Q_OBJECT
public:
    explicit VoiceSender(QObject *parent = nullptr);

    // 0: no port; the sender does not open.
    quint16 port() const { return m_port; }
    void setPort(quint16 port)
    {
        const QMutexLocker locked(&pullLock());
        m_port = port;
    }
    QString bindAddress() const { return m_bind; }
    void setBindAddress(const QString &address) { m_bind = address; }
    // From the next opening on: through the route's connection, or by UDP
    // to its destination.
    void setRoute(const VoiceRoute &route)
    {
        const QMutexLocker locked(&pullLock());
        m_route = route;
        m_destination = route.destination;
    }
    // In place of the route's destination (loopback benchmarks and tests).
    void setDestination(const QHostAddress &address)
    {
        const QMutexLocker locked(&pullLock());
        m_destination = address;
    }

    // The talker's MMSI the packets carry (0: not known); through a
    // classroom server it names their topic too.
    void setTalker(quint32 mmsi)
    {
        const QMutexLocker locked(&pullLock());
        m_talker = mmsi;
        if (!m_topic.isEmpty())
            m_topic = m_route.topic(m_port, m_talker);
    }

    quint32 talker() const
    {
        const QMutexLocker locked(&pullLock());
        return m_talker;
    }
    quint64 packetsSent() const { return m_sent.load(); }
    // The talk spurt the last opening started.
    quint16 stream() const
    {
        const QMutexLocker locked(&pullLock());
        return m_stream;
    }
    // One datagram beside the voice (a spurt's words) on port's channel, as
    // the voice goes: by UDP to the destination, or through the server to
    // the talker's topic of the channel (QoS 1: words are worth keeping).
    // Whether or not the sender is open; on the audio thread.
    bool sendAside(const QByteArray &datagram, quint16 port);

    void write(const AudioChunk &chunk) override;

protected:
    bool doOpen() override;
    void doClose() override;

private:
    quint16 m_port = 17000;
    QString m_bind = QStringLiteral("0.0.0.0");
    QHostAddress m_destination = QHostAddress::Broadcast;
    DatagramSocket m_socket;
    // The networks' own broadcasts, found at the opening, for when the
    // limited one has no route; used once it has none.
    QList<DirectedBroadcast> m_directed;
    bool m_useDirected = false;
    VoiceRoute m_route;
    QString m_topic; // while open through a classroom server
    quint16 m_stream = 0;
    quint32 m_sequence = 0;
    quint32 m_talker = 0;
    std::atomic<quint64> m_sent{0};
};
