#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "core/audio/StreamFormat.h"

// The voice datagram shared by every station (little-endian). Stations send
// version 2 and accept both.
//
// Version 2: one 20 ms frame per packet, and who is talking.
//
//   offset size  field
//   0      4     magic "QVOX"
//   4      1     version, 2
//   5      1     frames in this packet, 1 to 4 (stations send 1)
//   6      2     wave format tag, 49: GSM 6.10
//   8      4     sample rate of the stream, 8000
//   12     1     channels, 1
//   13     1     reserved, 0
//   14     2     talk spurt: a number the sender draws anew each time it
//                starts sending, so a receiver knows a new talker began
//   16     4     frame number of the first frame within the spurt (from 0)
//   20     4     the talker's MMSI as a number, shown with nine digits
//                (0: not known); at most 999999999
//   24     33*n  the frames: standard 33-byte GSM 6.10 frames of 160 samples
//
// Plain frames rather than halves of a WAV49 block: the two frames of a
// WAV49 block share a byte, so neither half decodes on its own. A plain
// frame does, and a lost packet then costs 20 ms, not 40.
//
// Version 1 (older stations): the same first 20 bytes with version 1,
// block numbers in place of frame numbers, no talker, then 1 or 2 WAV49
// blocks of 65 bytes (two frames, 40 ms, each).
//
// A receiver sets its decoder up from the header alone and drops anything
// that is not exactly this: wrong magic or version, a format it has no
// decoder for, a truncated or oversized payload, an MMSI out of range.
namespace voice_packet {

inline constexpr int HeaderSizeV1 = 20;
inline constexpr int HeaderSize = 24;
inline constexpr int BlockSizeV1 = 65;
inline constexpr int MaxBlocksV1 = 2;
inline constexpr int FrameSize = 33;
inline constexpr int FrameSamples = 160;
inline constexpr int MaxFrames = 4;
inline constexpr quint32 MaxMmsi = 999999999;

// A version 2 packet of whole 33-byte frames.
QByteArray build(quint16 stream, quint32 firstFrame, quint32 talker, const QByteArray &frames);
// A version 1 packet of whole WAV49 blocks, as older stations send.
QByteArray build_v1(quint16 stream, quint32 firstBlock, const QByteArray &blocks);

struct Parsed
{
    int version = 2;
    StreamFormat format;
    quint16 stream = 0;
    // The 20 ms frame the payload starts at (a version 1 block n starts at frame 2n).
    quint32 frame = 0;
    quint32 talker = 0;
    // Each a 33-byte frame (version 2) or a 65-byte WAV49 block (version 1).
    QList<QByteArray> pieces;
};

std::optional<Parsed> parse(const QByteArray &datagram);

// The MMSI as shown: nine digits, empty when not known.
QString talker_text(quint32 talker);

} // namespace voice_packet
