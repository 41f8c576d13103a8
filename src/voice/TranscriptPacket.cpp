/*
 * Writes and reads the transcript datagram laid out in TranscriptPacket.h: build() packs the
 * header, the UTF-8 words and the JSON fields in that order, and parse() accepts a datagram only
 * after its size, magic, version, MMSI and words' length all pass.
 */
#include "TranscriptPacket.h"

#include "VoicePacket.h"

#include <QtEndian>

namespace transcript_packet {

namespace {
constexpr char Magic[4] = {'Q', 'T', 'X', 'T'};
}

QByteArray build(const SpokenTranscript &t)
{
    const QByteArray fields = t.fields.toJson();
    QByteArray words = t.words.toUtf8();
    // The fields always go in whole; the words get what is left of MaxSize after the 22-byte
    // header and the fields.
    const qsizetype room = MaxSize - HeaderSize - fields.size();
    if (words.size() > room)
        words.truncate(std::max<qsizetype>(0, words.lastIndexOf(' ', room)));
    // Zero-filled, which leaves the reserved byte 5 at 0.
    QByteArray out(HeaderSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    std::copy(Magic, Magic + 4, p);
    p[4] = 1;
    qToLittleEndian<quint16>(t.stream, p + 6);
    qToLittleEndian<quint32>(t.talker, p + 8);
    qToLittleEndian<quint32>(t.spurtMs, p + 12);
    qToLittleEndian<quint32>(t.resultMs, p + 16);
    qToLittleEndian<quint16>(quint16(words.size()), p + 20);
    return out + words + fields;
}

bool is_transcript(const QByteArray &datagram)
{
    return datagram.size() >= 4 && std::equal(Magic, Magic + 4, datagram.constData());
}

std::optional<SpokenTranscript> parse(const QByteArray &datagram)
{
    if (datagram.size() < HeaderSize || datagram.size() > MaxSize || !is_transcript(datagram))
        return std::nullopt;
    const uchar *p = reinterpret_cast<const uchar *>(datagram.constData());
    if (p[4] != 1)
        return std::nullopt;
    SpokenTranscript t;
    t.stream = qFromLittleEndian<quint16>(p + 6);
    t.talker = qFromLittleEndian<quint32>(p + 8);
    t.spurtMs = qFromLittleEndian<quint32>(p + 12);
    t.resultMs = qFromLittleEndian<quint32>(p + 16);
    const int length = qFromLittleEndian<quint16>(p + 20);
    // The words' length is checked against the datagram before mid() reads them; whatever follows
    // the words is taken as the fields' JSON.
    if (t.talker > voice_packet::MaxMmsi || HeaderSize + length > datagram.size())
        return std::nullopt;
    t.words = QString::fromUtf8(datagram.mid(HeaderSize, length)).simplified();
    t.fields = SpokenFields::fromJson(datagram.mid(HeaderSize + length));
    return t;
}

} // namespace transcript_packet
