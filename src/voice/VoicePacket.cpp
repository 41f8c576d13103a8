/*
 * Builds and checks the QVOX voice datagram of VoicePacket.h: header() writes the 20 bytes both
 * versions share, and parse() accepts only GSM 6.10 at 8000 Hz mono with an exact payload size,
 * then splits the payload into frames or WAV49 blocks.
 */
#include "VoicePacket.h"

#include <QString>
#include <QtEndian>

namespace voice_packet {

namespace {
constexpr char Magic[4] = {'Q', 'V', 'O', 'X'};

QByteArray header(int size, quint8 version, int pieces, quint16 stream, quint32 sequence)
{
    // Zero-filled, so the reserved byte 13 and the version 2 talker slot start at 0.
    QByteArray out(size, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    std::copy(Magic, Magic + 4, p);
    p[4] = version;
    p[5] = quint8(pieces);
    qToLittleEndian<quint16>(quint16(format_tag::Gsm610), p + 6);
    qToLittleEndian<quint32>(8000, p + 8);
    p[12] = 1;
    qToLittleEndian<quint16>(stream, p + 14);
    qToLittleEndian<quint32>(sequence, p + 16);
    return out;
}
} // namespace

QByteArray build(quint16 stream, quint32 firstFrame, quint32 talker, const QByteArray &frames)
{
    // The count is the number of whole 33-byte frames; one frame makes a 57-byte packet.
    QByteArray out = header(HeaderSize, 2, int(frames.size() / FrameSize), stream, firstFrame);
    qToLittleEndian<quint32>(talker, out.data() + 20);
    return out + frames;
}

QByteArray build_v1(quint16 stream, quint32 firstBlock, const QByteArray &blocks)
{
    return header(HeaderSizeV1, 1, int(blocks.size() / BlockSizeV1), stream, firstBlock) + blocks;
}

std::optional<Parsed> parse(const QByteArray &datagram)
{
    // Only the shared 20-byte header is known to be there; the version 2 talker at offset 20 is
    // read after the exact size check proves it present.
    if (datagram.size() < HeaderSizeV1)
        return std::nullopt;
    const uchar *p = reinterpret_cast<const uchar *>(datagram.constData());
    if (!std::equal(Magic, Magic + 4, p) || (p[4] != 1 && p[4] != 2))
        return std::nullopt;
    Parsed out;
    out.version = p[4];
    const int count = p[5];
    out.format.formatTag = qFromLittleEndian<quint16>(p + 6);
    out.format.sampleRate = int(qFromLittleEndian<quint32>(p + 8));
    out.format.channels = p[12];
    out.format.bitsPerSample = 0;
    out.stream = qFromLittleEndian<quint16>(p + 14);
    const quint32 sequence = qFromLittleEndian<quint32>(p + 16);
    // Only what a decoder exists for: GSM 6.10 at 8000 Hz mono.
    if (out.format.formatTag != format_tag::Gsm610 || out.format.sampleRate != 8000 || out.format.channels != 1)
        return std::nullopt;
    const bool v1 = out.version == 1;
    const int headerSize = v1 ? HeaderSizeV1 : HeaderSize;
    const int pieceSize = v1 ? BlockSizeV1 : FrameSize;
    const int maxPieces = v1 ? MaxBlocksV1 : MaxFrames;
    // Version 2 with 1 frame must be 24 + 33 = 57 bytes; version 1 with 2 blocks must be 20 + 130
    // = 150.
    if (count < 1 || count > maxPieces || datagram.size() != headerSize + count * pieceSize)
        return std::nullopt;
    if (!v1) {
        out.talker = qFromLittleEndian<quint32>(p + 20);
        if (out.talker > MaxMmsi)
            return std::nullopt;
    }
    // Frame numbers wrap with the 32-bit counter, as a spurt of over two years would.
    out.frame = v1 ? sequence * 2 : sequence;
    for (int i = 0; i < count; ++i)
        out.pieces << datagram.mid(headerSize + i * pieceSize, pieceSize);
    return out;
}

QString talker_text(quint32 talker)
{
    // Zero-padded to nine digits: 12345 shows as 000012345.
    return talker == 0 ? QString() : QStringLiteral("%1").arg(talker, 9, 10, QLatin1Char('0'));
}

} // namespace voice_packet
