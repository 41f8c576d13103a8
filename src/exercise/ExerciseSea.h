#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

#include "Exercise.h"
#include "core/sea/SeaWorld.h"

class ClassroomLink;
class WorldChannel;

// The sea of a running exercise: every station with a place on it, moved
// by dead reckoning (at the exercise's speed) and published to the
// classroom once a second, changed by the exercise's sea injects. A trainee
// heard who is not on the roster is put at the default trainee's place.
//
// Thread: the session's (the GUI thread).
class ExerciseSea : public QObject
{
    Q_OBJECT
public:
    static constexpr int PublishMs = 1000;

    ExerciseSea(const Exercise &exercise, ClassroomLink &link, double speed, QObject *parent = nullptr);
    ~ExerciseSea() override;

    const SeaWorld &world() const { return m_world; }
    // Publishes now and then once a second; stop() ends it (the stations
    // forget the sea when it no longer comes).
    void start();
    void stop();
    void pause(bool paused);

    // A sea inject: the station it names by "from" (a played station's
    // name) or "to" (a trainee's MMSI), changed as it says.
    void apply(const Inject &inject);
    // A station heard: a trainee off the roster takes the default place.
    void noteStation(const QString &mmsi);
    // The trainees (ships on the sea the exercise does not play) that hear
    // a call from sender; every trainee when sender is not on the sea.
    QStringList traineesHearing(const QString &senderMmsi) const;
    // Every station on the sea (trainees, played ships, coast stations)
    // that cannot hear sender's call, or with voice, make out its voice.
    QStringList outOfReach(const QString &senderMmsi, bool voice) const;
    // Whether the sea knows sender, and has trainees on it.
    bool judges(const QString &senderMmsi) const;
    // Messages that could not be published.
    quint64 notPublished() const { return m_notPublished; }

signals:
    // The world changed: moved, or changed by an inject.
    void changed(const SeaWorld &world);

private:
    void publish();

    SeaWorld m_world;
    SeaPlace m_defaultTrainee;
    QSet<QString> m_played;           // MMSIs of the stations the exercise plays
    QHash<QString, QString> m_byName; // played station's name → MMSI
    std::unique_ptr<WorldChannel> m_channel;
    double m_speed = 1;
    QTimer m_timer;
    QElapsedTimer m_sinceMove;
    bool m_paused = false;
    quint64 m_notPublished = 0;
};
