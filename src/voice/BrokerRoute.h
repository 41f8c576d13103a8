#pragma once

#include <QString>

#include "core/net/ClassroomTopics.h"

class MqttConnection;

// Voice through a classroom server instead of UDP: the connection (on the
// audio thread) and the room; a channel's port names its topic by its
// offset from the base port, as the channel table gives it.
struct BrokerRoute
{
    MqttConnection *connection = nullptr; // null: UDP
    QString room;
    int basePort = 17000;

    // Where a station of MMSI talker sends a channel's voice.
    QString topic(quint16 port, quint32 talker) const
    {
        return classroom_topics::voice(room, int(port) - basePort, talker);
    }
    // Where every talker's voice of a channel is heard.
    QString channelTopics(quint16 port) const { return classroom_topics::allVoiceOf(room, int(port) - basePort); }
    int offset(quint16 port) const { return int(port) - basePort; }
};
