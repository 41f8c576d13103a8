#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

// The topics of a classroom on its broker, in one place. Under
// quillet/<room>/: "dsc/<mmsi>" carries the calls' datagrams a station of
// that MMSI sends (QoS 1, in order), so a broker's access list can bind
// each user to its own MMSI; "dsc" itself those of older stations, heard
// while the room's access list lets them write there; "voice/<offset>/<mmsi>"
// the voice packets a station of that MMSI sends on a channel, by the
// channel's transmit port offset (QoS 0: late voice is no use), bound per
// MMSI as the calls are; "voice/<offset>" those of older stations; "world"
// the sea of the running exercise, which only the session writes.
namespace classroom_topics {

inline QString dsc(const QString &room)
{
    return QStringLiteral("quillet/%1/dsc").arg(room);
}

// The calls a station of mmsi sends.
inline QString dscFrom(const QString &room, const QString &mmsi)
{
    return dsc(room) + u'/' + mmsi;
}

// Every station's calls.
inline QString allDscFrom(const QString &room)
{
    return dsc(room) + QStringLiteral("/+");
}

// The MMSI a station's call topic of room names; empty for the shared
// topic, nothing for a topic that is neither.
inline std::optional<QString> dscSender(const QString &room, const QString &topic)
{
    const QString shared = dsc(room);
    if (topic == shared)
        return QString();
    if (topic.size() > shared.size() + 1 && topic.startsWith(shared) && topic[shared.size()] == u'/')
        return topic.mid(shared.size() + 1);
    return std::nullopt;
}

// The sea of the room's exercise, as its session publishes it.
inline QString world(const QString &room)
{
    return QStringLiteral("quillet/%1/world").arg(room);
}

// What every voice topic of room begins with.
inline QString voicePrefix(const QString &room)
{
    return QStringLiteral("quillet/%1/voice/").arg(room);
}

// A channel's voice as a station of MMSI talker sends it; talker 0 gives
// the channel's shared topic, where older stations send.
inline QString voice(const QString &room, int offset, quint32 talker = 0)
{
    const QString channel = voicePrefix(room) + QString::number(offset);
    return talker == 0 ? channel : channel + QStringLiteral("/%1").arg(talker, 9, 10, QLatin1Char('0'));
}

// Every talker's voice of one channel (its shared topic too: "#" takes in
// the level above it).
inline QString allVoiceOf(const QString &room, int offset)
{
    return voicePrefix(room) + QString::number(offset) + QStringLiteral("/#");
}

// Every channel's voice of a room.
inline QString allVoice(const QString &room)
{
    return voicePrefix(room) + u'#';
}

struct VoiceTopic
{
    int offset = 0;
    quint32 talker = 0; // the MMSI the topic binds its packets to; 0 on the shared topic
};

// What a voice topic of room names, if it is one.
inline std::optional<VoiceTopic> voiceTopic(const QString &room, const QString &topic)
{
    const QString prefix = voicePrefix(room);
    if (!topic.startsWith(prefix))
        return std::nullopt;
    const QStringList parts = topic.mid(prefix.size()).split(u'/');
    VoiceTopic out;
    bool ok = false;
    out.offset = parts[0].toInt(&ok);
    if (!ok || parts.size() > 2)
        return std::nullopt;
    if (parts.size() == 2) {
        const QString &mmsi = parts[1];
        if (mmsi.size() != 9 || std::any_of(mmsi.begin(), mmsi.end(), [](QChar c) { return !c.isDigit(); }))
            return std::nullopt;
        out.talker = mmsi.toUInt();
        if (out.talker == 0)
            return std::nullopt;
    }
    return out;
}

} // namespace classroom_topics
