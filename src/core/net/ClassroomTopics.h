#pragma once

#include <QString>
#include <optional>

// The topics of a classroom on its broker, in one place. Under
// quillet/<room>/: "dsc/<mmsi>" carries the calls' datagrams a station of
// that MMSI sends (QoS 1, in order), so a broker's access list can bind
// each user to its own MMSI; "dsc" itself those of older stations, heard
// while the room's access list lets them write there; "voice/<offset>" the
// voice packets of a channel, by the channel's transmit port offset (QoS 0:
// late voice is no use).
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

// What every voice topic of room begins with.
inline QString voicePrefix(const QString &room)
{
    return QStringLiteral("quillet/%1/voice/").arg(room);
}

inline QString voice(const QString &room, int offset)
{
    return voicePrefix(room) + QString::number(offset);
}

// Every channel's voice of a room.
inline QString allVoice(const QString &room)
{
    return voicePrefix(room) + u'+';
}

// The offset a voice topic of room names, if it is one.
inline std::optional<int> voiceOffset(const QString &room, const QString &topic)
{
    const QString prefix = voicePrefix(room);
    if (!topic.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const int offset = QStringView(topic).mid(prefix.size()).toInt(&ok);
    return ok ? std::optional<int>(offset) : std::nullopt;
}

} // namespace classroom_topics
