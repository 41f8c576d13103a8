#pragma once

#include <QString>
#include <QVector>

#include "core/Result.h"

// Speech as the recogniser takes it: 16000 Hz mono 16-bit.
namespace speech_audio {

inline constexpr int SampleRate = 16000;
// The longest speech recognised at once: a procedure takes a minute at
// most; a longer recording is refused, not cut.
inline constexpr int MaxSeconds = 300;

// A sound file (WAV, or anything libsndfile reads) at any rate and with
// any channels, mixed to mono and resampled. Empty, unreadable or longer
// than MaxSeconds: a failure that says so.
Result<QVector<qint16>> read_file(const QString &path);

} // namespace speech_audio
