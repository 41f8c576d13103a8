#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/speech/SpokenFields.h"

// What a station recognised in its own talk spurt, sent after the spurt on
// the channel's voice port (or its voice topic through a classroom server),
// so that whoever records the voice gets the words beside it. A voice
// receiver drops it, as it drops anything that is not a voice packet.
//
//   offset size  field
//   0      4     magic "QTXT"
//   4      1     version, 1
//   5      1     reserved, 0
//   6      2     the spurt's talk spurt number (as its voice packets carry it)
//   8      4     the talker's MMSI as a number (at most 999999999)
//   12     4     the spurt's length in ms
//   16     4     ms from the release of push-to-talk to the result
//   20     2     n: the words' length in bytes
//   22     n     the words, UTF-8, lower case
//   22+n   ...   the parts found, JSON (see SpokenFields::toJson)
//
// At most MaxSize bytes; anything else is no transcript.
struct SpokenTranscript
{
    quint16 stream = 0;
    quint32 talker = 0;
    quint32 spurtMs = 0;
    quint32 resultMs = 0;
    QString words;
    SpokenFields fields;
};

namespace transcript_packet {

inline constexpr int HeaderSize = 22;
inline constexpr int MaxSize = 4096;

// Words beyond what fits are cut at a word.
QByteArray build(const SpokenTranscript &transcript);
bool is_transcript(const QByteArray &datagram);
std::optional<SpokenTranscript> parse(const QByteArray &datagram);

} // namespace transcript_packet
