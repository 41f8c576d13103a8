#pragma once

#include <QHostAddress>
#include <QObject>
#include <memory>

#include "VoiceRoute.h"
#include "core/Result.h"
#include "core/config/ClassroomSettings.h"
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
// program's calls (on the thread the link lives on). Voice goes by the
// routes it hands out: a program's audio thread keeps one connection of its
// own for every engine on it (see AudioThread), so that no voice waits for
// the window; a listener on the link's thread (the console's recorder) takes
// the link's.
class ClassroomLink : public QObject
{
    Q_OBJECT
public:
    // UDP on this PC only, until reconfigured.
    ClassroomLink();
    explicit ClassroomLink(const ClassroomSettings &settings, QObject *parent = nullptr);
    ~ClassroomLink() override;

    const ClassroomSettings &settings() const { return m_settings; }
    bool viaServer() const { return m_settings.viaServer(); }
    // Takes new settings; true when the way to the classroom changed (the
    // server, or none for one), so that transports made before are stale.
    bool reconfigure(const ClassroomSettings &settings);

    // Connects to the classroom server (once; it keeps trying by itself); a
    // failure says what keeps it from it. Over UDP: nothing to do.
    Result<> open();
    void close();
    // The server's connection; none over UDP.
    MqttConnection *connection() const { return m_connection.get(); }

    // A transport for the calls of the port given (a station's receive
    // port, or the data port for a program that listens to the room).
    std::unique_ptr<DscTransport> dscTransport(quint16 receivePort = dsc::ReceivePort) const;
    // The way voice goes: by UDP to the mode's destination, or through the
    // server over voiceConnection (by default the link's own, for a
    // listener on the link's thread).
    VoiceRoute voiceRoute(MqttConnection *voiceConnection = nullptr) const;

signals:
    void connected();
    void disconnected(const QString &reason);

private:
    void makeConnection();

    ClassroomSettings m_settings;
    std::unique_ptr<MqttConnection> m_connection;
};
