#pragma once

#include <QHash>
#include <QMutex>
#include <QVector>
#include <atomic>

// The VHF path from each talker to this listener on an exercise's sea:
// clean, noisy (attenuated speech in band-limited noise, 0 to 1), or out of
// reach (the squelch stays closed). Without a sea every path is clean and
// nothing is touched.
//
// Thread contract: set() on the owner's thread; reaches() on the audio
// thread (the receiver, per packet); apply() on the sound server's playback
// thread (the decoder, under its pull lock). The table is guarded by its
// own mutex; the talker now heard is an atomic.
class RadioPath
{
public:
    struct Path
    {
        float noise = 0;     // 0 clean, 1 the noise alone
        bool inReach = true; // false: the squelch stays closed
    };

    // talker MMSI → path; a talker not named is clean.
    void set(const QHash<quint32, Path> &paths);
    // Whether talker's packets open the squelch; the talker heard is noted.
    bool reaches(quint32 talker);
    // The noise of the talker heard now, 0 when clean.
    float noise() const { return m_noise.load(); }

    // Speech at 8000 Hz as the listener hears it over the path: the speech
    // attenuated and band-limited noise (300 to 3000 Hz) added by noise.
    void apply(QVector<qint16> &samples, float noise);

private:
    mutable QMutex m_lock;
    QHash<quint32, Path> m_paths;
    std::atomic<float> m_noise{0};
    // The noise generator and its band filters (playback thread only).
    quint32 m_seed = 22695477;
    float m_highState = 0, m_highLast = 0, m_lowState = 0;
};
