#include "SpurtAudio.h"

#include "SessionRecord.h"
#include "voice/GsmCodec.h"

#include <QFile>
#include <QVector>
#include <QtEndian>
#include <cstring>

namespace spurt_audio {

bool write_wav(const RecordedSpurt &spurt, const QString &path)
{
    GsmCodec codec(spurt.frameBytes == GsmCodec::BlockBytes ? GsmCodec::Framing::Wav49 : GsmCodec::Framing::Plain);
    QByteArray pcm;
    QVector<qint16> samples(codec.samples());
    for (qsizetype at = 0; at + codec.bytes() <= spurt.audio.size(); at += codec.bytes()) {
        codec.decode(spurt.audio.mid(at, codec.bytes()), samples.data());
        for (qint16 s : samples) {
            char le[2];
            qToLittleEndian<qint16>(s, le);
            pcm.append(le, 2);
        }
    }
    QByteArray header(44, '\0');
    char *h = header.data();
    auto put32 = [h](int at, quint32 v) { qToLittleEndian<quint32>(v, h + at); };
    auto put16 = [h](int at, quint16 v) { qToLittleEndian<quint16>(v, h + at); };
    memcpy(h, "RIFF", 4);
    put32(4, quint32(36 + pcm.size()));
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1);
    put32(24, 8000);
    put32(28, 16000);
    put16(32, 2);
    put16(34, 16);
    memcpy(h + 36, "data", 4);
    put32(40, quint32(pcm.size()));
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(header + pcm) == header.size() + pcm.size();
}

} // namespace spurt_audio
