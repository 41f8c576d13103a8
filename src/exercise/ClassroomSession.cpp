/*
 * Ties one classroom link to a monitor, a coast station, stations played by hand, a practice
 * partner and at most one running exercise, and judges that run live. The monitor's heard calls
 * reach hear(), which passes each datagram to the played stations before the tracker judges it;
 * ended and recognised spurts reach the tracker through lambdas set up in the constructor. run()
 * builds the runner, wires its signals, makes the sea when the exercise has one, and starts
 * listening (and recording) only if the session was not listening already. The tracker exists only
 * after the runner's began signal. The destructor tears things down in a fixed order because the
 * played stations and the monitor were built on the link, a member.
 */
#include "ClassroomSession.h"

#include "ClassroomMonitor.h"
#include "ExerciseRunner.h"
#include "ExerciseSea.h"
#include "SimulatedStation.h"
#include "core/text/ReadableText.h"
#include "voice/AudioThread.h"

// Members are built in declaration order, so the audio thread and the link exist before the
// monitor is given the link.
ClassroomSession::ClassroomSession(const ClassroomSettings &link, const QString &coastMmsi,
                                   StationEnvironment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_coastMmsi(coastMmsi),
      m_audio(std::make_unique<AudioThread>()), m_link(std::make_unique<ClassroomLink>(link)),
      m_monitor(new ClassroomMonitor(*m_link, this))
{
    // Every call goes through hear(), so the played stations get the datagram before anything is
    // judged.
    connect(m_monitor, &ClassroomMonitor::callHeard, this, &ClassroomSession::hear);
    // Voice tasks are met by talk, judged as the scores will judge it.
    connect(m_monitor, &ClassroomMonitor::spurtEnded, this, [this](const RecordedSpurt &spurt) {
        // Talk outside a run, before began has made the tracker, or by a simulated station is not
        // judged.
        if (!isRunning() || !m_tracker || m_monitor->isSimulated(spurt.talker))
            return;
        noteTrainee(spurt.talker);
        // talked() gives the expectations this spurt meets now; each one is announced.
        for (const ExpectationResult &met : m_tracker->talked(spurt))
            emit expectationMet(met);
    });
    // Its words come after it: a task that wants them is judged again.
    connect(m_monitor, &ClassroomMonitor::spurtRecognised, this, [this](const RecordedSpurt &spurt) {
        // The words are said even with no run: the spoken summary when there is one, else the raw
        // words.
        emit said(tr("%1 on channel %2 said (recognised automatically): %3")
                      .arg(spurt.talker, spurt.channel, spurt.spoken.empty() ? spurt.words : spurt.spoken.summary()));
        // The spurt was judged once when it ended; with its words now it is judged again, by the
        // same rules as there.
        if (!isRunning() || !m_tracker || m_monitor->isSimulated(spurt.talker))
            return;
        for (const ExpectationResult &met : m_tracker->talked(spurt))
            emit expectationMet(met);
    });
    connect(m_monitor, &ClassroomMonitor::recordingFailed, this,
            [this](const QString &reason) { emit said(tr("Recording stopped: ") + reason); });
    connect(m_monitor, &ClassroomMonitor::serverConnected, this,
            [this] { emit said(tr("connected to %1").arg(m_link->settings().whereText())); });
    connect(m_monitor, &ClassroomMonitor::serverDisconnected, this, &ClassroomSession::said);
    // Without a coast MMSI there is no coast station, and listenToVoice() falls back to the
    // exercise's first station's table.
    if (!coastMmsi.isEmpty()) {
        // Its channel table gives the channels' voice ports.
        SimulatedStationProfile coast;
        coast.name = tr("Coast station");
        coast.mmsi = coastMmsi;
        // Parented to the session, yet deleted explicitly in the destructor while the link still
        // stands.
        m_coast = new SimulatedStation(coast, *m_link, *m_audio, m_environment, this);
        connect(m_coast, &SimulatedStation::said, this, &ClassroomSession::said);
        // Its calls are marked simulated, so they never make it a trainee.
        m_monitor->addSimulated(coastMmsi);
    }
}

ClassroomSession::~ClassroomSession()
{
    // Partner, sea and runner go first: they were built on the monitor and audio thread. Then the
    // monitor stops, then the played stations and the monitor are deleted here, before the
    // members, the link among them, are destroyed after this body.
    m_partner.reset();
    m_sea.reset();
    m_runner.reset();
    m_monitor->stop();
    // They use the link, which goes with the members, before the children.
    delete std::exchange(m_coast, nullptr);
    // std::exchange empties the hash first, so it holds no pointers to stations being deleted.
    qDeleteAll(std::exchange(m_byHand, {}));
    delete m_monitor;
}

void ClassroomSession::listen()
{
    // A throw leaves voice untried and reaches the caller.
    m_monitor->start(); // throws
    listenToVoice();
}

void ClassroomSession::listenToVoice()
{
    // Every channel's voice, by a channel table the program has: the coast
    // station's, or the exercise's first station's.
    SimulatedStation *table = m_coast;
    // The coast station's table is preferred; the runner's first station is used only when the
    // exercise lists at least one.
    if (!table && m_runner && !m_runner->exercise().stations.isEmpty())
        table = &m_runner->station(0);
    // No table at all: voice is not listened to and nothing is said.
    if (!table)
        return;
    QString error;
    // Ports that could not be had come back as text and are said, not thrown.
    m_monitor->listenToVoice(ClassroomMonitor::voiceChannels(table->station()), &error);
    if (!error.isEmpty())
        emit said(error);
}

void ClassroomSession::stopListening()
{
    m_monitor->stop();
}

bool ClassroomSession::isListening() const
{
    return m_monitor->isListening();
}

bool ClassroomSession::run(const Exercise &exercise, double speed, const QString &recordPath, bool immediate)
{
    ExerciseRunner::Options options;
    options.speed = speed;
    options.immediate = immediate;
    return run(exercise, options, recordPath);
}

bool ClassroomSession::run(const Exercise &exercise, const ExerciseRunner::Options &options, const QString &recordPath)
{
    // One run at a time: while one runs nothing changes. A finished runner is replaced below,
    // taking its connections with it.
    if (isRunning())
        return false;
    const double speed = options.speed;
    m_runner = std::make_unique<ExerciseRunner>(exercise, options, m_environment, *m_monitor, *m_audio);
    connect(m_runner.get(), &ExerciseRunner::said, this, &ClassroomSession::said);
    // Judged by the times the record has, as the debrief will judge them.
    m_tracker.reset();
    // The trainees heard are counted per run.
    m_traineesHeard.clear();
    connect(m_runner.get(), &ExerciseRunner::began, this,
            [this, expectations = exercise.expectations, speed](qint64 atMs) {
                m_tracker.emplace(expectations, atMs, speed);
            });
    connect(m_runner.get(), &ExerciseRunner::injectSent, this, [this](int index, bool sent, qint64 atMs) {
        const QList<Inject> &injects = m_runner->exercise().injects;
        // Only sent injects with an index inside the list reach the tracker (index 3 of two
        // injects does not); the signal goes out either way.
        if (m_tracker && sent && index >= 0 && index < injects.size())
            m_tracker->injected(injects[index].id, atMs);
        emit injectSent(index, sent);
    });
    connect(m_runner.get(), &ExerciseRunner::injectGivenUp, this, &ClassroomSession::injectGivenUp);
    // std::exchange clears the flag, so only the run that started listening stops it, once.
    connect(m_runner.get(), &ExerciseRunner::finished, this, [this] {
        if (m_sea) {
            m_sea->stop();
            emit seaChanged(SeaWorld());
        }
        if (std::exchange(m_listeningForRun, false))
            m_monitor->stop();
        emit finished();
    });
    // The sea, where the exercise has one; without it every station hears every other.
    m_sea.reset();
    // The last run's sea is gone: the played stations hear every station until a new world comes.
    giveWorld(std::nullopt);
    if (exercise.hasSea) {
        m_sea = std::make_unique<ExerciseSea>(exercise, *m_link, speed);
        connect(m_sea.get(), &ExerciseSea::changed, this, [this](const SeaWorld &world) {
            // Each change reaches the played stations, the record, the views and the tracker, in
            // that order.
            giveWorld(world);
            m_monitor->recordSea(world);
            emit seaChanged(world);
            // The live judgement of a position given by hand has the record's track.
            if (m_tracker) {
                // Track points for the live judgement carry the wall clock at the change.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                for (const Vessel &v : world.vessels)
                    m_tracker->tracked({now, v.mmsi, v.position, v.course, v.speed, v.gps});
            }
        });
        // A trainee heard who is not on the roster takes the default place
        // first; then who could hear the call is judged.
        m_monitor->setReach([this](const QString &sender, bool voice) -> std::optional<ClassroomMonitor::SeaReach> {
            // The reach stays set on the monitor after the run; with no sea it gives nothing.
            if (!m_sea)
                return std::nullopt;
            // A trainee not yet on the sea is given the default place before reach is judged.
            if (!m_monitor->isSimulated(sender))
                m_sea->noteStation(sender);
            if (!m_sea->judges(sender))
                return std::nullopt;
            return ClassroomMonitor::SeaReach{m_sea->traineesHearing(sender), m_sea->outOfReach(sender, voice)};
        });
        // The sea applies the runner's changes and starts when the runner begins, the moment the
        // tracker is made.
        connect(m_runner.get(), &ExerciseRunner::seaChange, m_sea.get(), &ExerciseSea::apply);
        connect(m_runner.get(), &ExerciseRunner::began, m_sea.get(), &ExerciseSea::start);
    }
    // A session already listening keeps its own listening and recording; run() then neither starts
    // nor records.
    if (!isListening()) {
        // If this throws, the runner is built but not started, so isRunning() is false and run()
        // may be called again.
        m_monitor->start(); // throws
        m_listeningForRun = true;
        if (!recordPath.isEmpty()) {
            m_monitor->startRecording(recordPath, exercise.title, speed); // throws
            // After startRecording, and after m_runner is set, so the runner's first station can
            // give the channel table.
            listenToVoice();
        }
        // The runner is the context object: the connection ends with this runner, so a later run
        // does not print each spurt twice.
        connect(m_monitor, &ClassroomMonitor::spurtEnded, m_runner.get(), [this](const RecordedSpurt &spurt) {
            emit said(tr("talk on channel %1 by %2, %3 s")
                          .arg(spurt.channel, spurt.talker.isEmpty() ? QStringLiteral("?") : spurt.talker,
                               readable_decimal(double(spurt.endMs - spurt.startMs) / 1000, 1)));
        });
    }
    // Started last, so began finds the tracker and sea connections in place.
    m_runner->start();
    return true;
}

bool ClassroomSession::changeOnTheSea(const QString &mmsi, const SeaChange &change)
{
    // No sea, or an MMSI not on it: nothing is applied or recorded.
    if (!m_sea || !m_sea->world().find(mmsi))
        return false;
    Inject inject;
    inject.id = QStringLiteral("instructor");
    inject.kind = QStringLiteral("move");
    inject.to = mmsi;
    inject.sea = change;
    // The instructor's change goes through the same apply() as the runner's injects.
    m_sea->apply(inject);
    // Read back after applying, so the record says where the station is now.
    const Vessel *now = m_sea->world().find(mmsi);
    // Course rounds to whole degrees and speed keeps one decimal: course 87.6 and speed 12.34 read
    // "course 88°, speed 12.3 kn".
    m_monitor->recordEvent({QDateTime::currentMSecsSinceEpoch(), QStringLiteral("sea change"), mmsi,
                            tr("the instructor moved %1 to %2, course %3°, speed %4 kn")
                                .arg(mmsi, now->position.text())
                                .arg(std::lround(now->course))
                                .arg(now->speed, 0, 'f', 1)});
    return true;
}

void ClassroomSession::noteTrainee(const QString &mmsi)
{
    // Keeps the first-heard order without duplicates; an empty MMSI is skipped.
    if (!mmsi.isEmpty() && !m_traineesHeard.contains(mmsi))
        m_traineesHeard << mmsi;
}

bool ClassroomSession::isRunning() const
{
    return m_runner && m_runner->isRunning();
}

void ClassroomSession::pause(bool paused)
{
    // Pausing the sea with the runner keeps the sea's time in step with the exercise's.
    if (m_runner)
        paused ? m_runner->pause() : m_runner->resume();
    if (m_sea)
        m_sea->pause(paused);
}

// nullopt means no sea, in which every station hears every other.
void ClassroomSession::giveWorld(const std::optional<SeaWorld> &world)
{
    // The stations played here hear as the trainees' do.
    if (m_coast)
        m_coast->station().setWorld(world);
    for (SimulatedStation *s : std::as_const(m_byHand))
        s->station().setWorld(world);
    // The runner's stations hear by the same world as the coast and hand stations.
    if (m_runner)
        for (SimulatedStation *s : m_runner->stations())
            s->station().setWorld(world);
}

void ClassroomSession::stop()
{
    if (m_runner)
        m_runner->stop();
}

void ClassroomSession::setPartner(bool on)
{
    // Any partner is dropped first; off, or no coast MMSI, leaves none.
    m_partner.reset();
    if (!on || m_coastMmsi.isEmpty())
        return;
    // The partner is a runner of a partner exercise for the coast MMSI, on the same monitor and
    // audio thread.
    m_partner = std::make_unique<ExerciseRunner>(ExerciseRunner::partnerExercise(m_coastMmsi, QString(), QString()),
                                                 ExerciseRunner::Options(), m_environment, *m_monitor, *m_audio);
    connect(m_partner.get(), &ExerciseRunner::said, this, &ClassroomSession::said);
    m_partner->start();
}

SimulatedStation &ClassroomSession::stationFor(const QString &mmsi)
{
    // The coast MMSI always gets the coast station; any other MMSI gets a station made on first
    // use and reused after.
    if (m_coast && mmsi == m_coastMmsi)
        return *m_coast;
    if (!m_byHand.contains(mmsi)) {
        SimulatedStationProfile profile;
        profile.name = mmsi;
        profile.mmsi = mmsi;
        auto *s = new SimulatedStation(profile, *m_link, *m_audio, m_environment, this);
        connect(s, &SimulatedStation::said, this, &ClassroomSession::said);
        m_byHand.insert(mmsi, s);
        // Marked simulated, so its calls never count for a trainee.
        m_monitor->addSimulated(mmsi);
    }
    return *m_byHand.value(mmsi);
}

Result<> ClassroomSession::sendCall(const Inject &inject)
{
    // The inject's sender picks the station, making one if needed; the result passes back
    // unchanged.
    Result<> sent = stationFor(inject.from).inject(inject);
    if (sent)
        emit said(tr("sent %1 as %2").arg(inject.kind, inject.from));
    return sent;
}

void ClassroomSession::startRecording(const QString &path, const QString &title, double speed)
{
    m_monitor->startRecording(path, title, speed);
    // A recording started mid-run also gets the exam, so the debrief can judge it.
    if (isRunning())
        m_monitor->recordExam(m_runner->exercise());
}

void ClassroomSession::stopRecording()
{
    m_monitor->stopRecording();
}

// The played stations hear the datagram before the heard signal goes out.
void ClassroomSession::hear(const RecordedCall &call, const QByteArray &datagram)
{
    if (m_coast)
        m_coast->hear(datagram);
    for (SimulatedStation *s : std::as_const(m_byHand))
        s->hear(datagram);
    emit heard(call);
    // The expectations, as far as they are met now, as the debrief will judge
    // them (the played stations' calls too: they agree working channels).
    if (!isRunning() || !m_tracker)
        return;
    // Simulated calls are still judged below, but never add a trainee.
    if (!call.simulated)
        noteTrainee(call.from);
    for (const ExpectationResult &met : m_tracker->heard(call))
        emit expectationMet(met);
}
