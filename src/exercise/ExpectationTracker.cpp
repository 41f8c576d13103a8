/*
 * Judges trainee calls and talk spurts against an exercise's expectations. Each expectation's
 * window opens at its inject's first sending, or at the start when it names none, and lasts
 * withinMs of exercise time divided by speed. heard and talked test each call or spurt against
 * every expectation, keep the first meeting per expectation and station in m_judged, and note why
 * a near miss failed. heard also gathers the agreed working channels and alert positions that
 * talked consults later, so calls must come before the spurts that rely on them. judge keeps that
 * order for a whole record, and results turns m_judged into rows.
 */
#include "ExpectationTracker.h"

#include "core/dsc/CallKind.h"

#include "core/log/NatureOfDistress.h"
#include "core/text/ReadableText.h"

#include <algorithm>

// Speed is held at 0.001 or more, so the window division and the response scaling never divide by
// zero or go negative. m_judged starts with one empty map per expectation.
ExpectationTracker::ExpectationTracker(const QList<Expectation> &expectations, qint64 startedMs, double speed)
    : m_expectations(expectations), m_started(startedMs), m_speed(std::max(0.001, speed)), m_judged(expectations.size())
{}

void ExpectationTracker::injected(const QString &injectId, qint64 atMs)
{
    // Only the first sending anchors windows; later sendings of the same inject are ignored.
    if (!m_injected.contains(injectId))
        m_injected.insert(injectId, atMs);
}

bool ExpectationTracker::window(const Expectation &x, qint64 *from, qint64 *until) const
{
    // An expectation tied to an inject not yet sent has no window. For example, withinMs 60000 at
    // speed 2 gives until = from + 30000 ms.
    if (!x.after.isEmpty() && !m_injected.contains(x.after))
        return false;
    *from = x.after.isEmpty() ? m_started : m_injected.value(x.after);
    *until = *from + qint64(double(x.withinMs) / m_speed);
    return true;
}

QString ExpectationTracker::agreedBefore(const QString &station, qint64 atMs) const
{
    QString channel;
    qint64 last = -1;
    // Keeps the latest agreement not after atMs; when two share a time, the later-appended one
    // wins because of >=.
    for (const Agreement &a : m_agreed.value(station))
        if (a.atMs <= atMs && a.atMs >= last) {
            last = a.atMs;
            channel = a.channel;
        }
    return channel;
}

QList<ExpectationResult> ExpectationTracker::heard(const RecordedCall &c)
{
    QList<ExpectationResult> met;
    m_binding.heard(c);
    // A routine exchange agrees a working channel for both its stations;
    // the trainee's is the one of them not played here.
    if (c.kind == QLatin1String("routine_ack") && c.information.trimmed() == QLatin1String("ABLE")
        && !c.channel.isEmpty()) {
        // When a played station acknowledged, the trainee is the one called; otherwise the trainee
        // is the sender.
        const QString trainee = c.simulated ? c.to : c.from;
        if (!trainee.isEmpty())
            m_agreed[trainee].append({c.atMs, c.channel});
    }
    // Agreements above are taken from simulated calls too, but only trainee calls with a sender
    // are judged from here on.
    if (c.simulated || c.from.isEmpty())
        return met;
    // Where the trainee's own distress alert put the vessel, for what it says next.
    if (c.kind == QLatin1String("distress"))
        if (const std::optional<GeoPosition> sent = GeoPosition::fromCall(c.call))
            m_alertPositions[c.from].append({c.atMs, *sent});
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        // position_manual is judged by the position carried against the sea track, not by
        // call_kind::fits. A miss leaves the task open for a later call in the window.
        if (x.kind == QLatin1String("position_manual")) {
            if (!window(x, &from, &until) || c.atMs < from || c.atMs > until
                || !QStringList{"distress", "position_report", "position_reply"}.contains(c.kind))
                continue;
            Judged &judged = m_judged[i][c.from];
            if (judged.responseSeconds < 0 && positionClose(x, c, &judged))
                meet(i, c.from, c.atMs, from, &met);
            continue;
        }
        if (!window(x, &from, &until) || !call_kind::fits(x.kind, c.kind, c.from, c.to) || c.atMs < from
            || c.atMs > until)
            continue;
        if (!x.to.isEmpty() && c.to != x.to)
            continue;
        if (!x.nature.isEmpty() && c.nature.trimmed() != nature_text(x.nature))
            continue;
        Judged &judged = m_judged[i][c.from];
        if (judged.responseSeconds >= 0)
            continue;
        // The right call on another channel does not meet. The first such channel is kept for the
        // proposed-versus-expected reason, and a later call can still meet the task.
        if (!x.channel.isEmpty() && c.channel != x.channel) {
            if (judged.proposed.isEmpty())
                judged.proposed = c.channel;
            continue;
        }
        meet(i, c.from, c.atMs, from, &met);
    }
    return met;
}

QList<ExpectationResult> ExpectationTracker::talked(const RecordedSpurt &s)
{
    QList<ExpectationResult> met;
    if (!m_binding.binds(s))
        return met;
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        const bool relay = x.kind == QLatin1String("relay");
        if ((x.kind != QLatin1String("voice") && !relay) || !window(x, &from, &until) || s.startMs < from
            || s.startMs > until)
            continue;
        // A task on the agreed channel uses the talker's last agreement before the spurt starts;
        // with none, the spurt is skipped.
        const QString channel = x.channel == agreedChannel() ? agreedBefore(s.talker, s.startMs) : x.channel;
        if (channel.isEmpty() || s.channel != channel)
            continue;
        // Long enough as spoken: a person talks at one speed whatever the clock's.
        if (s.endMs - s.startMs < x.minMs)
            continue;
        // A relay the coast station could not make out relays nothing.
        if (relay && s.onSea && s.outOfRange.contains(x.to)) {
            // Only the first out-of-range relay leaves its note.
            Judged &judged = m_judged[i][s.talker];
            if (judged.note.isEmpty())
                judged.note = tr("the relay on channel %1 was out of range of %2").arg(s.channel, x.to);
            continue;
        }
        // saidEnough writes its note even on success, so a met spoken task can show what was
        // recognised.
        if ((!x.says.isEmpty() || x.spokenPositionMinutes >= 0) && !saidEnough(x, s, &m_judged[i][s.talker]))
            continue;
        meet(i, s.talker, s.startMs, from, &met);
    }
    return met;
}

bool ExpectationTracker::saidEnough(const Expectation &x, const RecordedSpurt &s, Judged *judged) const
{
    if (!s.recognised) {
        // Its words may yet come (a station sends them after the release).
        if (judged->note.isEmpty())
            judged->note = tr("nothing was recognised of the talk on channel %1").arg(s.channel);
        return false;
    }
    const SpokenFields &f = s.spoken;
    const QString heard = f.empty() ? tr("nothing of a procedure") : f.summary();
    QStringList missing;
    for (const QString &part : x.says) {
        // Each listed name checks one recognised field. Any other name is taken as a procedure
        // word, found only when it equals f.procedure and f.count is at least 3.
        const bool found = part == QLatin1String("this_is")      ? f.thisIs
                           : part == QLatin1String("name")       ? !f.name.isEmpty()
                           : part == QLatin1String("position")   ? !f.position.isEmpty()
                           : part == QLatin1String("nature")     ? !f.nature.isEmpty()
                           : part == QLatin1String("assistance") ? !f.assistance.isEmpty()
                           : part == QLatin1String("persons")    ? f.persons >= 0
                           : part == QLatin1String("over")       ? f.over
                                                           // a procedure's word, said three times
                                                           : f.procedure == part && f.count >= 3;
        if (!found)
            missing << part;
    }
    if (!missing.isEmpty()) {
        // Every missing part is named, and this note replaces any earlier one for the station.
        judged->note = tr("recognised: %1; not heard: %2").arg(heard, missing.join(QStringLiteral(", ")));
        return false;
    }
    if (x.spokenPositionMinutes >= 0) {
        // The trainee's last alert before the talk ended.
        const QList<std::pair<qint64, GeoPosition>> alerts = m_alertPositions.value(s.talker);
        const std::pair<qint64, GeoPosition> *alert = nullptr;
        // Alerts are kept in arrival order, so the loop ends on the last one at or before the
        // talk's end.
        for (const auto &a : alerts)
            if (a.first <= s.endMs)
                alert = &a;
        const std::optional<GeoPosition> spoken = f.geoPosition();
        if (!alert) {
            judged->note = tr("recognised: %1; no distress alert of %2 before it to compare the position with")
                               .arg(heard, s.talker);
            return false;
        }
        if (!spoken) {
            judged->note = tr("recognised: %1; no position heard").arg(heard);
            return false;
        }
        // A nautical mile is a minute of arc of a great circle.
        const double off = spoken->distanceNm(alert->second);
        // spokenPositionMinutes is compared as nautical miles: 2 means the spoken position must
        // lie within 2 nm of the alert's.
        if (off > x.spokenPositionMinutes) {
            judged->note = tr("recognised: %1; the position is %2′ from the alert's %3")
                               .arg(heard, readable_decimal(off, 1), alert->second.text());
            return false;
        }
    }
    judged->note = tr("recognised: %1").arg(heard);
    return true;
}

void ExpectationTracker::tracked(const RecordedTrackPoint &point)
{
    m_track.add(point);
}

bool ExpectationTracker::positionClose(const Expectation &x, const RecordedCall &c, Judged *judged) const
{
    const std::optional<GeoPosition> sent = GeoPosition::fromCall(c.call);
    // The truth is the track's place of the sender at the moment of the call.
    const std::optional<GeoPosition> truth = m_track.placeAt(c.from, c.atMs);
    if (!sent) {
        if (judged->note.isEmpty())
            judged->note = tr("the %1 carried no position").arg(c.kind);
        return false;
    }
    if (!truth) {
        if (judged->note.isEmpty())
            judged->note = tr("the sea has no place of %1 to compare with").arg(c.from);
        return false;
    }
    const double off = sent->distanceNm(*truth);
    // A position within toleranceNm meets. A position too far off overwrites any note, whereas
    // missing data keeps only the first note.
    if (off <= x.toleranceNm)
        return true;
    judged->note = tr("the %1 carried %2, %3 nm from the vessel's position %4")
                       .arg(c.kind, sent->text(), readable_decimal(off, 1), truth->text());
    return false;
}

bool ExpectationTracker::meet(int i, const QString &station, qint64 atMs, qint64 from, QList<ExpectationResult> *met)
{
    Judged &judged = m_judged[i][station];
    if (judged.responseSeconds >= 0)
        return false;
    // Converts real time back to exercise seconds: 15000 ms after the inject at speed 2 gives 30
    // s.
    judged.responseSeconds = double(atMs - from) * m_speed / 1000;
    met->append({m_expectations[i], station, true, judged.responseSeconds, QString()});
    return true;
}

ExpectationTracker ExpectationTracker::judge(const QList<Expectation> &expectations, qint64 startedMs, double speed,
                                             const QList<RecordedEvent> &events, const QList<RecordedCall> &calls,
                                             const SpurtFeed &spurts, const QSet<QString> &played,
                                             const QList<RecordedTrackPoint> &track)
{
    ExpectationTracker tracker(expectations, startedMs, speed);
    // The track and injects go in first, so positions and windows exist when the calls are judged.
    for (const RecordedTrackPoint &p : track)
        tracker.tracked(p);
    for (const RecordedEvent &e : events)
        if (e.kind == QLatin1String("inject"))
            tracker.injected(e.ref, e.atMs);
    // The calls first: an agreement counts for every talk after it.
    for (RecordedCall c : calls) {
        // A call from a played station counts as simulated even when the record did not mark it,
        // so it only feeds agreements.
        c.simulated = c.simulated || played.contains(c.from);
        tracker.heard(c);
    }
    spurts([&](const RecordedSpurt &s) {
        if (!played.contains(s.talker))
            tracker.talked(s);
    });
    return tracker;
}

QList<ExpectationResult> ExpectationTracker::results(const QStringList &trainees) const
{
    QList<ExpectationResult> out;
    // With no trainees, each expectation still yields one row with an empty station.
    const QStringList stations = trainees.isEmpty() ? QStringList{QString()} : trainees;
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        const bool anchored = window(x, &from, &until);
        for (const QString &station : stations) {
            ExpectationResult r{x, station, false, 0, QString()};
            const Judged judged = m_judged[i].value(station);
            // The reason is chosen in this order: inject never sent, no trainee, met, a recorded
            // note, a wrong-channel proposal, then a default message by kind.
            if (!anchored)
                r.why = tr("inject %1 was never sent").arg(x.after);
            else if (station.isEmpty())
                r.why = tr("no trainee station was heard");
            else if (judged.responseSeconds >= 0) {
                r.met = true;
                r.responseSeconds = judged.responseSeconds;
                // A met spoken task keeps its recognition note as why.
                if (!x.says.isEmpty() || x.spokenPositionMinutes >= 0)
                    r.why = judged.note; // what was recognised
            } else if (!judged.note.isEmpty())
                r.why = judged.note;
            else if (!judged.proposed.isEmpty())
                r.why = tr("proposed %1, expected %2").arg(judged.proposed, x.channel);
            else if (x.kind == QLatin1String("voice") && x.channel == agreedChannel())
                r.why = m_agreed.contains(station) ? tr("no talk on the agreed channel within %1 s")
                                                         .arg(readable_decimal(double(x.withinMs) / 1000))
                                                   : tr("no working channel was agreed");
            else if (x.kind == QLatin1String("relay"))
                r.why = tr("no relay on channel %1 within %2 s")
                            .arg(x.channel, readable_decimal(double(x.withinMs) / 1000));
            else if (x.kind == QLatin1String("position_manual"))
                r.why = tr("no distress alert or position report within %1 s")
                            .arg(readable_decimal(double(x.withinMs) / 1000));
            else if (x.kind == QLatin1String("voice"))
                r.why =
                    tr("no talk on channel %1 within %2 s").arg(x.channel, readable_decimal(double(x.withinMs) / 1000));
            else
                r.why = tr("no %1 within %2 s").arg(x.kind, readable_decimal(double(x.withinMs) / 1000));
            out.append(r);
        }
    }
    return out;
}
