#pragma once

#include <QHostAddress>
#include <QObject>
#include <memory>

#include "CoastStationRules.h"
#include "Exercise.h"
#include "core/Result.h"
#include "core/classroom/ClassroomLink.h"
#include "core/dsc/DatagramWriter.h"
#include "core/station/Station.h"

class AudioThread;
class VoiceEngine;

// A station the program plays: a headless Station with the identity an
// exercise gives it. It logs every call it hears as a trainee's station
// does, answers calls to it by the coast station rules after their delay,
// sends the calls and acknowledgements an exercise injects, and speaks WAV
// files on a channel as push-to-talk does.
class SimulatedStation : public QObject
{
    Q_OBJECT
public:
    // Its calls go by link, its voice by the link's route on audio (the
    // session's one thread and voice connection); both must outlive it.
    SimulatedStation(const SimulatedStationProfile &profile, ClassroomLink &link, AudioThread &audio,
                     StationEnvironment environment, QObject *parent = nullptr);
    ~SimulatedStation() override;

    const SimulatedStationProfile &profile() const { return m_profile; }
    Station &station() { return m_station; }
    // Scale for the delays of its answers (an exercise run faster).
    void setSpeed(double speed) { m_speed = speed; }
    // Answers without their human delay (benchmarks).
    void setImmediate(bool immediate) { m_immediate = immediate; }

    // One datagram heard on the data port.
    void hear(const QByteArray &datagram);
    // Sends what an inject asks of this station; a failure says why.
    Result<> inject(const Inject &inject);
    // The channel table's row of a channel ("06"), or -1.
    int channelRow(const QString &channel) const;
    // Speaks a WAV file on a channel ("06"); a failure says why.
    Result<> speak(const QString &wav, const QString &channel);

signals:
    // A line for the terminal: what it heard and what it did about it.
    void said(const QString &line);

private:
    void logged(int row);
    VoiceEngine &voice();
    void answer(const DscCall &heard, const CoastStationAnswer &answer);
    // as: the MMSI it speaks for (empty: its own).
    Result<> send(const OutgoingCall &call, const QString &as = QString());

    SimulatedStationProfile m_profile;
    ClassroomLink &m_link;
    AudioThread &m_audio;
    Station m_station;
    std::unique_ptr<VoiceEngine> m_voice;
    double m_speed = 1;
    bool m_immediate = false;
};
