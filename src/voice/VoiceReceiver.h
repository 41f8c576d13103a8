#pragma once

#include "AudioStage.h"
#include "RadioPath.h"
#include "core/classroom/VoiceRoute.h"

#include <QElapsedTimer>

class QUdpSocket;

// Receives voice datagrams on its port (or, through a classroom server, on
// its port's topic) and passes their frames on. Packets
// that are not well-formed voice datagrams are counted and dropped.
//
// Like a radio receiver it locks onto the first carrier: while a talk spurt
// runs (a packet of it within the last HoldMilliseconds), packets of other
// spurts are counted and dropped, so nobody can take over a channel by
// sending spurts of his own; the channel frees when the spurt ends.
class VoiceReceiver : public AudioStage
{
    Q_OBJECT
public:
    explicit VoiceReceiver(QObject *parent = nullptr);

    // 0: no port; the receiver does not open.
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    // Empty: every local address.
    QString bindAddress() const { return m_bind; }
    void setBindAddress(const QString &address) { m_bind = address; }
    // From the next opening on; a route without a connection is UDP.
    void setRoute(const VoiceRoute &route) { m_route = route; }
    // The paths from talkers on an exercise's sea: a talker out of reach
    // never opens the squelch. None: every talker is heard.
    void setRadioPath(RadioPath *path) { m_path = path; }
    // Listens on port from now on, as a radio changes channel: while open,
    // only the socket (or the topic) changes; the stages it feeds (the
    // decoder, the loudspeaker's stream) go on, so the new channel's first
    // words play as promptly as any. True when it listens on port.
    bool retune(quint16 port);

    static constexpr int HoldMilliseconds = 200;

    // Voice packets received since the stream was opened.
    int packetsReceived() const { return m_received.load(); }
    quint64 packetsDropped() const { return m_dropped.load(); }
    // Well-formed packets of another spurt while one was running.
    quint64 packetsRefused() const { return m_refused.load(); }
    // The MMSI the last packet passed on named (0: not known).
    quint32 talker() const { return m_talker.load(); }
    // Packets of talkers out of reach on the sea.
    quint64 packetsOutOfReach() const { return m_outOfReach.load(); }

    // The receive path for one datagram (the socket's, and tests');
    // topicTalker: the MMSI of the broker topic it came under (0: none),
    // which its talker must be.
    void receive(const QByteArray &datagram, quint32 topicTalker = 0);

protected:
    bool doOpen() override;
    void doClose() override;

private:
    void readPending();

    quint16 m_port = 17016;
    QString m_bind;
    QUdpSocket *m_socket = nullptr;
    VoiceRoute m_route;
    QString m_topic; // subscribed while open through a classroom server
    QMetaObject::Connection m_subscription;
    std::atomic<int> m_received{0};
    std::atomic<quint64> m_dropped{0};
    std::atomic<quint64> m_refused{0};
    std::atomic<quint32> m_talker{0};
    std::atomic<quint64> m_outOfReach{0};
    RadioPath *m_path = nullptr;
    QElapsedTimer m_clock;
    bool m_locked = false;
    quint16 m_spurt = 0;
    qint64 m_lastPacket = 0; // ms on m_clock
};
