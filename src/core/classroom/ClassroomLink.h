#pragma once

#include <QHostAddress>
#include <QObject>
#include <memory>

#include "core/config/ClassroomServer.h"
#include "core/dsc/DscProtocol.h"

class DscTransport;
class MqttConnection;

// How a program reaches its classroom: by UDP on this PC only (local mode)
// or on the classroom's network (network mode), or through a classroom
// server in place of both. Built once from the settings; everything that
// sends or listens takes its transport and its addresses from here, so a
// station, the partner's stations and the console cannot choose
// differently.
//
// Through a server, the link holds the one connection that carries the
// program's calls (on the thread the link lives on); voice keeps a
// connection of its own on the audio thread, so that no voice waits for the
// window.
class ClassroomLink : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        int mode = 0;        // 0: this PC only, 1: the classroom network
        int dataPort = 8090; // the station's data_port: calls go to it and the port after it
        int basePort = 17000;
        ClassroomServer server; // in use: in place of both modes

        bool viaServer() const { return server.inUse(); }
        // Where voice goes over UDP: the loopback's broadcast address on
        // this PC only, which every station here hears and nothing beyond;
        // the limited broadcast address on the classroom network.
        QHostAddress voiceDestination() const;
        // Where the classroom is, in words: "the classroom server <where>",
        // "the classroom network" or "this PC".
        QString whereText() const;
        friend bool operator==(const Settings &, const Settings &) = default;
    };

    // UDP on this PC only, until reconfigured.
    ClassroomLink();
    explicit ClassroomLink(const Settings &settings, QObject *parent = nullptr);
    ~ClassroomLink() override;

    const Settings &settings() const { return m_settings; }
    bool viaServer() const { return m_settings.viaServer(); }
    // Takes new settings; true when the way to the classroom changed (the
    // server, or none for one), so that transports made before are stale.
    bool reconfigure(const Settings &settings);

    // Connects to the classroom server (once; it keeps trying by itself);
    // what keeps it from it, in words, or empty. Over UDP: nothing to do.
    QString open();
    void close();
    // The server's connection; none over UDP.
    MqttConnection *connection() const { return m_connection.get(); }

    // A transport for the calls of the port given (a station's receive
    // port, or the data port for a program that listens to the room).
    std::unique_ptr<DscTransport> dscTransport(quint16 receivePort = dsc::ReceivePort) const;

signals:
    void connected();
    void disconnected(const QString &reason);

private:
    void makeConnection();

    Settings m_settings;
    std::unique_ptr<MqttConnection> m_connection;
};
