#pragma once

#include <QString>
#include <optional>

// The topics of a classroom on its broker, in one place. Under
// quillet/<room>/: "dsc" carries every call's datagrams (QoS 1, in order),
// "voice/<offset>" the voice packets of a channel, by the channel's
// transmit port offset (QoS 0: late voice is no use).
namespace classroom_topics {

inline QString dsc(const QString &room)
{
    return QStringLiteral("quillet/%1/dsc").arg(room);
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
