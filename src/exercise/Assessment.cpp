#include "Assessment.h"

#include "ExpectationTracker.h"
#include "core/text/CsvField.h"
#include "core/text/ReadableText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPdfWriter>
#include <QSet>
#include <QTextDocument>

namespace {

QString clock_text(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"));
}

bool is_able(const RecordedCall &c)
{
    return c.kind == QLatin1String("routine_ack") && c.information.trimmed() == QLatin1String("ABLE");
}

// The faults station committed, each with its time and cause.
QList<Assessment::Item> faults_of(const QString &station, const Exercise &exam, double speed,
                                  const QList<RecordedCall> &calls, const QList<RecordedSpurt> &spurts)
{
    QList<Assessment::Item> out;
    auto fault = [&out](const Fault &f, qint64 atMs, const QString &cause) {
        out.append({QStringLiteral("%1@%2").arg(f.kind, clock_text(atMs)), f.text, f.kind, QStringLiteral("fault"),
                    -f.points, 0, -1, QStringLiteral("%1 %2").arg(clock_text(atMs), cause), false, QString()});
    };
    QHash<QString, QStringList> working; // simulated station MMSI → its working channels
    for (const SimulatedStationProfile &s : exam.stations)
        working.insert(s.mmsi, s.workingChannels);
    for (const Fault &f : exam.faults) {
        const QString kind = f.kind;
        if (kind == QLatin1String("voice_on_channel") || kind == QLatin1String("long_on_16")) {
            for (const RecordedSpurt &s : spurts) {
                if (s.talker != station)
                    continue;
                const double seconds = double(s.endMs - s.startMs) * speed / 1000;
                if (kind == QLatin1String("voice_on_channel") && s.channel == f.channel)
                    fault(f, s.startMs,
                          Assessment::tr("talked %1 s on channel %2").arg(readable_decimal(seconds), s.channel));
                else if (kind == QLatin1String("long_on_16") && s.channel == QLatin1String("16")
                         && seconds * 1000 > double(f.limitMs))
                    fault(f, s.startMs, Assessment::tr("talked %1 s on channel 16").arg(readable_decimal(seconds)));
            }
            continue;
        }
        for (const RecordedCall &c : calls) {
            if (kind == QLatin1String("distress_ack_by_ship") && c.from == station
                && c.kind == QLatin1String("distress_ack"))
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
    const bool fault = item.result == QLatin1String("fault");
    item.recorded = fault ? Assessment::tr("fault, %1").arg(item.points)
                          : Assessment::tr("%1, %2 / %3")
                                .arg(Assessment::resultWord(item.result))
                                .arg(item.points)
                                .arg(item.maxPoints);
    item.byInstructor = true;
    item.note = word.note;
    if (fault) {
        item.points = -std::max(0, word.points);
        return;
    }
    item.result = word.result == QLatin1String("met") ? QStringLiteral("met") : QStringLiteral("missed");
    item.points = std::clamp(word.points, 0, item.maxPoints);
    if (item.result == QLatin1String("missed"))
        item.responseSeconds = -1;
}

} // namespace

Assessment Assessment::load(const QString &path)
{
    SessionRecord record;
    record.openToRead(path);
    const Exercise exam = record.exam();
    return of(exam, record.meta(QStringLiteral("started_ms")).toLongLong(),
              std::max(0.001, record.meta(QStringLiteral("speed")).toDouble()), record.calls(), record.spurts(),
              record.events(), record.overrides());
}

QString Assessment::pointsText(const Item &item)
{
    return item.result == QLatin1String("fault") ? QString::number(item.points)
                                                 : QStringLiteral("%1 / %2").arg(item.points).arg(item.maxPoints);
}

QString Assessment::responseText(const Item &item)
{
    return item.responseSeconds < 0 ? QString() : readable_seconds(item.responseSeconds);
}

QString Assessment::noteText(const Item &item)
{
    if (!item.byInstructor)
        return item.note;
    const QString word = tr("(instructor) %1").arg(item.note).trimmed();
    return tr("%1; the record: %2").arg(word, item.recorded);
}

QString Assessment::resultText(const Item &item)
{
    return item.byInstructor ? tr("%1 (instructor)").arg(resultWord(item.result)) : resultWord(item.result);
}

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

Assessment Assessment::of(const Exercise &exam, qint64 startedMs, double speed, const QList<RecordedCall> &calls,
                          const QList<RecordedSpurt> &spurts, const QList<RecordedEvent> &events,
                          const QList<RecordedOverride> &overrides)
{
    Assessment a;
    a.m_title = exam.title;
    a.m_started = startedMs;
    a.m_passMark = exam.passMark;
    // Who is assessed: the roster, or every station heard that the exercise does not play.
    QSet<QString> played;
    for (const SimulatedStationProfile &s : exam.stations)
        played.insert(s.mmsi);
    // Each station's calls and spurts, in the order heard.
    QStringList heard;
    QHash<QString, QList<RecordedCall>> callsBy;
    QHash<QString, QList<RecordedSpurt>> spurtsBy;
    for (const RecordedCall &c : calls) {
        if (c.simulated || c.from.isEmpty() || played.contains(c.from))
            continue;
        if (!callsBy.contains(c.from) && !spurtsBy.contains(c.from))
            heard << c.from;
        callsBy[c.from].append(c);
    }
    for (const RecordedSpurt &s : spurts) {
        if (s.talker.isEmpty() || played.contains(s.talker))
            continue;
        if (!callsBy.contains(s.talker) && !spurtsBy.contains(s.talker))
            heard << s.talker;
        spurtsBy[s.talker].append(s);
    }
    // What the stations the exam plays said to each station.
    QHash<QString, QList<RecordedCall>> callsTo;
    for (const RecordedCall &c : calls)
        if (c.simulated || played.contains(c.from))
            callsTo[c.to].append(c);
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

    ExpectationTracker tracker(exam.expectations, startedMs, speed);
    for (const RecordedEvent &e : events)
        if (e.kind == QLatin1String("inject"))
            tracker.injected(e.ref, e.atMs);
    for (const RecordedCall &c : calls)
        if (!c.simulated && !played.contains(c.from))
            tracker.heard(c);
    for (const RecordedSpurt &s : spurts)
        if (!played.contains(s.talker))
            tracker.talked(s);
    QStringList mmsis;
    for (const RosterEntry &t : std::as_const(roster))
        mmsis << t.mmsi;
    QHash<QString, QList<ExpectationResult>> resultsBy;
    for (const ExpectationResult &r : tracker.results(mmsis))
        resultsBy[r.station].append(r);

    for (const RosterEntry &who : std::as_const(roster)) {
        Trainee t;
        t.mmsi = who.mmsi;
        t.name = who.name;
        for (const ExpectationResult &r : resultsBy.value(who.mmsi)) {
            const int max = r.expectation.points;
            t.items.append({r.expectation.id, r.expectation.text, r.expectation.kind,
                            r.met ? QStringLiteral("met") : QStringLiteral("missed"), r.met ? max : 0, max,
                            r.met ? r.responseSeconds : -1, r.why, false, QString()});
            t.maxPoints += max;
        }
        t.items += faults_of(who.mmsi, exam, speed, callsBy.value(who.mmsi) + callsTo.value(who.mmsi),
                             spurtsBy.value(who.mmsi));
        for (const RecordedOverride &o : overrides)
            if (o.trainee == t.mmsi)
                for (Item &i : t.items)
                    if (i.id == o.item)
                        overrule(i, o);
        for (const Item &i : std::as_const(t.items))
            t.points += i.points;
        t.points = std::max(0, t.points);
        t.passed = 100 * t.points >= a.m_passMark * t.maxPoints;
        a.m_trainees.append(t);
    }
    return a;
}

QString Assessment::csv() const
{
    QStringList lines{QStringLiteral("trainee,name,item,kind,result,points,max_points,response_s,note")};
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
              t.passed ? QStringLiteral("passed") : QStringLiteral("not passed"), QString::number(t.points),
              QString::number(t.maxPoints), QString(), QString()});
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Assessment::html() const
{
    const QString date = readable_date_time(m_started);
    auto esc = [](const QString &t) { return t.toHtmlEscaped(); };
    auto headings = [](const QStringList &names) {
        return QStringLiteral("<tr><th>%1</th></tr>").arg(names.join(QStringLiteral("</th><th>")));
    };
    QString out = QStringLiteral("<html lang=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title></head><body>")
                      .arg(QLocale().bcp47Name(), esc(m_title));
    bool first = true;
    for (const Trainee &t : m_trainees) {
        out += QStringLiteral("<h1 style=\"%1\">%2</h1>")
                   .arg(first ? QString() : QStringLiteral("page-break-before: always"),
                        esc(t.name.isEmpty() ? t.mmsi : tr("%1 (MMSI %2)").arg(t.name, t.mmsi)));
        first = false;
        out += QStringLiteral("<p>%1<br>%2</p>")
                   .arg(esc(m_title), esc(tr("%1, pass mark %2 %").arg(date, QLocale().toString(m_passMark))));
        out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
               + headings({tr("Task or fault"), tr("Result"), tr("Response"), tr("Points"), tr("Note")});
        for (const Item &i : t.items)
            out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                       .arg(esc(i.item), esc(resultText(i)), responseText(i), pointsText(i), esc(noteText(i)));
        out += QStringLiteral("</table><p><b>%1</b></p>")
                   .arg(esc(tr("Total: %1 of %2 points. %3")
                                .arg(QLocale().toString(t.points), QLocale().toString(t.maxPoints),
                                     passedWord(t.passed).toUpper())));
        out += QStringLiteral("<p><br><br>%1 ______________________________ &nbsp; %2 "
                              "______________________________</p>")
                   .arg(esc(tr("Instructor:")), esc(tr("Signature:")));
    }
    out += QStringLiteral("<h1 style=\"page-break-before: always\">%1</h1><p>%2<br>%3</p>")
               .arg(esc(tr("Class summary")), esc(m_title), esc(date));
    out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">")
           + headings({tr("Trainee"), tr("MMSI"), tr("Points"), tr("Result")});
    for (const Trainee &t : m_trainees)
        out += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3 / %4</td><td>%5</td></tr>")
                   .arg(esc(t.name), esc(t.mmsi), QLocale().toString(t.points), QLocale().toString(t.maxPoints),
                        passedWord(t.passed).toUpper());
    out += QStringLiteral("</table>");
    if (!m_unassessed.isEmpty())
        out += QStringLiteral("<p>%1</p>")
                   .arg(esc(tr("Also heard, not on the roster: %1").arg(m_unassessed.join(QStringLiteral(", ")))));
    return out + QStringLiteral("</body></html>");
}

bool Assessment::writePdf(const QString &path, QString *error) const
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("DSC Quillet"));
    QTextDocument document;
    document.setHtml(html());
    document.print(&writer);
    // QPdfWriter says nothing of a file it could not write: look.
    if (QFileInfo(path).size() > 0)
        return true;
    if (error)
        *error = tr("%1 could not be written").arg(path);
    return false;
}
