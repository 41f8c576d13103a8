#pragma once

#include <QByteArray>
#include <QObject>

#include "DatagramWriter.h"

// Where a station's DSC datagrams go and come from. Datagrams are handed
// out on the thread that owns the transport, one at a time, in arrival order.
class DscTransport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends text for the station of MMSI station (through a classroom
    // server the call goes under that MMSI's topic); throws SocketError
    // when the network refuses it.
    virtual void send(const DscDestination &to, const QString &text, const QString &station) = 0;
    // Starts receiving on the DSC receive port; throws std::runtime_error
    // with the reason when the port cannot be had.
    virtual void startReceiving() = 0;
    virtual void stopReceiving() = 0;
    virtual bool isReceiving() const = 0;
    // Through a classroom server every station of the room hears a call, as
    // on the classroom network, whatever the station's mode.
    virtual bool isClassroomServer() const { return false; }

signals:
    // sender: where it came from (an address, or the classroom server);
    // atMs: when the socket, or the broker connection's thread, had it
    // (since the epoch), however late it is handed out; topicMmsi: through
    // a classroom server, the MMSI whose topic carried it (the one the
    // broker's access list vouches for), empty otherwise.
    void datagramReceived(const QByteArray &data, const QString &sender, qint64 atMs,
                          const QString &topicMmsi = QString());
    // Datagrams lost before they could be handled (the station could not keep
    // up); total is the count since the start.
    void datagramsDropped(quint64 total);
    // Broadcasts now leave another way: route is "255.255.255.255", or the
    // interfaces whose own broadcast is used where that has no route.
    void broadcastRouteChanged(const QString &route);
};
