/*
 * Turns a recorded spurt's GSM audio into a complete WAV file in memory and, if asked, on disk.
 * The framing is chosen from the spurt's frame size, each whole frame is decoded, and its samples
 * are appended as little-endian 16-bit PCM. A 44-byte RIFF header goes in front of the samples.
 */
#include "SpurtAudio.h"

#include "SessionRecord.h"
#include "voice/GsmCodec.h"

#include <QDataStream>
#include <QFile>
#include <QVector>
#include <QtEndian>

namespace spurt_audio {

QByteArray wav(const RecordedSpurt &spurt)
{
    GsmCodec codec(spurt.frameBytes == GsmCodec::BlockBytes ? GsmCodec::Framing::Wav49 : GsmCodec::Framing::Plain);
    QByteArray pcm;
    QVector<qint16> samples(codec.samples());
    // Only whole frames are decoded: 70 bytes of 33-byte frames give two frames, and the last 4
    // bytes are dropped.
    for (qsizetype at = 0; at + codec.bytes() <= spurt.audio.size(); at += codec.bytes()) {
        codec.decode(spurt.audio.mid(at, codec.bytes()), samples.data());
        for (qint16 s : samples) {
            char le[2];
            qToLittleEndian<qint16>(s, le);
            pcm.append(le, 2);
        }
    }
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 header bytes that follow plus
    // the samples.
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    // Mono PCM at 8000 Hz, 16 bits: 16000 bytes a second, 2 bytes a sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    return header + pcm;
}

bool write_wav(const RecordedSpurt &spurt, const QString &path)
{
    const QByteArray bytes = wav(spurt);
    QFile f(path);
    // An existing file is truncated; the result is false if the file cannot be opened or fewer
    // bytes are written than the WAV holds.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace spurt_audio
