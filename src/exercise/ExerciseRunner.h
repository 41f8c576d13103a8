#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

#include "Exercise.h"
#include "SessionRecord.h"
#include "SimulatedStation.h"
#include "core/env/StationEnvironment.h"

class ClassroomMonitor;

// Plays an exercise: its simulated stations hear every call on the data
// port (or the classroom server's) and answer by their rules; its injects
// go out at their times (the speed shortens them); with a record, every
// call heard, every talk spurt and every event goes into it. The practice
// partner is an exercise of one coast station and no end.
//
// It listens through a ClassroomMonitor: its own (started and stopped with
// the run, recording to recordPath) or one it is given, which stays the
// owner's to start, stop and record with.
class ExerciseRunner : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The classroom of its own monitor; a monitor given brings its link.
        ClassroomLink::Settings network;
        double speed = 1;
        QString recordPath;     // empty: no record
        bool immediate = false; // answers without their human delay
    };

    ExerciseRunner(Exercise exercise, Options options, StationEnvironment environment,
                   ClassroomMonitor *monitor = nullptr, QObject *parent = nullptr);
    ~ExerciseRunner() override;

    const Exercise &exercise() const { return m_exercise; }
    // Binds the data port, opens the record, starts the clock. Throws
    // std::runtime_error (port held, record refused) with the reason.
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

    // The partner: one coast station that answers everything.
    static Exercise partnerExercise(const QString &mmsi, const QString &position, const QString &spokenReply);

signals:
    // A line for the terminal.
    void said(const QString &line);
    void injectSent(int index, bool sent);
    void finished();

private:
    void heard(const RecordedCall &call, const QByteArray &datagram);
    void tick();
    void recordEvent(const QString &kind, const QString &ref, const QString &text);
    // The exercise clock starts.
    void begin();

    Exercise m_exercise;
    Options m_options;
    StationEnvironment m_environment;
    std::unique_ptr<ClassroomLink> m_ownLink; // with its own monitor
    QList<SimulatedStation *> m_stations;
    ClassroomMonitor *m_monitor;
    bool m_ownMonitor;
    QElapsedTimer m_clock;
    qint64 m_beforePause = 0; // exercise ms run before the last resume
    bool m_paused = false;
    QTimer m_timer;
    int m_nextInject = 0;
    bool m_running = false;
    QMetaObject::Connection m_waitForServer;
};
