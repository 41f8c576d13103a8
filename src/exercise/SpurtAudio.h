#pragma once

#include <QByteArray>
#include <QString>

struct RecordedSpurt;

// A recorded talk spurt as a WAV file a player takes: its GSM frames (or
// WAV49 blocks) decoded to 16-bit PCM at 8000 Hz.
namespace spurt_audio {

// The WAV file's bytes.
QByteArray wav(const RecordedSpurt &spurt);
// False when the file cannot be written.
bool write_wav(const RecordedSpurt &spurt, const QString &path);

} // namespace spurt_audio
