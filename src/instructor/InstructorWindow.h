#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "InstructorSettings.h"
#include "core/env/StationEnvironment.h"
#include "exercise/Assessment.h"
#include "exercise/ClassroomController.h"
#include "exercise/ClassroomSession.h"
#include "exercise/Exercise.h"
#include "exercise/SessionRecord.h"
#include "exercise/SimulatedStation.h"

class ChannelActivityModel;
class ChannelsPage;
class ClassroomMonitor;
class DebriefPage;
class ChartPage;
class ExercisePage;
class ExerciseRunner;
class QLabel;
class QTabWidget;
class RosterModel;
class SimulatedStation;
class StationsPage;
class TrafficPage;
class VoiceEngine;

// The instructor's console, "DSC Quillet Instructor": the whole classroom
// at a glance. It hears every call on the data port and the voice of every
// channel (through a ClassroomMonitor), runs exercises with the same runner
// as quillet-exercise, records sessions in the same record, shows the same
// debrief, listens to and talks on a channel as the coast station, and
// sends any call as any station.
class InstructorWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit InstructorWindow(StationEnvironment environment, QWidget *parent = nullptr);
    ~InstructorWindow() override;

    // Binds the data port and the channels' voice ports; false, and error
    // says why, when the data port is held.
    bool startListening(QString *error);

    bool openExercise(const QString &path);
    // Reads the open exercise's file again and shows what it says now.
    void checkExerciseAgain();
    bool runExercise();
    void pauseExercise(bool paused);
    void stopExercise();
    bool isRunning() const;
    void setPartner(bool on);

    bool startRecording(const QString &path, QString *error);
    void stopRecording();
    bool isRecording() const;
    // Where a new record goes: the instructor's data folder.
    QString newRecordPath() const;

    bool openRecord(const QString &path, QString *error);
    // The instructor's word on a trainee's task or fault, asked for and
    // written into the open record, which is shown again.
    void giveWord(const QString &trainee, const Assessment::Item &item);
    bool exportDebrief(const QString &path, bool html, QString *error);
    bool playSpurt(int index, QString *error);

    // Sends inject's call as the station whose MMSI is inject.from.
    bool sendCall(const Inject &inject, QString *error);
    void listen(bool on);
    void talk(bool on);

    ClassroomSession &session() { return *m_session; }
    ClassroomMonitor &monitor() { return *m_monitor; }
    VoiceEngine &voice() { return m_controller->voice(); }
    ClassroomController &controller() { return *m_controller; }
    QTabWidget *pages() const { return m_pages; }
    TrafficPage *trafficPage() const { return m_traffic; }
    StationsPage *stationsPage() const { return m_stations; }
    ChannelsPage *channelsPage() const { return m_channels; }
    ExercisePage *exercisePage() const { return m_exercise; }
    DebriefPage *debriefPage() const { return m_debrief; }
    ChartPage *chartPage() const { return m_chart; }
    RosterModel *roster() const { return m_roster; }
    ChannelActivityModel *activity() const { return m_activity; }
    QLabel *recordingLabel() const { return m_recordingLabel; }
    QString settingsPath() const;
    // Setup of the classroom server; it is used from the next start.
    void editClassroomServer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QHash<QString, QString> stationNames() const;
    // The classroom the simulated stations send into.
    void buildMenus();
    void heard(const RecordedCall &call);
    void showMet(const ExpectationResult &met);
    void showProgress();
    void chooseAndOpenExercise();
    void chooseAndOpenRecord();
    void chooseAndExport(bool html);
    void sendCallByHand();
    void toggleRecording(bool on);
    QString chooseFile(bool save, const QString &title, const QString &filter, const QString &suggested);
    void say(const QString &line);
    // The status bar and the record action when no recording runs, text saying why.
    void showNotRecording(const QString &text);

    StationEnvironment m_environment;
    InstructorSettings m_settings;
    // The classroom this window shows and controls.
    ClassroomSession *m_session;
    ClassroomMonitor *m_monitor;                       // the session's
    SimulatedStation *m_coast;                         // the session's
    std::unique_ptr<ClassroomController> m_controller; // of m_session
    Exercise m_openExercise;
    bool m_exerciseOk = false;
    QHash<QString, QStringList> m_metBy; // expectation id → who met it, how fast
    QStringList m_notSent;               // injects of the running exercise given up
    QString m_recordOpen;

    QTabWidget *m_pages;
    TrafficPage *m_traffic;
    StationsPage *m_stations;
    ChannelsPage *m_channels;
    ExercisePage *m_exercise;
    DebriefPage *m_debrief;
    ChartPage *m_chart = nullptr;
    RosterModel *m_roster;
    ChannelActivityModel *m_activity;
    QLabel *m_modeLabel;
    QLabel *m_recordingLabel;
    QLabel *m_eventLabel;
    QAction *m_recordAction = nullptr;
};
