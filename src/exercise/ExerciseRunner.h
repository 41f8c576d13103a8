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

class UdpServer;
class VoiceRecorder;

// Plays an exercise: its simulated stations hear every call on the data
// port and answer by their rules; its injects go out at their times (the
// speed shortens them); with a record, every call heard, every talk spurt
// and every event goes into it. The practice partner is an exercise of one
// coast station and no end.
class ExerciseRunner : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        SimulatedStation::Network network;
        double speed = 1;
        QString recordPath;     // empty: no record
        bool immediate = false; // answers without their human delay
    };

    ExerciseRunner(Exercise exercise, Options options, StationEnvironment environment, QObject *parent = nullptr);
    ~ExerciseRunner() override;

    const Exercise &exercise() const { return m_exercise; }
    // Binds the data port, opens the record, starts the clock. Throws
    // std::runtime_error (port held, record refused) with the reason.
    void start();
    // Ends the run; the record keeps everything up to now.
    void stop();
    bool isRunning() const { return m_running; }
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
    void injectSent(int index);
    void finished();

private:
    void hear(const QByteArray &datagram, const QString &source);
    void tick();
    void recordEvent(const QString &kind, const QString &ref, const QString &text);

    Exercise m_exercise;
    Options m_options;
    StationEnvironment m_environment;
    QList<SimulatedStation *> m_stations;
    std::unique_ptr<UdpServer> m_server;
    std::unique_ptr<SessionRecord> m_record;
    VoiceRecorder *m_recorder = nullptr;
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_nextInject = 0;
    bool m_running = false;
};
