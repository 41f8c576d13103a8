#pragma once

#include "DscProtocol.h"
#include "DscTransport.h"

class MqttConnection;

// DSC through a classroom's MQTT broker: each datagram goes, exactly as on
// UDP, to the sending station's topic quillet/<room>/dsc/<mmsi> (QoS 1, in
// order), with the port it stands for as a user property; a station takes
// those for the receive port, as it would from UDP, and so hears its own
// calls too. A call whose sender is not the MMSI its topic names is dropped
// (but for a distress alert proper, sent on behalf of a simulated ship, and
// handed on with the topic's MMSI so it can be marked), so a
// broker that binds each user to its MMSI's topic stops calls sent in
// another's name. Calls on the shared topic quillet/<room>/dsc, where older
// stations send, are heard too. A call sent while the broker is away is
// refused, never reported as sent.
class MqttDscTransport : public DscTransport
{
    Q_OBJECT
public:
    MqttDscTransport(MqttConnection *connection, const QString &room, quint16 receivePort = dsc::ReceivePort,
                     QObject *parent = nullptr);

    // The room's shared topic (quillet/<room>/dsc).
    static QString topic(const QString &room);

    void send(const DscDestination &to, const QString &text, const QString &station) override;
    void startReceiving() override;
    void stopReceiving() override;
    bool isReceiving() const override { return m_receiving; }
    bool isClassroomServer() const override { return true; }

private:
    void take(const QString &topic, const QByteArray &payload, qint64 atMs);

    MqttConnection *m_connection;
    QString m_room;
    QString m_topic;
    quint16 m_receivePort;
    bool m_receiving = false;
    quint64 m_dropped = 0;
};
