#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "SeaWorld.h"
#include "core/Result.h"

class ClassroomLink;
class QUdpSocket;

// How the sea of an exercise reaches the stations: the session publishes
// it once a second, through the classroom server on the room's world topic
// (which the room's access list lets only the session's user write), or on
// the LAN as a datagram to the world port (the data port + 2) by the mode's
// broadcast. A station listens and holds the latest world; one that has
// not come for StaleMs is forgotten, and every station hears every other
// again, as without a session.
//
// On the LAN a station takes the world only from the address it first had
// it from while that one goes on sending: a second program's world is
// dropped and counted. A message that is malformed or too large is
// dropped and counted too.
//
// Thread: the link's (the GUI thread).
class WorldChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr int StaleMs = 5000;

    explicit WorldChannel(ClassroomLink &link, QObject *parent = nullptr);
    ~WorldChannel() override;

    static quint16 worldPort(int dataPort) { return quint16(dataPort + 2); }

    // The session's side.
    Result<> publish(const SeaWorld &world);

    // A station's side: listens until stop().
    Result<> listen();
    void stop();
    const std::optional<SeaWorld> &world() const { return m_world; }
    // Messages dropped: malformed, too large, or from another source.
    quint64 dropped() const { return m_dropped; }
    // One message as heard from source (the socket's path, and tests').
    void receive(const QByteArray &message, const QString &source);

signals:
    // A new world came, or the last one was forgotten.
    void worldChanged();

private:
    ClassroomLink &m_link;
    QUdpSocket *m_sender = nullptr;
    QUdpSocket *m_receiver = nullptr;
    QMetaObject::Connection m_subscription;
    QString m_topic;
    std::optional<SeaWorld> m_world;
    QString m_source; // while its world is not stale
    QTimer m_stale;
    quint64 m_dropped = 0;
};
