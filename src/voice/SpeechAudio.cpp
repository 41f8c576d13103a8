/*
 * Reads a whole sound file through libsndfile, refuses files that are empty, at a rate outside
 * 4000 to 192000 Hz, or too long, averages its channels into mono and resamples it to SampleRate.
 */
#include "SpeechAudio.h"

#include "SpeexResampler.h"

#include <QCoreApplication>
#include <QFile>
#include <sndfile.h>
#include <vector>

namespace speech_audio {

Result<QVector<qint16>> read_file(const QString &path)
{
    auto failure = [](const QString &why) { return Failure{Failure::Kind::Failed, why}; };
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return failure(QCoreApplication::translate("speech_audio", "%1 is not a sound file that can be read: %2")
                           .arg(path, QString::fromLocal8Bit(sf_strerror(nullptr))));
    // Closes the file on every return below.
    const auto closing = qScopeGuard([file] { sf_close(file); });
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return failure(QCoreApplication::translate("speech_audio", "%1 holds no sound").arg(path));
    if (info.samplerate < 4000 || info.samplerate > 192000)
        return failure(QCoreApplication::translate("speech_audio", "%1 has a sample rate of %2 Hz, which is no speech")
                           .arg(path)
                           .arg(info.samplerate));
    // Integer division counts whole seconds, so 300.9 s passes; 14,450,000 frames at 48000 Hz make
    // 301 and are refused.
    if (info.frames / info.samplerate > MaxSeconds)
        return failure(QCoreApplication::translate("speech_audio",
                                                   "%1 is %2 minutes long; at most %3 minutes are recognised at once")
                           .arg(path)
                           .arg(info.frames / info.samplerate / 60)
                           .arg(MaxSeconds / 60));
    std::vector<qint16> interleaved(size_t(info.frames) * size_t(info.channels));
    // May read fewer frames than announced; only those read are used.
    const sf_count_t read = sf_readf_short(file, interleaved.data(), info.frames);
    if (read <= 0)
        return failure(QCoreApplication::translate("speech_audio", "%1 holds no sound").arg(path));
    QVector<qint16> mono(read);
    for (sf_count_t i = 0; i < read; ++i) {
        int sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[size_t(i * info.channels + c)];
        // Each frame's channels are averaged: stereo 1000 and -3000 give -1000.
        mono[i] = qint16(sum / info.channels);
    }
    if (info.samplerate == SampleRate)
        return mono;
    SpeexResampler resampler(info.samplerate, SampleRate);
    QVector<qint16> out;
    // For example 44100 frames at 44100 Hz reserve 16000 samples plus 1024 of headroom.
    out.reserve(qsizetype(read) * SampleRate / info.samplerate + 1024);
    resampler.process(mono.constData(), int(mono.size()), out);
    return out;
}

} // namespace speech_audio
