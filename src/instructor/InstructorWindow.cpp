/*
 * Builds and drives the instructor console window. It loads the instructor settings, creates a
 * ClassroomSession (with its monitor and coast station) and a ClassroomController over it, and
 * lays out six tab pages fed by a roster model and a channel-activity model. Signals from the
 * session and the monitor flow into the pages and the status bar. Page signals and menu actions
 * call back into this window, which hands them to the session or the controller. The open
 * exercise, whether it checked out, who met each expectation, the injects given up and the open
 * record path are kept here and shared by the exercise, debrief and send-call paths. The
 * controller must be destroyed before the session.
 */
#include "InstructorWindow.h"

#include "ChannelActivityModel.h"
#include "ChannelsPage.h"
#include "ChartPage.h"
#include "ChartReplay.h"
#include "DebriefPage.h"
#include "ExercisePage.h"
#include "OverrideDialog.h"
#include "RosterModel.h"
#include "SendCallDialog.h"
#include "StationsPage.h"
#include "TrafficPage.h"
#include "core/config/IniFile.h"
#include "core/sea/Coastline.h"
#include "core/text/ReadableText.h"
#include "exercise/ClassroomController.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/Debrief.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRunner.h"
#include "exercise/ReportFile.h"
#include "exercise/SimulatedStation.h"
#include "ui/ManualWindow.h"
#include "ui/Modal.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClassroomServerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {
constexpr auto Caption = "DSC Quillet Instructor";
} // namespace

// The order of construction matters: settings first, because the session is built from their
// network and coast MMSI; then the session; then the pointers borrowed from it; then the
// controller, which is given the session by reference.
InstructorWindow::InstructorWindow(StationEnvironment environment, QWidget *parent)
    : QMainWindow(parent), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("InstructorWindow"));
    setWindowTitle(QLatin1String(Caption));
    // settingsPath() reads m_environment, which the initializer list has already filled.
    m_settings = InstructorSettings::load(settingsPath());
    // The coast station the instructor plays: its channel table gives the
    // channels' voice ports; it answers calls when the partner is on.
    m_session = new ClassroomSession(m_settings.network, m_settings.coastMmsi, m_environment, this);
    // The monitor and the coast station belong to the session, so these pointers are valid only
    // while m_session lives.
    m_monitor = &m_session->monitor();
    m_coast = m_session->coast();
    // Built after the session because it holds a reference to it; the destructor resets it before
    // deleting the session.
    m_controller =
        std::make_unique<ClassroomController>(*m_session, ClassroomController::Program::Console, m_environment);
    m_roster = new RosterModel(this);
    // Names given in earlier runs come from instructor.ini, so stations heard again show the same
    // names.
    m_roster->setNames(m_settings.names);
    m_activity = new ChannelActivityModel(this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setAccessibleName(tr("Console pages"));
    m_traffic = new TrafficPage(this);
    m_stations = new StationsPage(m_roster, this);
    m_channels = new ChannelsPage(m_activity, this);
    m_exercise = new ExercisePage(this);
    m_debrief = new DebriefPage(this);
    m_chart = new ChartPage(this);
    // The coastlines are loaded once here and given to both the chart and the debrief replay, so
    // both draw the same shores.
    const QList<Coastline> coastlines = Coastline::shipped(m_environment.coastlineFolders());
    m_chart->setCoastlines(coastlines);
    m_debrief->replay()->setCoastlines(coastlines);
    connect(m_session, &ClassroomSession::seaChanged, m_chart, &ChartPage::setWorld);
    connect(m_monitor, &ClassroomMonitor::callHeard, m_chart, &ChartPage::callHeard);
    // Chart edits go through the session: the changer forwards each MMSI and SeaChange to
    // changeOnTheSea and returns its result to the chart.
    m_chart->setChanger(
        [this](const QString &mmsi, const SeaChange &change) { return m_session->changeOnTheSea(mmsi, change); });
    // The tab order fixes the "Show page N" shortcuts that buildMenus makes by index, so Ctrl+1 is
    // Traffic and Ctrl+6 is Chart.
    m_pages->addTab(m_traffic, tr("&Traffic"));
    m_pages->addTab(m_stations, tr("&Stations"));
    m_pages->addTab(m_channels, tr("&Channels"));
    m_pages->addTab(m_exercise, tr("&Exercise"));
    m_pages->addTab(m_debrief, tr("&Debrief"));
    m_pages->addTab(m_chart, tr("C&hart"));
    setCentralWidget(m_pages);

    m_modeLabel = new QLabel(this);
    m_modeLabel->setObjectName(QStringLiteral("modeLabel"));
    m_modeLabel->setTextFormat(Qt::PlainText);
    // Set once from the settings loaded at start; nothing in this window updates it later.
    m_modeLabel->setText(m_settings.network.consoleStatus());
    connect(m_monitor, &ClassroomMonitor::serverConnected, this,
            [this] { say(tr("connected to the classroom server %1").arg(m_settings.network.server.whereText())); });
    connect(m_monitor, &ClassroomMonitor::serverDisconnected, this,
            [this](const QString &reason) { say(tr("classroom server offline: %1").arg(reason)); });
    // On a recording failure, showNotRecording resets the label and unchecks the Record action,
    // the status line repeats the reason, and a modal error makes sure the instructor sees it.
    connect(m_monitor, &ClassroomMonitor::recordingFailed, this, [this](const QString &reason) {
        const QString text = tr("Recording stopped: ") + reason;
        showNotRecording(text);
        say(text);
        modal::show_error(text);
    });
    m_recordingLabel = new QLabel(tr(" Not recording "), this);
    m_recordingLabel->setObjectName(QStringLiteral("recordingLabel"));
    m_recordingLabel->setTextFormat(Qt::PlainText);
    m_eventLabel = new QLabel(this);
    m_eventLabel->setTextFormat(Qt::PlainText);
    m_eventLabel->setObjectName(QStringLiteral("eventLabel"));
    statusBar()->addWidget(m_modeLabel);
    statusBar()->addWidget(m_recordingLabel);
    statusBar()->addWidget(m_eventLabel, 1);

    QStringList channels;
    // Table rows are numbered from 1 to ChannelTable::Rows inclusive; rows with an empty channel
    // are skipped, so the page lists only the channels the coast station has.
    for (int row = 1; row <= ChannelTable::Rows; ++row)
        if (!m_coast->station().channels().row(row).channel.str().isEmpty())
            channels << m_coast->station().channels().row(row).channel.str();
    m_channels->setChannels(channels, QStringLiteral("16"));
    m_channels->showTalker(m_settings.coastMmsi);

    connect(m_session, &ClassroomSession::said, this, &InstructorWindow::say);
    connect(m_session, &ClassroomSession::heard, this, &InstructorWindow::heard);
    connect(m_session, &ClassroomSession::expectationMet, this, &InstructorWindow::showMet);
    connect(m_session, &ClassroomSession::injectSent, this,
            [this](int index, bool sent) { m_exercise->markInject(index, sent ? tr("sent") : tr("failed")); });
    // m_notSent accumulates across the run, so the warning names every inject given up so far. For
    // example, after ids a and b it reads "inject a, b was not sent". value() yields a default
    // inject with an empty id when the index is out of range.
    connect(m_session, &ClassroomSession::injectGivenUp, this, [this](int index, const QString &) {
        m_exercise->markInject(index, tr("not sent"));
        m_notSent << m_openExercise.injects.value(index).id;
        m_exercise->showWarning(tr("The exercise does not run as written: inject %1 was not sent.")
                                    .arg(m_notSent.join(QStringLiteral(", "))));
    });
    // Queued, so it runs after the session's emitting call has returned. The run state goes back
    // to Ready only if the exercise still checks out. A last showProgress picks up the final
    // progress before unmet expectations are marked missed.
    connect(
        m_session, &ClassroomSession::finished, this,
        [this] {
            m_exercise->setRunState(m_exerciseOk ? ExercisePage::RunState::Ready
                                                 : ExercisePage::RunState::NothingToRun);
            showProgress();
            m_exercise->markUnmetMissed();
            say(tr("exercise ended"));
        },
        Qt::QueuedConnection);
    connect(m_monitor, &ClassroomMonitor::spurtStarted, m_activity, &ChannelActivityModel::spurtStarted);
    connect(m_monitor, &ClassroomMonitor::spurtEnded, this,
            [this](const RecordedSpurt &spurt) { m_activity->spurtEnded(spurt.channel); });
    connect(m_monitor, &ClassroomMonitor::voiceLevel, m_activity, &ChannelActivityModel::level);
    connect(m_roster, &RosterModel::sharedMmsi, this, [this](const QString &mmsi, const QStringList &addresses) {
        say(tr("Two stations send as MMSI %1: %2. Give each its own in Setup.")
                .arg(mmsi, addresses.join(QStringLiteral(", "))));
    });
    // Every change of names is written to instructor.ini at once, so a crash later keeps the names
    // given.
    connect(m_roster, &RosterModel::namesChanged, this, [this] {
        m_settings.names = m_roster->names();
        m_settings.save(settingsPath());
    });

    connect(m_exercise, &ExercisePage::openRequested, this, &InstructorWindow::chooseAndOpenExercise);
    connect(m_exercise, &ExercisePage::checkRequested, this, &InstructorWindow::checkExerciseAgain);
    connect(m_exercise, &ExercisePage::runRequested, this, &InstructorWindow::runExercise);
    connect(m_exercise, &ExercisePage::pauseToggled, this, &InstructorWindow::pauseExercise);
    connect(m_exercise, &ExercisePage::stopRequested, this, &InstructorWindow::stopExercise);
    connect(m_exercise, &ExercisePage::partnerToggled, this, &InstructorWindow::setPartner);
    connect(m_debrief, &DebriefPage::openRequested, this, &InstructorWindow::chooseAndOpenRecord);
    connect(m_debrief, &DebriefPage::exportRequested, this, &InstructorWindow::chooseAndExport);
    // Errors from playSpurt are shown in a modal dialog.
    connect(m_debrief, &DebriefPage::spurtChosen, this, [this](int i) {
        QString error;
        if (!playSpurt(i, &error))
            modal::show_error(error);
    });
    connect(m_debrief, &DebriefPage::overrideRequested, this, &InstructorWindow::giveWord);
    connect(m_channels, &ChannelsPage::listenChanged, this, &InstructorWindow::listen);
    connect(m_channels, &ChannelsPage::talkPressed, this, &InstructorWindow::talk);

    // Polls the runner's progress four times a second; showProgress does nothing while there is no
    // runner.
    auto *progress = new QTimer(this);
    connect(progress, &QTimer::timeout, this, &InstructorWindow::showProgress);
    progress->start(250);
    buildMenus();
    // An application-wide filter lets F8 reach eventFilter whichever child has focus; the
    // destructor removes it.
    qApp->installEventFilter(this);
    // Its size, or the screen's room where that is less (a scaled desktop).
    QSize size(1100, 700);
    // The window is kept within 95% of the available screen. For example, on a 1280×720 screen,
    // 0.95 gives 1216×684, and boundedTo gives 1100×684.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
}

// The filter is removed first so no key event reaches a half-destroyed window. The controller is
// reset before the session is deleted because it refers to the session. The session is deleted
// explicitly rather than left to QObject child cleanup, so this order is kept.
InstructorWindow::~InstructorWindow()
{
    qApp->removeEventFilter(this);
    m_controller.reset(); // its voice is on the session's audio thread
    delete m_session;
}

QString InstructorWindow::settingsPath() const
{
    return m_environment.settingsFolder() + QStringLiteral("instructor.ini");
}

// Reads the server currently saved in instructor.ini. The dialog saves the choice through the
// lambda, whose reference to path stays valid because the dialog runs inside this scope. The
// running session keeps its old server, because m_session is built only in the constructor.
void InstructorWindow::editClassroomServer()
{
    // The console's own [classroom] keys, in its settings file.
    const QString path = settingsPath();
    ClassroomServerDialog dialog(ClassroomServer::load(IniFile(path)),
                                 [&path](const ClassroomServer &chosen) { return chosen.save(path); });
    if (modal::exec_dialog(dialog) == QDialog::Accepted)
        modal::show_message(tr("The console uses the classroom server so set from its next start."));
}

void InstructorWindow::buildMenus()
{
    // Generic helper: slot can be any callable, and the action is returned so a caller can keep
    // it, as the Record action is kept.
    auto add = [this](QMenu *menu, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *a = menu->addAction(text);
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    add(file, tr("&Open exercise…"), QKeySequence::Open, [this] { chooseAndOpenExercise(); });
    add(file, tr("Open &record…"), QKeySequence(QStringLiteral("Ctrl+Shift+O")), [this] { chooseAndOpenRecord(); });
    // triggered carries the checked state, so toggleRecording receives the state the user just set
    // on the checkable action.
    m_recordAction = add(file, tr("&Record the session"), QKeySequence(QStringLiteral("Ctrl+R")),
                         [this](bool on) { toggleRecording(on); });
    m_recordAction->setCheckable(true);
    file->addSeparator();
    add(file, tr("&Quit"), QKeySequence::Quit, [this] { close(); });
    QMenu *exercise = menuBar()->addMenu(tr("&Exercise"));
    add(exercise, tr("&Check"), QKeySequence(QStringLiteral("Ctrl+K")), [this] { checkExerciseAgain(); });
    add(exercise, tr("&Run"), QKeySequence(Qt::Key_F5), [this] { runExercise(); });
    add(exercise, tr("&Pause"), QKeySequence(Qt::Key_F6), [this] { m_exercise->togglePause(); });
    add(exercise, tr("&Stop"), QKeySequence(QStringLiteral("Shift+F5")), [this] { stopExercise(); });
    QMenu *classroom = menuBar()->addMenu(tr("&Classroom"));
    add(classroom, tr("&Send a call…"), QKeySequence(QStringLiteral("Ctrl+N")), [this] { sendCallByHand(); });
    add(classroom, tr("&Listen to the channel"), QKeySequence(QStringLiteral("Ctrl+L")),
        [this] { m_channels->toggleListening(); });
    add(classroom, tr("Classroom &server…"), QKeySequence(), [this] { editClassroomServer(); });
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    add(help, tr("&Manual"), QKeySequence::HelpContents, [this] { ManualWindow::showFor(this); });
    add(help, tr("&About"), QKeySequence(), [this] {
        AboutDialog about(this, tr("The chart's coastlines are GSHHG (P. Wessel and W. H. F. Smith, the GMT Team), "
                                   "under the GNU LGPL, version 3 or later."));
        modal::exec_dialog(about);
    });
    // Uses the page count at this point, so every tab must already be added, which the constructor
    // ensures by calling buildMenus last. Index i becomes shortcut Ctrl+(i+1).
    for (int i = 0; i < m_pages->count(); ++i)
        add(classroom, tr("Show page %1").arg(i + 1), QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)),
            [this, i] { m_pages->setCurrentIndex(i); });
}

bool InstructorWindow::startListening(QString *error)
{
    // error is written only on failure and only when the caller passed one; the return value alone
    // tells success.
    const Result<> listening = m_controller->listen();
    if (!listening && error)
        *error = listening.text();
    return listening.ok();
}

void InstructorWindow::say(const QString &line)
{
    // Prefixes the local time, as in "14:03:07  exercise ended", and replaces the previous line;
    // no history is kept.
    m_eventLabel->setText(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss  ")) + line);
}

void InstructorWindow::heard(const RecordedCall &call)
{
    m_traffic->add(call);
    m_roster->add(call);
}

void InstructorWindow::showMet(const ExpectationResult &met)
{
    // operator[] creates an empty list the first time an expectation is met. Each later meeting is
    // appended, so the mark grows, e.g. "met by A after 12.5 s, B after 20.0 s".
    QStringList &by = m_metBy[met.expectation.id];
    by << tr("%1 after %2 s").arg(met.station, readable_decimal(met.responseSeconds, 1));
    m_exercise->markExpectation(met.expectation.id, tr("met by ") + by.join(QStringLiteral(", ")));
}

// The open exercise is replaced even when the file has problems. Its details are shown only when
// it checks out. The run state shows Running while one runs, whatever the new file says.
bool InstructorWindow::openExercise(const QString &path)
{
    const ExerciseFile file = ExerciseFile::load(path);
    m_openExercise = file.exercise();
    m_exerciseOk = file.ok();
    m_exercise->clear();
    QStringList problems;
    for (const ExerciseFile::Problem &p : file.problems())
        problems << tr("line %1, column %2: %3").arg(p.place.line).arg(p.place.column).arg(p.message);
    m_exercise->showProblems(problems);
    m_exercise->showFile(path);
    if (m_exerciseOk)
        m_exercise->showExercise(m_openExercise);
    m_exercise->setRunState(isRunning()    ? ExercisePage::RunState::Running
                            : m_exerciseOk ? ExercisePage::RunState::Ready
                                           : ExercisePage::RunState::NothingToRun);
    say(m_exerciseOk ? tr("exercise %1 checked: no problems").arg(path)
                     : tr("exercise %1 has %Ln problem(s)", nullptr, int(problems.size())).arg(path));
    return m_exerciseOk;
}

void InstructorWindow::checkExerciseAgain()
{
    // With no exercise opened yet, the path is empty and nothing happens.
    if (!m_openExercise.path.isEmpty())
        openExercise(m_openExercise.path);
}

bool InstructorWindow::runExercise()
{
    // Refuses a second run or an exercise with problems. The per-run tallies are cleared next so a
    // new run's marks do not mix with the last one's.
    if (!m_exerciseOk || isRunning())
        return false;
    m_metBy.clear();
    m_notSent.clear();
    m_exercise->showWarning(QString());
    if (isRunning())
        return false;
    ExerciseRunner::Options options;
    // The speed is read from the page when the run starts.
    options.speed = m_exercise->speed();
    if (const Result<> running = m_controller->run(m_openExercise, options); !running) {
        say(tr("the exercise cannot run: %1").arg(running.text()));
        return false;
    }
    m_exercise->setRunState(ExercisePage::RunState::Running);
    say(tr("exercise %1 runs").arg(m_openExercise.title));
    return true;
}

void InstructorWindow::pauseExercise(bool paused)
{
    m_session->pause(paused);
}

void InstructorWindow::stopExercise()
{
    m_session->stop();
}

bool InstructorWindow::isRunning() const
{
    return m_session->isRunning();
}

void InstructorWindow::showProgress()
{
    // runner() is null when no exercise has run; this is called both by the timer and when the
    // session finishes.
    if (const ExerciseRunner *runner = m_session->runner())
        m_exercise->setProgress(runner->progress());
}

void InstructorWindow::setPartner(bool on)
{
    m_session->setPartner(on);
}

QString InstructorWindow::newRecordPath() const
{
    // The controller builds the path from the exercise title, which is empty when no exercise is
    // open.
    return m_controller->newRecordPath(m_openExercise.title);
}

bool InstructorWindow::startRecording(const QString &path, QString *error)
{
    // Without an open exercise, the record is titled "Classroom session".
    const Result<> recording = m_controller->startRecording(
        path, m_openExercise.title.isEmpty() ? tr("Classroom session") : m_openExercise.title, m_exercise->speed());
    if (!recording) {
        if (error)
            *error = recording.text();
        return false;
    }
    m_recordingLabel->setText(tr(" ● REC %1 ").arg(path));
    m_recordingLabel->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    m_recordingLabel->setAccessibleName(tr("Recording to %1").arg(path));
    // setChecked emits toggled, not triggered, so this syncs the menu without re-entering
    // toggleRecording.
    if (m_recordAction && !m_recordAction->isChecked())
        m_recordAction->setChecked(true);
    return true;
}

void InstructorWindow::stopRecording()
{
    // The path is taken before stopping, while the monitor still has the record; the label then
    // says where the session went.
    const QString path = m_monitor->record() ? m_monitor->record()->path() : QString();
    m_monitor->stopRecording();
    showNotRecording(path.isEmpty() ? tr("Not recording") : tr("Recorded to %1").arg(path));
}

void InstructorWindow::showNotRecording(const QString &text)
{
    m_recordingLabel->setStyleSheet(QString());
    m_recordingLabel->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
    m_recordingLabel->setAccessibleName(text);
    // As in startRecording, setChecked does not emit triggered, so toggleRecording is not called
    // again.
    if (m_recordAction && m_recordAction->isChecked())
        m_recordAction->setChecked(false);
}

bool InstructorWindow::isRecording() const
{
    return m_monitor->isRecording();
}

void InstructorWindow::toggleRecording(bool on)
{
    // When the requested state already holds, nothing is done, so a menu state that matches the
    // monitor is a no-op.
    if (on == isRecording())
        return;
    if (!on) {
        stopRecording();
        return;
    }
    QString error;
    if (!startRecording(newRecordPath(), &error)) {
        // Unchecks the action so the menu does not show a recording that never began.
        m_recordAction->setChecked(false);
        modal::show_error(error);
    }
}

QHash<QString, QString> InstructorWindow::stationNames() const
{
    // The exercise's stations by their names, then the names the instructor gave.
    QHash<QString, QString> names;
    // Exercise names go in first; insert replaces, so a name the instructor gave wins for the same
    // MMSI.
    for (const SimulatedStationProfile &s : std::as_const(m_openExercise.stations))
        names.insert(s.mmsi, s.name);
    const QHash<QString, QString> &given = m_roster->names();
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

void InstructorWindow::giveWord(const QString &trainee, const Assessment::Item &item)
{
    OverrideDialog dialog(trainee, item, this);
    if (modal::exec_dialog(dialog) != QDialog::Accepted)
        return;
    QString error;
    try {
        // Writes the word into the record file on disk. A throw is reported and leaves the shown
        // debrief as it was. On success the record is reopened so the page shows the word.
        SessionRecord::addOverride(m_recordOpen, dialog.word());
    } catch (const std::exception &e) {
        modal::show_error(QString::fromStdString(e.what()));
        return;
    }
    if (!openRecord(m_recordOpen, &error))
        modal::show_error(error);
}

bool InstructorWindow::openRecord(const QString &path, QString *error)
{
    try {
        const Debrief debrief = Debrief::load(path);
        m_debrief->showDebrief(debrief, path, stationNames());
        // m_recordOpen changes only after the load and the display succeed, so a failed open
        // leaves the previous record current.
        m_recordOpen = path;
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
}

bool InstructorWindow::exportDebrief(const QString &path, bool html, QString *error)
{
    try {
        // Reloads from the file rather than using what the page shows, so overrides written since
        // then are included; coastlines are loaded again for the report.
        Debrief debrief = Debrief::load(m_recordOpen);
        debrief.setCoastlines(Coastline::shipped(m_environment.coastlineFolders()));
        // The file dialog has asked before a file is written over.
        const Result<> written = ClassroomController::exportDebrief(
            debrief, m_recordOpen, path, html ? ClassroomController::Report::Html : ClassroomController::Report::Csv,
            ReportFile::Overwrite::Allowed);
        if (!written && error)
            *error = written.text();
        return written.ok();
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
}

bool InstructorWindow::playSpurt(int index, QString *error)
{
    const Result<RecordedSpurt> playing = m_controller->playSpurt(m_recordOpen, index);
    if (!playing) {
        // A NotFound result returns false with error left untouched.
        if (error && playing.kind() != Failure::Kind::NotFound)
            *error = playing.text();
        return false;
    }
    say(tr("playing talk on channel %1 by %2").arg(playing.value().channel, playing.value().talker));
    return true;
}

bool InstructorWindow::sendCall(const Inject &inject, QString *error)
{
    const Result<> sent = m_session->sendCall(inject);
    if (!sent && error)
        *error = sent.text();
    return sent.ok();
}

void InstructorWindow::sendCallByHand()
{
    // The coast station is listed first, then each station of the open exercise as "MMSI name".
    QStringList stations{m_settings.coastMmsi + tr(" coast station")};
    for (const SimulatedStationProfile &s : std::as_const(m_openExercise.stations))
        stations << s.mmsi + u' ' + s.name;
    SendCallDialog dialog(stations, this);
    if (modal::exec_dialog(dialog) != QDialog::Accepted)
        return;
    QString error;
    if (!sendCall(dialog.inject(), &error))
        modal::show_error(error);
}

void InstructorWindow::listen(bool on)
{
    if (!on) {
        m_controller->stopListening();
        return;
    }
    // A status line is written only when listenTo reports success.
    if (m_controller->listenTo(m_channels->channel()))
        say(tr("listening to channel %1").arg(m_channels->channel()));
}

void InstructorWindow::talk(bool on)
{
    // Repeated presses or releases in the same state are absorbed. stopTalking is told whether the
    // channel page is still listening.
    if (on == m_controller->isTalking())
        return;
    if (!on) {
        m_controller->stopTalking(m_channels->isListening());
        return;
    }
    if (const Result<> talking = m_controller->startTalking(m_channels->channel()); !talking) {
        modal::show_error(talking.text());
        return;
    }
    say(tr("talking on channel %1").arg(m_channels->channel()));
}

bool InstructorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Push-to-talk: F8 held down anywhere in the window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isActiveWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F8) {
            // Auto-repeats are swallowed so holding F8 starts talk once; every F8 event is
            // consumed so no widget also handles it.
            if (!key->isAutoRepeat())
                talk(event->type() == QEvent::KeyPress);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void InstructorWindow::closeEvent(QCloseEvent *event)
{
    // The exercise and the recording are stopped and the voice closed before the window goes.
    // stopRecording also runs when nothing records and then shows "Not recording".
    if (isRunning())
        stopExercise();
    stopRecording();
    m_controller->closeVoice();
    QMainWindow::closeEvent(event);
}

QString InstructorWindow::chooseFile(bool save, const QString &title, const QString &filter, const QString &suggested)
{
    QFileDialog dialog(this, title, suggested, filter);
    // The Qt dialog, not the native one. In save mode any new name is allowed; in open mode the
    // file must exist. Cancel or no selection gives an empty string.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (modal::exec_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void InstructorWindow::chooseAndOpenExercise()
{
    QString folder;
    // Starts in the "exercises" folder of the first channel-table folder that has one; with none,
    // folder stays empty.
    for (const QString &f : m_environment.channelTableFolders())
        if (QDir(f + QStringLiteral("exercises")).exists()) {
            folder = f + QStringLiteral("exercises");
            break;
        }
    const QString path = chooseFile(false, tr("Open an exercise"), tr("Exercises (*.toml)"), folder);
    if (!path.isEmpty()) {
        openExercise(path);
        m_pages->setCurrentWidget(m_exercise);
    }
}

void InstructorWindow::chooseAndOpenRecord()
{
    const QString path =
        chooseFile(false, tr("Open a session record"), tr("Session records (*.quillet);;All files (*)"),
                   QFileInfo(newRecordPath()).absolutePath());
    if (path.isEmpty())
        return;
    QString error;
    if (!openRecord(path, &error))
        modal::show_error(error);
    else
        m_pages->setCurrentWidget(m_debrief);
}

void InstructorWindow::chooseAndExport(bool html)
{
    // Suggests the record's name with the new extension, e.g. "a.b.quillet" becomes "a.b.html",
    // since completeBaseName drops only the last suffix.
    const QString suggested =
        QFileInfo(m_recordOpen).completeBaseName() + (html ? QStringLiteral(".html") : QStringLiteral(".csv"));
    const QString path = chooseFile(true, html ? tr("Export the debrief as HTML") : tr("Export the debrief as CSV"),
                                    html ? tr("HTML (*.html)") : tr("CSV (*.csv)"), suggested);
    if (path.isEmpty())
        return;
    QString error;
    if (!exportDebrief(path, html, &error))
        modal::show_error(error);
    else
        say(tr("debrief written to %1").arg(path));
}
