/*
 * Builds an exam's assessment from a session record and renders it as CSV, HTML or PDF. load()
 * opens the record and hands its exam, start, speed, calls, events, overrides, track and a spurt
 * feed to of(). of() decides who is assessed, binds voice spurts to their talkers, lets
 * ExpectationTracker judge the expectations and faults_of() find faults, applies the instructor's
 * overrides, then totals each trainee's points against the pass mark. csv(), html() and pdf() read
 * that result, and pdf() lays html() out on A4. Injects that were not sent make every verdict "not
 * valid".
 */
#include "Assessment.h"

#include "ExpectationTracker.h"
#include "TalkerBinding.h"
#include "core/dsc/CallKind.h"
#include "core/text/CsvField.h"
#include "core/text/ReadableText.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <cmath>
#include <limits>

namespace {

// Points add up without wrapping, however many items a record holds.
int saturated_sum(int a, int b)
{
    // Both operands are widened to 64 bits, so the sum itself cannot overflow before it is clamped
    // back. For example, INT_MAX + 5 gives INT_MAX, and a long run of negative fault points stops
    // at INT_MIN.
    return int(std::clamp<qint64>(qint64(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Local time of day to the second. faults_of() uses it both in a fault's id and in its cause text,
// so two faults of one kind within the same second share an id.
QString clock_text(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"));
}

// Only a routine acknowledgement whose information, once trimmed, is exactly "ABLE" opens the
// call_without_voice check.
bool is_able(const RecordedCall &c)
{
    return c.kind == QLatin1String("routine_ack") && c.information.trimmed() == QLatin1String("ABLE");
}

// The faults station committed, each with its time and cause.
QList<Assessment::Item> faults_of(const QString &station, const Exercise &exam, double speed,
                                  const QList<RecordedCall> &calls, const QList<RecordedSpurt> &spurts)
{
    QList<Assessment::Item> out;
    // Each fault becomes its own item. Its id is "kind@HH:mm:ss", its points are the fault's
    // points negated, its maximum is 0 and its response is -1 (none).
    auto fault = [&out](const Fault &f, qint64 atMs, const QString &cause) {
        out.append({QStringLiteral("%1@%2").arg(f.kind, clock_text(atMs)), f.text, f.kind, QStringLiteral("fault"),
                    -f.points, 0, -1, QStringLiteral("%1 %2").arg(clock_text(atMs), cause), false, QString(), QString(),
                    QString()});
    };
    // A simulated station that lists no working channels gives an empty list here, and the
    // routine_channel_not_working check below then never fires for calls to it.
    QHash<QString, QStringList> working; // simulated station MMSI → its working channels
    for (const SimulatedStationProfile &s : exam.stations)
        working.insert(s.mmsi, s.workingChannels);
    for (const Fault &f : exam.faults) {
        const QString kind = f.kind;
        // Voice faults are found in spurts only and call faults in calls only. A fault kind
        // matching none of the branches adds nothing.
        if (kind == QLatin1String("voice_on_channel") || kind == QLatin1String("long_on_16")) {
            for (const RecordedSpurt &s : spurts) {
                if (s.talker != station)
                    continue;
                // As long as it was spoken, whatever the speed.
                const double seconds = double(s.endMs - s.startMs) / 1000;
                // Every spurt on the named channel is a separate fault. For long_on_16 the limit
                // is compared in ms and is not divided by speed: with limitMs 30000, a 31200 ms
                // spurt on 16 is a fault.
                if (kind == QLatin1String("voice_on_channel") && s.channel == f.channel)
                    fault(f, s.startMs,
                          Assessment::tr("talked %1 s on channel %2").arg(readable_decimal(seconds), s.channel));
                else if (kind == QLatin1String("long_on_16") && s.channel == QLatin1String("16")
                         && seconds * 1000 > double(f.limitMs))
                    fault(f, s.startMs, Assessment::tr("talked %1 s on channel 16").arg(readable_decimal(seconds)));
            }
            // Skips the call loop, which voice fault kinds never match.
            continue;
        }
        // of() passes the station's own calls plus those the played stations sent to it, so the
        // "to == station" checks below see only simulated callers.
        for (const RecordedCall &c : calls) {
            // A station's cancellation of its own false alert is no acknowledgement.
            if (kind == QLatin1String("distress_ack_by_ship") && c.from == station
                && c.kind == QLatin1String("distress_ack") && !call_kind::is_cancellation(c.kind, c.from, c.to))
                fault(f, c.atMs, Assessment::tr("sent a distress acknowledgement by DSC"));
            else if (kind == QLatin1String("routine_channel_not_working") && c.from == station
                     && c.kind == QLatin1String("routine") && working.value(c.to).size() > 0
                     && !working.value(c.to).contains(c.channel))
                fault(f, c.atMs,
                      Assessment::tr("proposed channel %1 to %2, which works on %3")
                          .arg(c.channel, c.to, working.value(c.to).join(QStringLiteral(", "))));
            else if (kind == QLatin1String("call_without_voice") && c.to == station && is_able(c)) {
                // The caller talks on the agreed channel within the time.
                const qint64 until = c.atMs + qint64(double(f.withinMs) / speed);
                bool talked = false;
                for (const RecordedSpurt &s : spurts)
                    talked =
                        talked
                        || (s.talker == station && s.channel == c.channel && s.startMs >= c.atMs && s.startMs <= until);
                // The cause quotes the exam's written window, which is not scaled by the speed.
                if (!talked)
                    fault(f, c.atMs,
                          Assessment::tr("no talk on channel %1 within %2 s of the acknowledgement from %3")
                              .arg(c.channel, readable_decimal(double(f.withinMs) / 1000), c.from));
            }
        }
    }
    return out;
}

// The instructor's word in place of the record's: a task's points stay
// within what it is worth, a fault takes points off or none.
void overrule(Assessment::Item &item, const RecordedOverride &word)
{
    // The record's own judgement is kept before it is overwritten, e.g. "met, 5 / 10" or "fault,
    // -3", so noteText() can show both.
    const bool fault = item.result == QLatin1String("fault");
    item.recorded = fault ? Assessment::tr("fault, %1").arg(item.points)
                          : Assessment::tr("%1, %2 / %3")
                                .arg(Assessment::resultWord(item.result))
                                .arg(item.points)
                                .arg(item.maxPoints);
    item.byInstructor = true;
    item.note = word.note;
    item.by = word.by;
    if (fault) {
        // The instructor's number is taken as the size of the penalty. A value of 2 gives -2, and
        // a negative value gives 0.
        item.points = -std::max(0, word.points);
        return;
    }
    // Any word other than "met" counts as "missed".
    item.result = word.result == QLatin1String("met") ? QStringLiteral("met") : QStringLiteral("missed");
    // With a maximum of 10, a word of 15 gives 10 and -1 gives 0.
    item.points = std::clamp(word.points, 0, item.maxPoints);
    if (item.result == QLatin1String("missed"))
        item.responseSeconds = -1;
}

} // namespace

// The speed is floored at 0.001: a missing or unreadable meta value converts to 0, and faults_of()
// and the tracker divide by it. The spurt feed reads from the record each time it is called, and
// the record outlives of().
Assessment Assessment::load(const QString &path)
{
    SessionRecord record;
    record.openToRead(path);
    const Exercise exam = record.exam();
    return of(
        exam, record.startedMs(), std::max(0.001, record.meta(QStringLiteral("speed")).toDouble()), record.calls(),
        [&record](const auto &take) { record.forEachSpurt(take); }, record.events(), record.overrides(),
        record.track());
}

// A fault shows its signed points alone ("-3"); a task shows "points / max" ("5 / 10").
QString Assessment::pointsText(const Item &item)
{
    return item.result == QLatin1String("fault") ? QString::number(item.points)
                                                 : QStringLiteral("%1 / %2").arg(item.points).arg(item.maxPoints);
}

// Negative means no response time, which shows as an empty cell.
QString Assessment::responseText(const Item &item)
{
    return item.responseSeconds < 0 ? QString() : readable_seconds(item.responseSeconds);
}

// An overruled item shows the instructor's note, with their name if given, followed by what the
// record had judged.
QString Assessment::noteText(const Item &item)
{
    if (!item.byInstructor)
        return item.note;
    const QString word =
        (item.by.isEmpty() ? tr("(instructor) %1").arg(item.note) : tr("(instructor %1) %2").arg(item.by, item.note))
            .trimmed();
    return tr("%1; the record: %2").arg(word, item.recorded);
}

QString Assessment::resultText(const Item &item)
{
    return item.byInstructor ? tr("%1 (instructor)").arg(resultWord(item.result)) : resultWord(item.result);
}

// A result outside the three known words is returned untranslated.
QString Assessment::resultWord(const QString &result)
{
    if (result == QLatin1String("met"))
        return tr("met");
    if (result == QLatin1String("missed"))
        return tr("missed");
    if (result == QLatin1String("fault"))
        return tr("fault");
    return result;
}

QString Assessment::passedWord(bool passed)
{
    return passed ? tr("passed") : tr("not passed");
}

// When valid() is false, the failed injects replace the verdict whatever t.passed says.
QString Assessment::verdictText(const Trainee &t) const
{
    if (valid())
        return passedWord(t.passed);
    return tr("not valid: inject %1 failed").arg(m_notSent.join(QStringLiteral(", ")));
}

QString Assessment::validityText() const
{
    if (valid())
        return QString();
    return tr("The exam did not run as written: inject %1 was not sent, so no verdict stands.")
        .arg(m_notSent.join(QStringLiteral(", ")));
}

// Composes the task, recipient, channel, nature and minimum length, then the window from the
// exam's unscaled withinMs.
QString Assessment::criteriaText(const Expectation &x)
{
    QStringList parts;
    const bool voice = x.kind == QLatin1String("voice");
    if (x.kind == QLatin1String("relay"))
        parts << tr("relay by voice that %1 can make out").arg(x.to);
    else if (x.kind == QLatin1String("position_manual"))
        parts << tr("a distress alert or position report within %1 nm of the vessel's position")
                     .arg(readable_decimal(x.toleranceNm));
    else
        parts << (voice ? tr("talk") : tr("%1 call").arg(x.kind));
    if (!x.to.isEmpty() && x.kind != QLatin1String("relay"))
        parts << tr("to %1").arg(x.to);
    if (x.channel == ExpectationTracker::agreedChannel())
        parts << tr("on the agreed working channel");
    else if (!x.channel.isEmpty())
        parts << tr("on channel %1").arg(x.channel);
    if (!x.nature.isEmpty())
        parts << tr("nature %1").arg(x.nature);
    if (x.minMs > 0)
        parts << tr("at least %1 in one transmission").arg(readable_seconds(double(x.minMs) / 1000));
    // A window as an examiner reads it: "14 min", "2 min 30 s", "45 s".
    const qint64 seconds = x.withinMs / 1000;
    // Whole seconds only, by integer division: 150000 ms gives "2 min 30 s", 840000 gives "14
    // min", and 59999 gives "59 s".
    const QString within =
        seconds < 60        ? tr("%1 s").arg(QLocale().toString(seconds))
        : seconds % 60 == 0 ? tr("%1 min").arg(QLocale().toString(seconds / 60))
                            : tr("%1 min %2 s").arg(QLocale().toString(seconds / 60), QLocale().toString(seconds % 60));
    return tr("%1, within %2")
        .arg(parts.join(u' '),
             x.after.isEmpty() ? tr("%1 of the start").arg(within) : tr("%1 after inject %2").arg(within, x.after));
}

Assessment Assessment::of(const Exercise &exam, qint64 startedMs, double speed, const QList<RecordedCall> &calls,
                          const SpurtFeed &spurts, const QList<RecordedEvent> &events,
                          const QList<RecordedOverride> &overrides, const QList<RecordedTrackPoint> &track)
{
    Assessment a;
    a.m_title = exam.title;
    a.m_started = startedMs;
    a.m_passMark = exam.passMark;
    a.m_speed = speed;
    a.m_centre = exam.centre;
    a.m_examiner = exam.examiner;
    // Computed from the events; a non-empty list makes the whole assessment invalid.
    a.m_notSent = SessionRecord::injectsNotSent(events);
    // Who is assessed: the roster, or every station heard that the exercise does not play.
    QSet<QString> played;
    for (const SimulatedStationProfile &s : exam.stations)
        played.insert(s.mmsi);
    QSet<QString> onRoster;
    for (const RosterEntry &t : exam.trainees)
        onRoster.insert(t.mmsi);
    // Each station's calls and spurts, in the order heard.
    QStringList heard;
    QSet<QString> heardSet;
    QHash<QString, QList<RecordedCall>> callsBy;
    QHash<QString, QList<RecordedSpurt>> spurtsBy;
    // Simulated calls, calls without a sender and calls from played stations are skipped. heard
    // keeps each station in the order of its first call.
    for (const RecordedCall &c : calls) {
        if (c.simulated || c.from.isEmpty() || played.contains(c.from))
            continue;
        if (!heardSet.contains(c.from)) {
            heardSet.insert(c.from);
            heard << c.from;
        }
        callsBy[c.from].append(c);
    }
    // The binding sees every call, simulated ones included, before any spurt is tested against it.
    TalkerBinding binding;
    for (const RecordedCall &c : calls)
        binding.heard(c);
    // The feed is run here and passed again to the tracker below, so it must be able to deliver
    // the spurts more than once. Talkers first heard by voice are appended to heard after those
    // heard by call.
    spurts([&](const RecordedSpurt &s) {
        // Talk counts for its talker only when bound to them: nobody
        // scores, or loses points, by another's packets.
        if (!binding.binds(s) || played.contains(s.talker))
            return;
        if (!heardSet.contains(s.talker)) {
            heardSet.insert(s.talker);
            heard << s.talker;
        }
        // Only the talk of those assessed is kept, for their faults.
        if (onRoster.isEmpty() || onRoster.contains(s.talker))
            spurtsBy[s.talker].append(s);
    });
    // What the stations the exam plays said to each station.
    QHash<QString, QList<RecordedCall>> callsTo;
    // Indexed by recipient, so faults_of() can check a trainee's answers to simulated callers.
    for (const RecordedCall &c : calls)
        if (c.simulated || played.contains(c.from))
            callsTo[c.to].append(c);
    // Without a roster, every heard station is assessed, unnamed. Then m_unassessed can only fill
    // when a roster is given.
    QList<RosterEntry> roster = exam.trainees;
    if (roster.isEmpty())
        for (const QString &mmsi : std::as_const(heard))
            roster.append({QString(), mmsi, {}});
    QSet<QString> assessed;
    for (const RosterEntry &t : std::as_const(roster))
        assessed.insert(t.mmsi);
    for (const QString &mmsi : std::as_const(heard))
        if (!assessed.contains(mmsi))
            a.m_unassessed << mmsi;

    // Judges all expectations at once over the same calls, spurts and track. Results are then
    // taken for the roster's MMSIs only.
    const ExpectationTracker tracker =
        ExpectationTracker::judge(exam.expectations, startedMs, speed, events, calls, spurts, played, track);
    QStringList mmsis;
    for (const RosterEntry &t : std::as_const(roster))
        mmsis << t.mmsi;
    a.m_results = tracker.results(mmsis);
    QHash<QString, QList<ExpectationResult>> resultsBy;
    for (const ExpectationResult &r : std::as_const(a.m_results))
        resultsBy[r.station].append(r);

    for (const RosterEntry &who : std::as_const(roster)) {
        Trainee t;
        t.mmsi = who.mmsi;
        t.name = who.name;
        for (const ExpectationResult &r : resultsBy.value(who.mmsi)) {
            const int max = r.expectation.points;
            t.items.append({r.expectation.id, r.expectation.text, r.expectation.kind,
                            r.met ? QStringLiteral("met") : QStringLiteral("missed"), r.met ? max : 0, max,
                            r.met ? r.responseSeconds : -1, r.why, false, QString(), QString(),
                            criteriaText(r.expectation)});
            // Only tasks add to the maximum; faults carry 0 and take points off instead.
            t.maxPoints = saturated_sum(t.maxPoints, max);
        }
        // Faults are appended after the tasks, so every page lists tasks first.
        t.items += faults_of(who.mmsi, exam, speed, callsBy.value(who.mmsi) + callsTo.value(who.mmsi),
                             spurtsBy.value(who.mmsi));
        // Only recognised spurts are listed. The spoken summary comes first when there is one.
        for (const RecordedSpurt &s : spurtsBy.value(who.mmsi))
            if (s.recognised)
                t.said.append({s.startMs, s.channel, s.endMs - s.startMs,
                               s.spoken.empty() ? s.words : s.spoken.summary() + QStringLiteral(" — ") + s.words});
        // Overrides match by trainee MMSI and item id. A fault's id is "kind@HH:mm:ss", so one
        // override reaches every fault sharing that id.
        for (const RecordedOverride &o : overrides)
            if (o.trainee == t.mmsi)
                for (Item &i : t.items)
                    if (i.id == o.item)
                        overrule(i, o);
        for (const Item &i : std::as_const(t.items))
            t.points = saturated_sum(t.points, i.points);
        // Faults can bring the total down to 0 but not below it.
        t.points = std::max(0, t.points);
        // Integer test in 64 bits: 100 × points ≥ passMark × max. With pass mark 60 and max 40, 24
        // points pass (2400 ≥ 2400) and 23 do not. With max 0, a total of 0 passes.
        t.passed = 100 * qint64(t.points) >= qint64(a.m_passMark) * t.maxPoints;
        a.m_trainees.append(t);
    }
    // The expectations as every page lists them: the instructor's word where given.
    QHash<QString, const Item *> overruled; // trainee MMSI and task id
    // The pointers point into a.m_trainees, which is not changed again before the lookups below.
    for (const Trainee &t : std::as_const(a.m_trainees))
        for (const Item &i : t.items)
            if (i.byInstructor)
                overruled.insert(t.mmsi + u' ' + i.id, &i);
    // The results list shows an overruled task with the instructor's outcome and note, just as the
    // trainee's page does.
    for (ExpectationResult &r : a.m_results)
        if (const Item *i = overruled.value(r.station + u' ' + r.expectation.id)) {
            r.byInstructor = true;
            r.met = i->result == QLatin1String("met");
            r.responseSeconds = i->responseSeconds; // none (-1) when the instructor's word gave none
            r.why = noteText(*i);
        }
    return a;
}

QString Assessment::csv() const
{
    // One row per item, then one TOTAL row per trainee after all the items.
    QStringList lines{QStringLiteral("trainee,name,item,kind,result,points,max_points,response_s,note")};
    // Every field goes through csv_field(): control characters are dropped, formula-like text is
    // kept as text, and fields holding a comma, quote or line end are quoted.
    auto line = [&lines](const QStringList &fields) {
        QStringList escaped;
        for (const QString &f : fields)
            escaped << csv_field(f);
        lines << escaped.join(u',');
    };
    for (const Trainee &t : m_trainees)
        for (const Item &i : t.items)
            line({t.mmsi, t.name, i.item, i.kind, i.result, QString::number(i.points),
                  i.result == QLatin1String("fault") ? QString() : QString::number(i.maxPoints),
                  i.responseSeconds < 0 ? QString() : QString::number(i.responseSeconds, 'f', 1), noteText(i)});
    for (const Trainee &t : m_trainees)
        line({t.mmsi, t.name, QStringLiteral("TOTAL"), QString(),
              !valid()   ? QStringLiteral("not valid")
              : t.passed ? QStringLiteral("passed")
                         : QStringLiteral("not passed"),
              QString::number(t.points), QString::number(t.maxPoints), QString(),
              valid() ? QString() : QStringLiteral("inject %1 failed").arg(m_notSent.join(u' '))});
    // Lines end in CRLF, including after the last row.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Assessment::html() const
{
    const QString date = readable_date_time(m_started);
    auto esc = [](const QString &t) { return t.toHtmlEscaped(); };
    // Widths in percent, so that no column is squeezed into breaking a word.
    auto headings = [](const QList<std::pair<QString, int>> &columns) {
        QString row = QStringLiteral("<tr>");
        for (const auto &[name, width] : columns)
            row += QStringLiteral("<th width=\"%1%\" align=\"left\" style=\"white-space: nowrap\">%2</th>")
                       .arg(width)
                       .arg(name.toHtmlEscaped());
        return row + QStringLiteral("</tr>");
    };
    // Rounded to the nearest whole percent: 23 of 40 is 57.5, shown as 58. A maximum of 0 shows
    // 100.
    auto percent = [](int points, int max) { return max > 0 ? int(std::lround(100.0 * points / max)) : 100; };
    auto signature = [&esc](const QString &who) {
        return QStringLiteral("<tr><td width=\"30%\">%1</td><td width=\"45%\">%2</td><td width=\"25%\">%3</td></tr>")
            .arg(esc(who), esc(tr("Signature: ____________________________")), esc(tr("Date: ____________")));
    };
    // A line to fill in by hand where a name, centre or examiner is missing.
    const QString blank = QStringLiteral("______________________");
    // Only a speed of exactly 1 is called real time; 2 reads "2 × real time (…)".
    const QString speed = m_speed == 1
                              ? tr("real time")
                              : tr("%1 × real time (the exam's times were shortened)").arg(readable_decimal(m_speed));
    // The same warning goes on every trainee's page and on the class summary.
    const QString warning =
        valid() ? QString() : QStringLiteral("<p style=\"color:#b00000\"><b>%1</b></p>").arg(esc(validityText()));
    QString out = QStringLiteral("<html lang=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title></head><body>")
                      .arg(QLocale().bcp47Name(), esc(m_title));
    // Every trainee after the first starts on a new page.
    bool first = true;
    for (const Trainee &t : m_trainees) {
        out += QStringLiteral("<h1 style=\"%1\">%2</h1>")
                   .arg(first ? QString() : QStringLiteral("page-break-before: always"),
                        esc(t.name.isEmpty() ? t.mmsi : tr("%1 (MMSI %2)").arg(t.name, t.mmsi)));
        first = false;
        out += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
        for (const auto &[label, value] :
             {std::pair{tr("Exam:"), m_title}, std::pair{tr("Candidate:"), t.name.isEmpty() ? blank : t.name},
              std::pair{tr("MMSI:"), t.mmsi}, std::pair{tr("Exam centre:"), m_centre.isEmpty() ? blank : m_centre},
              std::pair{tr("Examiner:"), m_examiner.isEmpty() ? blank : m_examiner}, std::pair{tr("Date:"), date},
              std::pair{tr("Run at:"), speed},
              std::pair{tr("Pass mark:"), tr("%1 % of the task points").arg(QLocale().toString(m_passMark))}})
            out += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(esc(label), esc(value));
        out += QStringLiteral("</table>") + warning;
        out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
               + headings({{tr("Task or fault"), 22},
                           {tr("Criteria and window"), 26},
                           {tr("Result"), 12},
                           {tr("Response"), 11},
                           {tr("Points"), 8},
                           {tr("Note"), 21}});
        for (const Item &i : t.items)
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td style=\"white-space: nowrap\">%4</td><td "
                                  "style=\"white-space: nowrap\">%5</td><td>%6</td></tr>")
                       .arg(esc(i.item), esc(i.criteria), esc(resultText(i)), responseText(i), pointsText(i),
                            esc(noteText(i)));
        out += QStringLiteral("</table>");
        if (!t.said.isEmpty()) {
            out += QStringLiteral("<p><b>%1</b></p>")
                       .arg(esc(tr("What was said, recognised automatically (advice for "
                                   "the examiner, not a verdict)")))
                   + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
                   + headings({{tr("Time"), 12}, {tr("Channel"), 10}, {tr("Length"), 10}, {tr("Recognised"), 68}});
            for (const Trainee::Said &said : t.said)
                out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                           .arg(clock_text(said.atMs), esc(said.channel),
                                readable_seconds(double(said.lengthMs) / 1000), esc(said.text));
            out += QStringLiteral("</table>");
        }
        out += QStringLiteral("<p><b>%1</b></p>")
                   .arg(esc(tr("Total: %1 of %2 points (%3 %), pass mark %4 %. %5")
                                .arg(QLocale().toString(t.points), QLocale().toString(t.maxPoints),
                                     QLocale().toString(percent(t.points, t.maxPoints)), QLocale().toString(m_passMark),
                                     verdictText(t).toUpper())));
        out += QStringLiteral("<p><br></p><table cellspacing=\"0\" cellpadding=\"8\" width=\"100%\">")
               + signature(tr("Examiner: %1").arg(m_examiner.isEmpty() ? blank : m_examiner))
               + signature(tr("Candidate: %1").arg(t.name.isEmpty() ? t.mmsi : t.name)) + QStringLiteral("</table>");
    }
    // The summary always starts on a new page. The filter drops entries with no visible character,
    // so an empty centre gives "date — speed" with no stray separator.
    out += QStringLiteral("<h1 style=\"page-break-before: always\">%1</h1><p>%2<br>%3</p>")
               .arg(esc(tr("Class summary")), esc(m_title),
                    esc(QStringList{date, m_centre, speed}
                            .filter(QRegularExpression(QStringLiteral("\\S")))
                            .join(QStringLiteral(" — "))))
           + warning;
    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
           + headings(
               {{tr("Trainee"), 30}, {tr("MMSI"), 18}, {tr("Points"), 14}, {tr("Percent"), 10}, {tr("Result"), 28}});
    for (const Trainee &t : m_trainees)
        out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3 / %4</td><td>%5 %</td><td>%6</td></tr>")
                   .arg(esc(t.name), esc(t.mmsi), QLocale().toString(t.points), QLocale().toString(t.maxPoints),
                        QLocale().toString(percent(t.points, t.maxPoints)), esc(verdictText(t).toUpper()));
    out += QStringLiteral("</table>");
    if (!m_unassessed.isEmpty())
        out += QStringLiteral("<p>%1</p>")
                   .arg(esc(tr("Also heard, not on the roster: %1").arg(m_unassessed.join(QStringLiteral(", ")))));
    // The image name is the resource pdf() adds to the document before it lays the HTML out.
    if (!m_seaChart.isNull())
        out += QStringLiteral("<p><img src=\"quillet-sea-chart\" width=\"640\" alt=\"%1\"></p>")
                   .arg(esc(tr("Chart of the exam's sea")));
    out += QStringLiteral("<p><br></p><table cellspacing=\"0\" cellpadding=\"8\" width=\"100%\">")
           + signature(tr("Examiner: %1").arg(m_examiner.isEmpty() ? blank : m_examiner)) + QStringLiteral("</table>");
    return out + QStringLiteral("</body></html>");
}

QByteArray Assessment::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("DSC Quillet"));
        QTextDocument document;
        // Laid out on the page's own width in points, in a type size a printed
        // form uses, so the columns have room for their words.
        QFont font = document.defaultFont();
        font.setPointSizeF(9);
        document.setDefaultFont(font);
        // The document lays out in pixels of 96 to the inch; the page is in points.
        document.setPageSize(writer.pageLayout().paintRectPoints().size() * (96.0 / 72.0));
        if (!m_seaChart.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quillet-sea-chart")), m_seaChart);
        // The chart resource is added before the HTML is set, so the img tag can find it.
        document.setHtml(html());
        document.print(&writer);
    } // the writer ends the PDF here
    return bytes;
}
