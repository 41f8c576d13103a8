/*
 * Runs an exercise against the classroom monitor. The constructor builds one simulated station per
 * profile, draws the variants from a seed and sets up a 20 ms timer. start() registers the
 * simulated MMSIs and records the exam; begin() then starts the clock, at once or once the
 * classroom server connects. Each tick sends the injects that are due, schedules their repetitions
 * and retries, and stops the run when the duration has passed. Calls the monitor hears cancel
 * acknowledged repetitions and are passed on to every station, and elapsed time is scaled by the
 * speed option and frozen while paused.
 */
#include "ExerciseRunner.h"

#include "ClassroomMonitor.h"
#include "ExerciseFile.h"
#include "ExerciseLogging.h"
#include "core/config/IniFile.h"
#include "core/config/SettingsKeys.h"
#include "core/config/StationSettings.h"
#include "core/dsc/CallKind.h"
#include "core/net/MqttConnection.h"

#include <QDateTime>
#include <QRandomGenerator>

ExerciseRunner::ExerciseRunner(Exercise exercise, Options options, StationEnvironment environment,
                               ClassroomMonitor &monitor, AudioThread &audio, QObject *parent)
    : QObject(parent), m_exercise(std::move(exercise)), m_options(options), m_environment(std::move(environment)),
      m_monitor(&monitor)
{
    // The stations talk the way the monitor listens.
    ClassroomLink &link = *m_monitor->link();
    // Every call the monitor hears reaches heard(), which hands its datagram to each station.
    connect(m_monitor, &ClassroomMonitor::callHeard, this, &ExerciseRunner::heard);
    for (const SimulatedStationProfile &profile : std::as_const(m_exercise.stations)) {
        auto *s = new SimulatedStation(profile, link, audio, m_environment, this);
        s->setSpeed(m_options.speed);
        s->setImmediate(m_options.immediate);
        connect(s, &SimulatedStation::said, this, &ExerciseRunner::said);
        // Besides being passed on through said, each station's line is recorded as a "station"
        // event under its profile name.
        connect(s, &SimulatedStation::said, this, [this, name = profile.name](const QString &line) {
            recordEvent(QStringLiteral("station"), name, line);
        });
        m_stations << s;
    }
    // A zero seed means none was given, so one is drawn; the loop draws again if the generator
    // itself returns zero. begin() reports the seed that was used, so the same draw can be
    // repeated.
    quint64 seed = m_options.seed;
    while (seed == 0)
        seed = QRandomGenerator::global()->generate64();
    m_variants = VariantDraw(m_exercise, seed);
    // The tick interval bounds how late an inject goes out after its time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ExerciseRunner::tick);
}

ExerciseRunner::~ExerciseRunner()
{
    // stop() does nothing on a runner that is not running, so destroying a stopped runner emits
    // nothing.
    stop();
}

// Builds a one-station exercise for free practice, with no injects added: a coast station with the
// given MMSI that answers the listed call kinds.
Exercise ExerciseRunner::partnerExercise(const QString &mmsi, const QString &position, const QString &spokenReply)
{
    Exercise x;
    x.title = tr("Practice partner");
    SimulatedStationProfile coast;
    coast.name = tr("Coast station");
    coast.mmsi = mmsi;
    coast.answers = {"routine", "position_request", "polling", "test", "distress", "position_report"};
    coast.spokenReply = spokenReply;
    // Checked by the caller; none keeps the default position.
    ExerciseFile::readPosition(position, &coast);
    x.stations << coast;
    return x;
}

void ExerciseRunner::start()
{
    for (const SimulatedStationProfile &profile : std::as_const(m_exercise.stations))
        m_monitor->addSimulated(profile.mmsi);
    // The vessels a variant makes the stations speak for are played too.
    for (const Variant &v : std::as_const(m_exercise.variants))
        if (!v.mmsi.isEmpty())
            m_monitor->addSimulated(v.mmsi);
    m_monitor->recordExam(m_exercise);
    m_running = true;
    m_paused = false;
    // Resetting the state here lets a second start() run from the first inject.
    m_beforePause = 0;
    m_nextInject = 0;
    m_repeats.clear();
    m_retries.clear();
    // Through a classroom server the injects wait for the connection.
    MqttConnection *server = m_monitor->classroomConnection();
    // With no classroom server, or one that is already connected, the run begins at once.
    if (server && server->state() != MqttConnection::State::Connected) {
        emit said(tr("waiting for the classroom server %1").arg(server->serverText()));
        // The connection is kept so that stop() can cut it if the run ends before the server comes
        // up; the lambda also disconnects itself, so a later reconnect does not begin the run
        // again.
        m_waitForServer = connect(server, &MqttConnection::connected, this, [this] {
            disconnect(m_waitForServer);
            begin();
        });
        return;
    }
    begin();
}

void ExerciseRunner::begin()
{
    // begin() can arrive through the connected signal after stop(); this check keeps a stopped run
    // from starting.
    if (!m_running)
        return;
    // The clock starts here and not in start(), so time spent waiting for the server does not
    // count as exercise time.
    m_clock.start();
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    recordEvent(QStringLiteral("start"), m_exercise.path, m_exercise.title, at);
    if (!m_exercise.variants.isEmpty()) {
        // The seed, so that the same exam can be run again; and what it drew.
        const QString seed = QString::number(m_variants.seed());
        const QString drawn = m_variants.describe().join(QStringLiteral("; "));
        recordEvent(QStringLiteral("variants"), seed, drawn, at);
        emit said(tr("variants drawn with seed %1: %2").arg(seed, drawn));
    }
    emit began(at);
    m_timer.start();
    // The immediate tick sends injects due at 0 without waiting for the first timeout.
    tick();
}

void ExerciseRunner::stop()
{
    if (!m_running)
        return;
    // What was still to be tried again is not sent now.
    for (const Retry &r : std::exchange(m_retries, {})) {
        const QString line =
            tr("inject %1 was not sent before the end: the exercise did not run as written").arg(r.copy.id);
        emit said(line);
        recordEvent(QStringLiteral("inject given up"), r.copy.id, line);
        emit injectGivenUp(r.index, line);
    }
    recordEvent(QStringLiteral("stop"), QString(),
                QStringLiteral("after %1 s").arg(double(elapsedMs()) / 1000, 0, 'f', 1));
    // m_running is cleared only after the stop event, because recordEvent drops events once the
    // run is not running.
    m_running = false;
    disconnect(m_waitForServer);
    m_timer.stop();
    emit finished();
}

void ExerciseRunner::pause()
{
    if (!m_running || m_paused)
        return;
    // Pausing freezes the elapsed time at its current value; resume() restarts the clock with this
    // value as the base.
    m_beforePause = elapsedMs();
    m_paused = true;
    recordEvent(QStringLiteral("pause"), QString(), QString());
}

void ExerciseRunner::resume()
{
    if (!m_running || !m_paused)
        return;
    m_paused = false;
    m_clock.start();
    recordEvent(QStringLiteral("resume"), QString(), QString());
}

qint64 ExerciseRunner::elapsedMs() const
{
    if (!m_clock.isValid())
        return 0;
    // Real time is multiplied by the speed: with speed 2, 10000 ms before the pause and 3000 ms on
    // the clock, the result is 10000 + 6000 = 16000.
    return m_paused ? m_beforePause : m_beforePause + qint64(double(m_clock.elapsed()) * m_options.speed);
}

double ExerciseRunner::progress() const
{
    // With no positive duration, progress stays 0 and tick() never stops the run on time.
    if (m_exercise.durationMs <= 0)
        return 0;
    return std::min(1.0, double(elapsedMs()) / double(m_exercise.durationMs));
}

void ExerciseRunner::tick()
{
    if (m_paused)
        return;
    const qint64 now = elapsedMs();
    // Injects are taken in list order, so the loop stops at the first one that is not yet due,
    // even if a later one in the list is.
    while (m_running && m_nextInject < m_exercise.injects.size() && m_exercise.injects[m_nextInject].atMs <= now) {
        const int index = m_nextInject++;
        const Inject &inject = m_exercise.injects[index];
        // A repeated alert repeats whether or not its first sending went
        // out: a repetition is one more chance for it.
        send(index, QString());
        // Repetitions are scheduled only when more than one sending is allowed and an interval is
        // set.
        if (inject.repeatMs > 0 && inject.repeatMax > 1)
            m_repeats.append({index, now + repeatInterval(inject.repeatMs)});
    }
    retry(now);
    for (Repeat &r : m_repeats) {
        if (!m_running || r.nextMs > now)
            continue;
        ++r.sent;
        // Passing repetition as true means a repetition that fails is neither retried nor given
        // up.
        send(r.index,
             tr(" (repeated, %1 of at most %2)")
                 .arg(QString::number(r.sent), QString::number(m_exercise.injects[r.index].repeatMax)),
             true);
        r.nextMs = now + repeatInterval(m_exercise.injects[r.index].repeatMs);
    }
    // A repeat is dropped once its count reaches repeatMax.
    m_repeats.removeIf([this](const Repeat &r) { return r.sent >= m_exercise.injects[r.index].repeatMax; });
    // The run stops only after this tick's sendings, retries and repetitions have been handled.
    if (m_running && m_exercise.durationMs > 0 && now >= m_exercise.durationMs)
        stop();
}

bool ExerciseRunner::send(int index, const QString &note, bool repetition)
{
    const Inject &written = m_exercise.injects[index];
    // Each trainee's own variant goes to their station alone; else the class's to all.
    QList<Inject> copies;
    // When the variant is sent to each trainee, every roster entry gets its own copy, built for
    // that trainee's MMSI.
    if (m_variants.sentToEach(written))
        for (const RosterEntry &t : std::as_const(m_exercise.trainees))
            copies << m_variants.applied(written, t.mmsi);
    else
        copies << m_variants.applied(written);
    // The trainee-station placeholder is replaced by a real MMSI before sending.
    for (Inject &copy : copies)
        if (copy.to == Inject::traineeStation())
            copy.to = traineeMmsi();
    bool sentAny = false;
    for (const Inject &inject : std::as_const(copies))
        sentAny = sendCopy(index, inject, note, 1, repetition) || sentAny;
    return sentAny;
}

bool ExerciseRunner::sendCopy(int index, const Inject &inject, const QString &note, int tries, bool repetition)
{
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    // Sea inject kinds bypass the stations and always count as sent.
    if (Inject::seaKinds().contains(inject.kind)) {
        // The sea is the session's: it changes there, and is published.
        emit seaChange(inject);
        const QString line =
            tr("inject %1: %2 %3%4").arg(inject.id, inject.from.isEmpty() ? inject.to : inject.from, inject.kind, note);
        emit said(line);
        recordEvent(QStringLiteral("inject"), inject.id, line, at);
        emit injectSent(index, true, at);
        return true;
    }
    bool sent = false;
    // The station is chosen by profile name matching inject.from. A failure is logged and the next
    // matching station is tried; the first success ends the loop. With no matching station, sent
    // stays false.
    for (SimulatedStation *s : std::as_const(m_stations)) {
        if (s->profile().name != inject.from)
            continue;
        const Result<> injected = s->inject(inject);
        sent = injected.ok();
        const QString retried = tries > 1 ? tr(" (try %1 of %2)").arg(tries).arg(MaxTries) : QString();
        const QString line = sent ? tr("inject %1: %2 sent %3%4%5%6")
                                        .arg(inject.id, inject.from, inject.kind,
                                             inject.to.isEmpty() ? QString() : tr(" to ") + inject.to, note, retried)
                                  : tr("inject %1 failed: %2%3").arg(inject.id, injected.text(), retried);
        emit said(line);
        recordEvent(sent ? QStringLiteral("inject") : QStringLiteral("inject failed"), inject.id, line, at);
        if (sent)
            break;
    }
    // A repetition that fails waits for the next.
    if (!sent && !repetition && tries < MaxTries) {
        // RetryMs is wall-clock time: because elapsedMs is scaled, at speed 2 the retry is set
        // twice RetryMs of exercise time ahead.
        m_retries.append({index, inject, note, elapsedMs() + qint64(double(RetryMs) * m_options.speed), tries + 1});
    } else if (!sent && !repetition) {
        const QString line = tr("inject %1 was not sent after %2 tries: the exercise does not run as written")
                                 .arg(inject.id)
                                 .arg(MaxTries);
        emit said(line);
        recordEvent(QStringLiteral("inject given up"), inject.id, line, at);
        emit injectGivenUp(index, line);
    }
    // injectSent is emitted for every attempt, failed tries included.
    emit injectSent(index, sent, at);
    return sent;
}

void ExerciseRunner::retry(qint64 now)
{
    QList<Retry> due;
    // Due retries are collected first and sent afterwards, because sendCopy can append new retries
    // to m_retries.
    m_retries.removeIf([&](const Retry &r) {
        if (r.nextMs > now)
            return false;
        due << r;
        return true;
    });
    for (const Retry &r : std::as_const(due))
        if (m_running)
            sendCopy(r.index, r.copy, r.note, r.tries);
}

QString ExerciseRunner::traineeMmsi() const
{
    // With exactly one trainee, that trainee's MMSI is used. With none or several, the MMSI comes
    // from the local station settings, and their notices are discarded.
    if (m_exercise.trainees.size() == 1)
        return m_exercise.trainees.first().mmsi;
    // A trainee alone: the station of this PC's user, as it reads its settings.
    QStringList notices;
    return StationSettings::load(IniFile(m_environment.settingsFolder() + settings_keys::FileName), &notices)
        .stationMmsi.str();
}

qint64 ExerciseRunner::repeatInterval(qint64 repeatMs)
{
    // As a DSC unit repeats its alert: the interval ± an eighth (4 minutes: 3.5 to 4.5).
    const qint64 spread = repeatMs / 8;
    // bounded(2 * spread + 1) yields 0 to 2 * spread, so both ends of the range are included;
    // below 8 ms the spread is 0 and the interval is exact.
    return repeatMs - spread + qint64(QRandomGenerator::global()->bounded(quint32(2 * spread + 1)));
}

bool ExerciseRunner::acknowledges(const RecordedCall &call, const Inject &alert) const
{
    // Only distress acknowledgements count. An alert with no acknowledgedBy list is acknowledged
    // by any of them.
    if (call.kind != QLatin1String("distress_ack"))
        return false;
    if (alert.acknowledgedBy.isEmpty())
        return true;
    // An entry can be "coast", a simulated station's name, a trainee's name or a bare MMSI.
    for (const QString &who : alert.acknowledgedBy) {
        // A coast station's MMSI begins with 00.
        if (who == QLatin1String("coast") && call.from.startsWith(QLatin1String("00")))
            return true;
        if (const SimulatedStationProfile *s = m_exercise.station(who); s && s->mmsi == call.from)
            return true;
        for (const RosterEntry &t : m_exercise.trainees)
            if (t.name == who && t.mmsi == call.from)
                return true;
        if (who == call.from)
            return true;
    }
    return false;
}

void ExerciseRunner::heard(const RecordedCall &call, const QByteArray &datagram)
{
    if (!m_running)
        return;
    // An acknowledgement stops the alert's repetitions.
    m_repeats.removeIf([&](const Repeat &r) {
        const bool stops = acknowledges(call, m_exercise.injects[r.index]);
        if (stops)
            emit said(tr("inject %1: acknowledged by %2, no more repetitions")
                          .arg(m_exercise.injects[r.index].id, call.from));
        return stops;
    });
    // Calls from simulated stations are not echoed here, since each station already reports its
    // own lines through said.
    if (!call.simulated)
        emit said(tr("heard %1 from %2 (%3)%4")
                      .arg(call.kind.isEmpty() ? tr("a call") : call.kind, call.from, call.source,
                           call.to.isEmpty() ? QString() : tr(" to ") + call.to));
    // Every station hears every datagram, simulated ones included.
    for (SimulatedStation *s : std::as_const(m_stations))
        s->hear(datagram);
}

void ExerciseRunner::recordEvent(const QString &kind, const QString &ref, const QString &text, qint64 atMs)
{
    // A negative atMs means now; events are dropped while the run is not running.
    if (m_running)
        m_monitor->recordEvent({atMs < 0 ? QDateTime::currentMSecsSinceEpoch() : atMs, kind, ref, text});
}
