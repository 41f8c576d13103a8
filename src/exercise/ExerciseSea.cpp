/*
 * Keeps the sea of a running exercise. The constructor places each played station and roster
 * trainee that has a position. A one-second timer then moves them by dead reckoning, using the
 * real time passed times the speed, and publishes the world through a WorldChannel on the
 * classroom link. Injects and newly heard stations change the world between ticks and publish at
 * once. The range queries measure each vessel against a sender with the world's range ratio.
 */
#include "ExerciseSea.h"

#include "ExerciseLogging.h"
#include "core/sea/WorldChannel.h"

#include <QDateTime>

namespace {

// Dereferences place.position, so callers must pass only places that have one.
Vessel vessel_at(const QString &mmsi, const QString &name, const SeaPlace &place)
{
    Vessel v;
    v.mmsi = mmsi;
    v.name = name;
    v.position = *place.position;
    v.course = place.course;
    v.speed = place.speed;
    v.antenna = place.antennaM();
    v.lowPower = place.lowPower;
    v.coast = place.coast;
    v.areaNm = place.areaNm;
    return v;
}

} // namespace

ExerciseSea::ExerciseSea(const Exercise &exercise, ClassroomLink &link, double speed, QObject *parent)
    : QObject(parent), m_defaultTrainee(exercise.defaultTrainee), m_channel(std::make_unique<WorldChannel>(link)),
      m_speed(speed)
{
    m_world.range = exercise.range;
    // Played stations enter m_played and m_byName even without a place, so noteStation never adds
    // them as trainees and apply can resolve them by name.
    for (const SimulatedStationProfile &s : exercise.stations) {
        m_played.insert(s.mmsi);
        m_byName.insert(s.name, s.mmsi);
        if (s.sea.position)
            m_world.vessels.append(vessel_at(s.mmsi, s.name, s.sea));
    }
    // A trainee whose MMSI a played station already put on the sea is not added twice.
    for (const RosterEntry &t : exercise.trainees)
        if (t.sea.position && !m_world.find(t.mmsi))
            m_world.vessels.append(vessel_at(t.mmsi, t.name, t.sea));
    m_timer.setInterval(PublishMs);
    // While paused, the elapsed timer is still restarted, so the paused span never moves anything;
    // publishing goes on either way. For example, 1000 ms at speed 4 advances 4 s of dead
    // reckoning.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_paused) {
            m_world.advance(double(m_sinceMove.restart()) / 1000 * m_speed);
            emit changed(m_world);
        } else {
            m_sinceMove.restart();
        }
        publish();
    });
}

ExerciseSea::~ExerciseSea() = default;

void ExerciseSea::start()
{
    m_sinceMove.start();
    m_timer.start();
    emit changed(m_world);
    publish();
}

void ExerciseSea::stop()
{
    m_timer.stop();
}

void ExerciseSea::pause(bool paused)
{
    m_paused = paused;
}

void ExerciseSea::publish()
{
    m_world.atMs = QDateTime::currentMSecsSinceEpoch();
    // Failures are counted, and the 1st, 61st, 121st and so on are logged, about once a minute at
    // one publish a second.
    if (const Result<> sent = m_channel->publish(m_world); !sent) {
        // Said once in a while: the next second tries again.
        if (m_notPublished++ % 60 == 0)
            qCInfo(lcExercise) << "the sea was not published:" << sent.text();
    }
}

void ExerciseSea::apply(const Inject &inject)
{
    // A played station named by from resolves to its MMSI; otherwise to is taken as the MMSI.
    const QString mmsi = inject.from.isEmpty() ? inject.to : m_byName.value(inject.from);
    Vessel *v = m_world.find(mmsi);
    if (!v) {
        // A trainee not on the sea yet: the change puts them there if it can.
        if (!inject.sea.position)
            return;
        // Course, speed, antenna and the rest come from the default trainee's place; only the
        // position comes from the inject.
        SeaPlace place = m_defaultTrainee;
        place.position = inject.sea.position;
        m_world.vessels.append(vessel_at(mmsi, QString(), place));
        v = &m_world.vessels.last();
    }
    if (inject.sea.position)
        v->position = *inject.sea.position;
    if (inject.sea.course)
        v->course = *inject.sea.course;
    if (inject.sea.speed)
        v->speed = *inject.sea.speed;
    if (inject.sea.lowPower)
        v->lowPower = *inject.sea.lowPower;
    if (inject.sea.gps)
        v->gps = *inject.sea.gps;
    emit changed(m_world);
    publish();
}

void ExerciseSea::noteStation(const QString &mmsi)
{
    // Nothing is added for a played station, for one already on the sea, or when the exercise
    // gives no default trainee position.
    if (m_played.contains(mmsi) || m_world.find(mmsi) || !m_defaultTrainee.position)
        return;
    m_world.vessels.append(vessel_at(mmsi, QString(), m_defaultTrainee));
    emit changed(m_world);
    publish();
}

QStringList ExerciseSea::traineesHearing(const QString &senderMmsi) const
{
    QStringList out;
    const Vessel *sender = m_world.find(senderMmsi);
    for (const Vessel &v : m_world.vessels) {
        if (m_played.contains(v.mmsi) || v.mmsi == senderMmsi)
            continue;
        // With no sender on the sea, or no ratio, every non-played vessel counts as hearing.
        const std::optional<double> ratio = sender ? m_world.rangeRatio(*sender, v) : std::nullopt;
        if (!ratio || m_world.range.dscHeard(*ratio))
            out << v.mmsi;
    }
    return out;
}

QStringList ExerciseSea::outOfReach(const QString &senderMmsi, bool voice) const
{
    QStringList out;
    const Vessel *sender = m_world.find(senderMmsi);
    if (!sender)
        return out;
    for (const Vessel &v : m_world.vessels) {
        if (v.mmsi == senderMmsi)
            continue;
        const std::optional<double> ratio = m_world.rangeRatio(*sender, v);
        // No ratio counts as in reach. Played stations are included here, unlike in
        // traineesHearing.
        if (ratio && (voice ? *ratio >= m_world.range.voiceUnreadable : !m_world.range.dscHeard(*ratio)))
            out << v.mmsi;
    }
    return out;
}

bool ExerciseSea::judges(const QString &senderMmsi) const
{
    if (!m_world.find(senderMmsi))
        return false;
    for (const Vessel &v : m_world.vessels)
        if (!m_played.contains(v.mmsi) && v.mmsi != senderMmsi)
            return true;
    return false;
}
