#pragma once

#include <QHostAddress>
#include <QString>

#include "core/net/ClassroomTopics.h"

class MqttConnection;

// The way a program's voice takes to the classroom, as its link hands it
// out: by UDP to destination, a channel's voice on the channel's own port;
// or through a classroom server's connection, a channel's topic named by
// the port's offset from the base port, as the channel table gives it.
struct VoiceRoute
{
    QHostAddress destination{QStringLiteral("127.255.255.255")}; // UDP: where voice is sent
    MqttConnection *connection = nullptr;                        // through a server; null: UDP
    QString room;
    int basePort = 17000;

    bool viaServer() const { return connection != nullptr; }
    // Where a station of MMSI talker sends a channel's voice.
    QString topic(quint16 port, quint32 talker) const { return classroom_topics::voice(room, offset(port), talker); }
    // Where every talker's voice of a channel is heard.
    QString channelTopics(quint16 port) const { return classroom_topics::allVoiceOf(room, offset(port)); }
    int offset(quint16 port) const { return int(port) - basePort; }
};
