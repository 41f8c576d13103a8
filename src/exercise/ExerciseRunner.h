#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

#include "Exercise.h"
#include "SessionRecord.h"
#include "SimulatedStation.h"
#include "VariantDraw.h"
#include "core/env/StationEnvironment.h"

class AudioThread;
class ClassroomMonitor;

// Plays an exercise: its simulated stations hear every call on the data
// port (or the classroom server's) and answer by their rules; its injects
// go out at their times (the speed shortens them); with a record, every
// call heard, every talk spurt and every event goes into it. The practice
// partner is an exercise of one coast station and no end.
//
// It listens through the ClassroomMonitor it is given (a ClassroomSession's),
// which stays the owner's to start, stop and record with; its stations talk
// through the monitor's link.
class ExerciseRunner : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        double speed = 1;
        bool immediate = false; // answers without their human delay
        // Draws the exam's variants (see VariantDraw); 0: a new seed each run.
        quint64 seed = 0;
    };

    // Its stations talk through monitor's link, their voice on audio.
    ExerciseRunner(Exercise exercise, Options options, StationEnvironment environment, ClassroomMonitor &monitor,
                   AudioThread &audio, QObject *parent = nullptr);
    ~ExerciseRunner() override;

    const Exercise &exercise() const { return m_exercise; }
    // The stations it plays.
    const QList<SimulatedStation *> &stations() const { return m_stations; }
    // Starts the clock; through a classroom server, once it is connected.
    void start();
    // Ends the run; the record keeps everything up to now.
    void stop();
    bool isRunning() const { return m_running; }
    // The exercise clock stops and goes on; injects wait meanwhile.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // 0 to 1 of the exercise's duration (0 for one without an end).
    double progress() const;
    // Exercise time since the start, in ms.
    qint64 elapsedMs() const;
    SimulatedStation &station(int index) { return *m_stations[index]; }
    int injectsSent() const { return m_nextInject; }
    // What variant of each inject went to whom.
    const VariantDraw &variants() const { return m_variants; }

    // The partner: one coast station that answers everything.
    static Exercise partnerExercise(const QString &mmsi, const QString &position, const QString &spokenReply);

signals:
    // A line for the terminal.
    void said(const QString &line);
    // The exercise clock started, at atMs since the epoch (the time the
    // record has for it).
    void began(qint64 atMs);
    // An inject went out (or failed) at atMs, the time the record has for it.
    void injectSent(int index, bool sent, qint64 atMs);
    // An inject could not be sent after every retry: the exercise does not
    // run as written.
    void injectGivenUp(int index, const QString &line);
    // An inject changes the sea (a move, a power, a GPS lost or back).
    void seaChange(const Inject &inject);
    void finished();

private:
    void heard(const RecordedCall &call, const QByteArray &datagram);
    // Sends inject (index) from its station; each copy (variants per
    // trainee) that fails is tried again, unless it is a repetition (the
    // next one is its retry). True when one went out.
    bool send(int index, const QString &note, bool repetition = false);
    bool sendCopy(int index, const Inject &copy, const QString &note, int tries, bool repetition = false);
    void retry(qint64 now);
    // The MMSI an inject "to" the trainee goes to.
    QString traineeMmsi() const;
    // When a repeated alert goes again, in exercise ms after now.
    static qint64 repeatInterval(qint64 repeatMs);
    bool acknowledges(const RecordedCall &call, const Inject &alert) const;
    void tick();
    void recordEvent(const QString &kind, const QString &ref, const QString &text, qint64 atMs = -1);
    // The exercise clock starts.
    void begin();

    Exercise m_exercise;
    Options m_options;
    StationEnvironment m_environment;
    QList<SimulatedStation *> m_stations;
    ClassroomMonitor *m_monitor;
    VariantDraw m_variants; // of m_exercise
    QElapsedTimer m_clock;
    qint64 m_beforePause = 0; // exercise ms run before the last resume
    bool m_paused = false;
    QTimer m_timer;
    int m_nextInject = 0;
    bool m_running = false;
    QMetaObject::Connection m_waitForServer;
    struct Repeat
    {
        int index;     // of the inject
        qint64 nextMs; // exercise ms
        int sent = 1;
    };
    QList<Repeat> m_repeats; // distress alerts not yet acknowledged
    // A copy of an inject that could not be sent (the network was down, no
    // route): tried again RetryMs later, up to MaxTries in all.
    static constexpr qint64 RetryMs = 1500; // on the clock
    static constexpr int MaxTries = 4;
    struct Retry
    {
        int index;
        Inject copy;
        QString note;
        qint64 nextMs; // exercise ms
        int tries;
    };
    QList<Retry> m_retries;
};
