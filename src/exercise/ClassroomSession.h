#pragma once

#include <QHash>
#include <QObject>
#include <memory>
#include <optional>

#include "Exercise.h"
#include "ExerciseRunner.h"
#include "ExpectationTracker.h"
#include "SessionRecord.h"
#include "core/Result.h"
#include "core/classroom/ClassroomLink.h"
#include "core/env/StationEnvironment.h"
#include "core/sea/SeaWorld.h"

class AudioThread;
class ClassroomMonitor;
class ExerciseSea;
class SimulatedStation;

// An instructor's classroom without a window: the link to the classroom,
// the monitor that hears it and records it, the coast station and the
// stations played by hand, the practice partner, and the exercise that
// runs, judged live by the same ExpectationTracker the debrief uses. The
// console is a view and controller of one; quillet-exercise runs one from
// the command line, so the two cannot disagree.
class ClassroomSession : public QObject
{
    Q_OBJECT
public:
    // coastMmsi: the coast station the instructor plays, which answers
    // calls to it while the partner is on (empty: none).
    ClassroomSession(const ClassroomSettings &link, const QString &coastMmsi, StationEnvironment environment,
                     QObject *parent = nullptr);
    ~ClassroomSession() override;

    ClassroomLink &link() { return *m_link; }
    // The one audio thread (and voice connection to a server) of every
    // engine the session plays or the console talks with.
    AudioThread &audio() { return *m_audio; }
    ClassroomMonitor &monitor() { return *m_monitor; }
    // Null without a coast station.
    SimulatedStation *coast() const { return m_coast; }

    // Listens to the classroom: its calls and every channel's voice.
    // Throws std::runtime_error when the data port is held or the server's
    // keys cannot be used; what keeps voice from a channel is said.
    void listen();
    void stopListening();
    bool isListening() const;

    // Runs exercise at speed. A session not listening yet listens for the
    // run only, and records it to recordPath (none: no record). Throws as
    // listen(), and RecordError. False while another exercise runs.
    bool run(const Exercise &exercise, double speed, const QString &recordPath = QString(), bool immediate = false);
    // The same with every option of the runner (the seed of an exam's variants).
    bool run(const Exercise &exercise, const ExerciseRunner::Options &options, const QString &recordPath);
    // Null when none has run.
    ExerciseRunner *runner() const { return m_runner.get(); }
    bool isRunning() const;
    void pause(bool paused);
    void stop();
    // The running (or last) exercise's expectations, judged as they come.
    const ExpectationTracker *tracker() const { return m_tracker ? &*m_tracker : nullptr; }
    // The sea of the running (or last) exercise; null without one.
    const ExerciseSea *sea() const { return m_sea.get(); }
    // The instructor moves a station of the running exercise's sea, or sets
    // its course and speed: the world follows at once and the record notes
    // it. False without a sea, or for a station not on it.
    bool changeOnTheSea(const QString &mmsi, const SeaChange &change);
    // The stations not played here that the running (or last) exercise heard,
    // by call or by voice, in the order heard.
    const QStringList &traineesHeard() const { return m_traineesHeard; }

    // The coast station answers calls to it by the partner's rules.
    void setPartner(bool on);

    // The station an MMSI is played by: the coast station, or one made for it.
    SimulatedStation &stationFor(const QString &mmsi);
    Result<> sendCall(const Inject &inject);

    // Records from now (RecordError when it cannot), the running
    // exercise's expectations with it.
    void startRecording(const QString &path, const QString &title, double speed);
    void stopRecording();

signals:
    // The sea of the running exercise moved or changed (once a second); its
    // end: an empty world.
    void seaChanged(const SeaWorld &world);
    void said(const QString &line);
    // Every call heard, after the stations played here heard it too.
    void heard(const RecordedCall &call);
    void injectSent(int index, bool sent);
    // An inject was not sent after its retries: the run is not as written.
    void injectGivenUp(int index, const QString &line);
    // A trainee station met an expectation of the running exercise.
    void expectationMet(const ExpectationResult &met);
    void finished();

private:
    void hear(const RecordedCall &call, const QByteArray &datagram);
    void listenToVoice();
    void giveWorld(const std::optional<SeaWorld> &world);

    StationEnvironment m_environment;
    QString m_coastMmsi;
    std::unique_ptr<AudioThread> m_audio; // outlives every engine on it
    std::unique_ptr<ClassroomLink> m_link;
    ClassroomMonitor *m_monitor;
    SimulatedStation *m_coast = nullptr;
    QHash<QString, SimulatedStation *> m_byHand;
    std::unique_ptr<ExerciseRunner> m_runner;
    std::unique_ptr<ExerciseRunner> m_partner;
    std::optional<ExpectationTracker> m_tracker;
    std::unique_ptr<ExerciseSea> m_sea;
    bool m_listeningForRun = false; // listening only while the exercise runs
    QStringList m_traineesHeard;
    void noteTrainee(const QString &mmsi);
};
