/*
 * Reads one session record into a debrief and gives it as plain text, CSV, HTML with a timeline,
 * and a sea chart as SVG or image. load() reads the calls, events, track and exam, and the spurts
 * unless they are to be read again; it derives the trainees, scores a scored exam, and the result
 * rows. Spurts are always walked through eachSpurt(), which either loops over memory or reopens
 * the file each time. The CSV and HTML writers hand pieces to a callback, csv() and html() just
 * join them; seaFigure() computes the chart's geometry for both seaSvg() and seaImage().
 */
#include "Debrief.h"
#include "SeaTrack.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "ExpectationTracker.h"
#include "TalkerBinding.h"
#include "core/text/CsvField.h"
#include "core/text/DecimalText.h"
#include "core/text/ReadableText.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

QString clock_text(qint64 ms)
{
    // Local time, to the millisecond.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz"));
}

// The log's "-" says "nothing here": in a spreadsheet an empty cell does.
QString log_csv_field(const QString &text)
{
    // " - " gives an empty cell; any other text goes through csv_field.
    return text.trimmed() == QLatin1String("-") ? QString() : csv_field(text);
}

QString html_text(const QString &text)
{
    // Escaped first; then every character below 0x20 except the newline, tab included, becomes
    // U+FFFD, the replacement character.
    QString out = text.toHtmlEscaped();
    // Control characters are shown, not passed on.
    for (QChar &c : out)
        if (c.unicode() < 0x20 && c != u'\n')
            c = QChar(0xfffd);
    return out;
}

// Numbers go in as text, all in one arg() call: a second call would also
// replace placeholders that recorded texts happen to hold.
QString number(qint64 v)
{
    return QString::number(v);
}

// Without a language the text keeps the ISO form it always had.
QString started_text(qint64 ms)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
    // The C locale keeps the ISO date; any other locale gets its long format.
    return QLocale().language() == QLocale::C ? at.toString(Qt::ISODate) : QLocale().toString(at, QLocale::LongFormat);
}

QString headings(const QStringList &names)
{
    QStringList cells;
    for (const QString &n : names)
        cells << html_text(n);
    // Names are escaped, then joined: {"A", "B"} gives "<tr><th>A</th><th>B</th></tr>".
    return QStringLiteral("<tr><th>%1</th></tr>\n").arg(cells.join(QStringLiteral("</th><th>")));
}

QString position(const RecordedCall &c)
{
    // "-" is the log's blank: a call that carries no position has none.
    auto blank = [](const QString &t) { return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("-"); };
    // Empty only when both halves are blank; one blank half is still shown with the other.
    return blank(c.latitude) && blank(c.longitude) ? QString() : QStringLiteral("%1 %2").arg(c.latitude, c.longitude);
}

} // namespace

Debrief Debrief::load(const QString &path, Spurts spurts)
{
    SessionRecord record;
    record.openToRead(path);
    Debrief d;
    d.m_path = path;
    // With ReadAgain the spurts are not kept; eachSpurt() reads the file each time instead.
    d.m_readAgain = spurts == Spurts::ReadAgain;
    d.m_notice = record.notice();
    d.m_title = record.meta(QStringLiteral("title"));
    d.m_started = record.startedMs();
    d.m_speed = std::max(0.001, record.meta(QStringLiteral("speed")).toDouble());
    d.m_calls = record.calls();
    if (!d.m_readAgain)
        d.m_spurts = record.spurts();
    const Exercise exam = record.exam();
    QSet<QString> played;
    for (const SimulatedStationProfile &s : exam.stations)
        played.insert(s.mmsi);
    // The trainees: every station heard, by call or by voice, that is not played here.
    QSet<QString> seen;
    // Trainees keep the order first heard, calls before spurts, each once; played stations and
    // empty names are left out.
    auto heard = [&](const QString &who) {
        if (!who.isEmpty() && !played.contains(who) && !seen.contains(who)) {
            seen.insert(who);
            d.m_trainees << who;
        }
    };
    for (const RecordedCall &c : std::as_const(d.m_calls))
        if (!c.simulated)
            heard(c.from);
    // One pass over the spurts counts them, notes whether any was recognised, and adds their
    // talkers.
    d.eachSpurt([&](const RecordedSpurt &s) {
        ++d.m_spurtCount;
        d.m_recognised = d.m_recognised || s.recognised;
        heard(s.talker);
    });
    // The judging reads spurts through eachSpurt(), so they too are read again when the debrief
    // does not hold them.
    const SpurtFeed feed = [&d](const auto &take) { d.eachSpurt(take); };
    const QList<RecordedEvent> events = record.events();
    d.m_notSent = SessionRecord::injectsNotSent(events);
    // Refused talk is kept as notes for the text and HTML.
    for (const RecordedEvent &e : events)
        if (e.kind == QLatin1String("talk refused"))
            d.m_talkRefused.append(e.text);
    // An exam is scored when it has faults or an expectation worth points.
    const bool scored = !exam.faults.isEmpty()
                        || std::any_of(exam.expectations.cbegin(), exam.expectations.cend(),
                                       [](const Expectation &e) { return e.points > 0; });
    const QList<RecordedTrackPoint> track = record.track();
    d.m_track = track;
    d.m_seaStations = record.seaStations();
    // A sea record has a track or a call heard on the sea; it adds the reach column to the CSV and
    // tables.
    d.m_onSea = !track.isEmpty()
                || std::any_of(d.m_calls.cbegin(), d.m_calls.cend(), [](const RecordedCall &c) { return c.onSea; });
    // With scores their results are the rows; without, the tracker judges afresh, with the played
    // stations as the simulated ones, one row per trainee.
    if (scored)
        d.m_scores = Assessment::of(exam, d.m_started, d.m_speed, d.m_calls, feed, events, record.overrides(), track);
    // One judgement for the expectations and the scores: an exam's rows are
    // its trainees', with the instructor's word where it was given.
    d.m_results = d.m_scores ? d.m_scores->results()
                             : ExpectationTracker::judge(exam.expectations, d.m_started, d.m_speed, events, d.m_calls,
                                                         feed, played, track)
                                   .results(d.m_trainees);
    return d;
}

QString Debrief::validityText() const
{
    if (m_notSent.isEmpty())
        return QString();
    // Several injects are joined: "inject a, b was not sent".
    return tr("The exercise did not run as written: inject %1 was not sent.").arg(m_notSent.join(QStringLiteral(", ")));
}

QString Debrief::resultText(const Result &r)
{
    const QString result = r.met ? QStringLiteral("met") : QStringLiteral("missed");
    return r.byInstructor ? tr("%1 (instructor)").arg(Assessment::resultWord(result)) : Assessment::resultWord(result);
}

QString Debrief::responseText(const Result &r)
{
    if (r.byInstructor)
        return r.why;
    // Met with a reason: the response time, then what was recognised.
    if (r.met && !r.why.isEmpty()) // a spoken task: what was recognised
        return tr("%1, %2").arg(readable_seconds(r.responseSeconds), r.why);
    // A missed expectation shows only why.
    return r.met ? readable_seconds(r.responseSeconds) : r.why;
}

QString Debrief::saidText(const RecordedSpurt &s)
{
    if (!s.recognised)
        return QString();
    // The spoken summary is preferred, then the raw words, then "no words".
    return tr("recognised automatically: %1")
        .arg(s.spoken.empty() ? (s.words.isEmpty() ? tr("no words") : s.words) : s.spoken.summary());
}

QString Debrief::reachText(const QStringList &outOfRange)
{
    return outOfRange.isEmpty() ? QString() : tr("out of range of %1").arg(outOfRange.join(QStringLiteral(", ")));
}

QString Debrief::withReach(const QString &text, const QStringList &outOfRange)
{
    return outOfRange.isEmpty() ? text : text + QStringLiteral(", ") + reachText(outOfRange);
}

Debrief::SeaFigure Debrief::seaFigure() const
{
    SeaFigure f;
    // No track, no chart: an empty size tells seaSvg() and seaImage() to give nothing.
    if (m_track.isEmpty())
        return f;
    // Mercator y in radians; latitude clamped to ±85 so it stays finite near the poles.
    auto mercator = [](double lat) { return std::log(std::tan(M_PI / 4 + std::clamp(lat, -85.0, 85.0) * M_PI / 360)); };
    double west = 180, east = -180, south = 90, north = -90;
    for (const RecordedTrackPoint &p : m_track) {
        west = std::min(west, p.position.longitude);
        east = std::max(east, p.position.longitude);
        south = std::min(south, p.position.latitude);
        north = std::max(north, p.position.latitude);
    }
    // Margins are a fifth of the extent, at least 10 minutes of arc: a 0.5° span gets 0.1, raised
    // to about 0.167.
    const double marginLat = std::max((north - south) / 5, 10.0 / 60);
    const double marginLon = std::max((east - west) / 5, 10.0 / 60);
    west -= marginLon;
    east += marginLon;
    south -= marginLat;
    north += marginLat;
    // A page-shaped chart (8 by 5): the narrower way widened about the middle.
    const double tall = (mercator(north) - mercator(south)) * 180 / M_PI;
    // The chart is made 1.6 times as wide as tall. With tall 2 and width 1, width is too narrow,
    // so west and east become the middle ∓1.6.
    if ((east - west) < 1.6 * tall) {
        const double middle = (east + west) / 2;
        west = middle - 0.8 * tall;
        east = middle + 0.8 * tall;
    } else {
        // Too wide instead: latitude grows by half the shortfall, scaled by the cosine of the
        // middle latitude.
        const double grow = ((east - west) / 1.6 - tall) / 2 * std::cos((north + south) / 2 * M_PI / 180);
        south -= grow;
        north += grow;
    }
    const double width = 800;
    const double xScale = width / (east - west);
    const double yTop = mercator(north), yBottom = mercator(south);
    // Height follows the Mercator span at the x scale, clamped between 200 and 1200 pixels.
    const double height = std::clamp((yTop - yBottom) * 180 / M_PI * xScale, 200.0, 1200.0);
    f.size = QSizeF(width, height);
    auto at = [&](const GeoPosition &p) {
        // x counts from west; y counts down from north, as a fraction of the Mercator span times
        // the height.
        return QPointF((p.longitude - west) * xScale, (yTop - mercator(p.latitude)) / (yTop - yBottom) * height);
    };

    // Land: the finest coastline that covers the area; lakes are rings inside
    // land, so the drawing fills even-odd.
    const QRectF area(QPointF(west, south), QPointF(east, north));
    // Only the first coastline whose region holds the whole area is drawn; the break ends the loop
    // after it.
    for (const Coastline &c : m_coastlines) {
        if (!c.region().contains(area))
            continue;
        for (const Coastline::Ring &ring : c.rings()) {
            QRectF bounds;
            for (const QPointF &p : ring.points)
                bounds = bounds.isNull() ? QRectF(p, QSizeF(1e-9, 1e-9)) : bounds.united(QRectF(p, QSizeF(1e-9, 1e-9)));
            // Rings wholly off the area are skipped.
            if (!bounds.intersects(area))
                continue;
            QPolygonF polygon;
            for (const QPointF &p : ring.points) {
                // Ring points hold longitude as x and latitude as y.
                const QPointF here = at(GeoPosition{p.y(), p.x()});
                // A point within 1.5 pixels of the last kept one, measured as |dx|+|dy|, is
                // dropped: 1.0 plus 0.4 is.
                if (polygon.isEmpty()
                    || std::abs(here.x() - polygon.last().x()) + std::abs(here.y() - polygon.last().y()) >= 1.5)
                    polygon << here;
            }
            // A ring thinned to two points or fewer is not land.
            if (polygon.size() > 2)
                f.land << polygon;
        }
        break;
    }
    // Tracks, and each station where it was last.
    const SeaTrack track(m_track);
    for (const QString &mmsi : track.stations()) {
        QPolygonF line;
        for (const RecordedTrackPoint &p : track.of(mmsi))
            line << at(p.position);
        f.tracks << line;
    }
    // Each call on the sea: from the sender's place then to every other station's.
    for (const RecordedCall &c : m_calls) {
        // A call off the sea, or from a station with no place at its time, draws no line.
        if (!c.onSea)
            continue;
        const std::optional<GeoPosition> from = track.placeAt(c.from, c.atMs);
        if (!from)
            continue;
        for (const QString &mmsi : track.stations()) {
            if (mmsi == c.from)
                continue;
            const std::optional<GeoPosition> to = track.placeAt(mmsi, c.atMs);
            if (!to)
                continue;
            // A line is reached unless that station is in the call's out-of-range list; its title
            // then names only that station.
            const bool reached = !c.outOfRange.contains(mmsi);
            f.calls << SeaFigure::Call{QLineF(at(*from), at(*to)), reached,
                                       withReach(tr("%1 %2 from %3").arg(clock_text(c.atMs), c.kind, c.from),
                                                 reached ? QStringList() : QStringList{mmsi})};
        }
    }
    // A station with no stored vessel gets a default one: not a coast station, shown by its MMSI.
    QHash<QString, Vessel> kinds;
    for (const Vessel &v : m_seaStations)
        kinds.insert(v.mmsi, v);
    for (const QString &mmsi : track.stations()) {
        const Vessel kind = kinds.value(mmsi);
        // Each station is marked where its track ends.
        f.stations << SeaFigure::Station{at(track.of(mmsi).last().position), kind.coast,
                                         kind.name.isEmpty() ? mmsi : kind.name};
    }
    return f;
}

QString Debrief::seaSvg() const
{
    const SeaFigure f = seaFigure();
    if (f.size.isEmpty())
        return QString();
    // Coordinates are written to one decimal.
    auto xy = [](const QPointF &p) { return QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1); };
    // The clip path keeps lines and labels inside the chart.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">\n"
                                 "<defs><clipPath id=\"sea\"><rect width=\"%1\" height=\"%2\"/></clipPath></defs>\n"
                                 "<rect width=\"%1\" height=\"%2\" fill=\"#d6e8f2\"/>\n<g clip-path=\"url(#sea)\">\n")
                      .arg(f.size.width(), 0, 'f', 0)
                      .arg(f.size.height(), 0, 'f', 0)
                      .arg(html_text(tr("Chart of the exercise's sea")));
    QString d;
    for (const QPolygonF &ring : f.land) {
        QStringList points;
        for (const QPointF &p : ring)
            points << xy(p);
        // Every ring goes into one path so even-odd filling makes the lakes holes.
        d += u'M' + points.join(QStringLiteral(" L")) + u'Z';
    }
    if (!d.isEmpty())
        svg += QStringLiteral("<path d=\"%1\" fill=\"#e8dcb8\" stroke=\"#8a7a55\" stroke-width=\"0.8\" "
                              "fill-rule=\"evenodd\"/>\n")
                   .arg(d);
    for (const QPolygonF &track : f.tracks) {
        QStringList points;
        for (const QPointF &p : track)
            points << xy(p);
        svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"#557\" stroke-opacity=\"0.6\"/>\n")
                   .arg(points.join(u' '));
    }
    for (const SeaFigure::Call &c : f.calls)
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                              "stroke-width=\"1\"%6><title>%7</title></line>\n")
                   .arg(c.line.x1(), 0, 'f', 1)
                   .arg(c.line.y1(), 0, 'f', 1)
                   .arg(c.line.x2(), 0, 'f', 1)
                   .arg(c.line.y2(), 0, 'f', 1)
                   .arg(c.reached ? QStringLiteral("#e08000") : QStringLiteral("#999"),
                        c.reached ? QString() : QStringLiteral(" stroke-dasharray=\"4 3\""), html_text(c.title));
    for (const SeaFigure::Station &s : f.stations) {
        // Coast stations are squares centred on their place, others circles; the label sits 8
        // right and 6 up.
        svg += s.coast ? QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"10\" height=\"10\" fill=\"#207030\"/>")
                             .arg(s.at.x() - 5, 0, 'f', 1)
                             .arg(s.at.y() - 5, 0, 'f', 1)
                       : QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"5\" fill=\"#2050c0\"/>")
                             .arg(s.at.x(), 0, 'f', 1)
                             .arg(s.at.y(), 0, 'f', 1);
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"11\">%3</text>\n")
                   .arg(s.at.x() + 8, 0, 'f', 1)
                   .arg(s.at.y() - 6, 0, 'f', 1)
                   .arg(html_text(s.name));
    }
    return svg + QStringLiteral("</g></svg>\n");
}

QImage Debrief::seaImage(double scale) const
{
    const SeaFigure f = seaFigure();
    if (f.size.isEmpty())
        return QImage();
    // The image is scale times the figure's size; the painter is scaled so the figure's
    // coordinates stay as they are.
    QImage image((f.size * scale).toSize(), QImage::Format_RGB32);
    image.fill(QColor(0xd6, 0xe8, 0xf2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath land;
    // Odd-even, as the SVG, so lakes stay open.
    land.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &ring : f.land)
        land.addPolygon(ring);
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x55), 0.8));
    p.setBrush(QColor(0xe8, 0xdc, 0xb8));
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    // Tracks half transparent, alpha 150 of 255.
    p.setPen(QPen(QColor(0x55, 0x55, 0x77, 150), 1));
    for (const QPolygonF &track : f.tracks)
        p.drawPolyline(track);
    for (const SeaFigure::Call &c : f.calls) {
        // Unreached calls are grey and dashed, as in the SVG.
        p.setPen(c.reached ? QPen(QColor(0xe0, 0x80, 0x00), 1) : QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DashLine));
        p.drawLine(c.line);
    }
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (const SeaFigure::Station &s : f.stations) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.coast ? QColor(0x20, 0x70, 0x30) : QColor(0x20, 0x50, 0xc0));
        if (s.coast)
            p.drawRect(QRectF(s.at - QPointF(5, 5), QSizeF(10, 10)));
        else
            p.drawEllipse(s.at, 5, 5);
        p.setPen(Qt::black);
        p.drawText(s.at + QPointF(8, -6), s.name);
    }
    return image;
}

QString Debrief::text() const
{
    QStringList out;
    out << tr("Debrief: %1 (started %2)").arg(m_title, started_text(m_started));
    if (!m_notice.isEmpty())
        out << tr("Note: %1").arg(m_notice);
    for (const QString &refused : m_talkRefused)
        out << tr("Note: %1").arg(refused);
    if (!m_notSent.isEmpty())
        out << validityText();
    out << tr("%1, %2, trainee stations: %3")
               .arg(tr("%Ln call(s)", nullptr, int(m_calls.size())),
                    tr("%Ln talk spurt(s)", nullptr, int(m_spurtCount)),
                    m_trainees.isEmpty() ? tr("none") : m_trainees.join(QStringLiteral(", ")));
    // The two words padded alike, so the texts line up in a terminal.
    const QString met = tr("MET"), missed = tr("MISSED");
    // Both words are padded to the longer: with "MISSED", "MET" becomes "MET" plus three spaces.
    const int width = int(std::max(met.size(), missed.size()));
    for (const Result &r : m_results)
        out << QStringLiteral("  %1 %2 %3: %4")
                   .arg((r.met ? met : missed).leftJustified(width),
                        r.station.isEmpty() ? QStringLiteral("-") : r.station, r.expectation.text, responseText(r));
    return out.join(u'\n') + u'\n';
}

QString Debrief::csv() const
{
    QString all;
    writeCsv([&all](const QString &piece) { all += piece; });
    return all;
}

void Debrief::writeCsv(const std::function<void(const QString &)> &out) const
{
    // A record of a sea has one column more: who each call and talk missed.
    out(QStringLiteral("type,time,source,from,to,format,category,information,nature,position,channel,end,"
                       "talker,expectation,station,result,response_s%1\r\n")
            .arg(m_onSea ? QStringLiteral(",out_of_range") : QString()));
    // Each row has 18 fields; the last, out_of_range, is dropped when the record has no sea, so
    // rows match the header.
    auto line = [this, &out](const QStringList &fields) {
        QStringList escaped;
        for (qsizetype i = 0; i < fields.size() - (m_onSea ? 0 : 1); ++i)
            escaped << log_csv_field(fields[i]);
        out(escaped.join(u',') + QStringLiteral("\r\n"));
    };
    for (const RecordedCall &c : m_calls)
        line({QStringLiteral("call"), clock_text(c.atMs), c.source, c.from, c.to, c.format, c.category, c.information,
              c.nature, position(c), c.channel, QString(), QString(), QString(), QString(), QString(), QString(),
              c.outOfRange.join(u' ')});
    eachSpurt([&line](const RecordedSpurt &s) {
        // A talk row puts the talker under both from and talker, and its end time under end.
        line({QStringLiteral("talk"), clock_text(s.startMs), s.source, s.talker, QString(), QString(), QString(),
              QString(), QString(), QString(), s.channel, clock_text(s.endMs), s.talker, QString(), QString(),
              QString(), QString(), s.outOfRange.join(u' ')});
    });
    // The response goes in only for a met result with a time of zero or more, to one decimal.
    for (const Result &r : m_results)
        line({QStringLiteral("expectation"), QString(), QString(), QString(), r.expectation.to, QString(), QString(),
              QString(), QString(), QString(), r.expectation.channel, QString(), QString(), r.expectation.text,
              r.station, r.met ? QStringLiteral("met") : QStringLiteral("missed"),
              r.met && r.responseSeconds >= 0 ? QString::number(r.responseSeconds, 'f', 1) : QString(), QString()});
}

void Debrief::writeHtml(const std::function<void(const QString &)> &out) const
{
    // Lanes: every station heard, trainees first, then the talkers of spurts.
    QStringList lanes;
    QHash<QString, int> laneOf;
    // Lanes are unique and keep first-added order; empty names get none.
    auto addLane = [&](const QString &who) {
        if (!who.isEmpty() && !laneOf.contains(who)) {
            laneOf.insert(who, int(lanes.size()));
            lanes << who;
        }
    };
    auto talkerLane = [](const RecordedSpurt &s) {
        // Spurts with no talker share one lane.
        return s.talker.isEmpty() ? Debrief::tr("unknown talker") : s.talker;
    };
    for (const QString &t : m_trainees)
        addLane(t);
    for (const RecordedCall &c : m_calls)
        addLane(c.from);
    // The end is at least a second after the start; calls can pull the start earlier, spurts only
    // push the end later.
    qint64 first = m_started, last = m_started + 1000;
    for (const RecordedCall &c : m_calls) {
        first = std::min(first, c.atMs);
        last = std::max(last, c.atMs);
    }
    eachSpurt([&](const RecordedSpurt &s) {
        addLane(talkerLane(s));
        last = std::max(last, s.endMs);
    });
    const int left = 160, width = 900, laneHeight = 28, top = 20;
    // Pixels per millisecond over 900 pixels; the span is at least 1 ms.
    const double scale = double(width) / double(std::max<qint64>(1, last - first));
    const qint64 laneCount = lanes.size();
    auto x = [&](qint64 ms) { return left + double(ms - first) * scale; };
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" role=\"img\" "
                       "aria-label=\"%3\">")
            .arg(number(left + width + 20), number(top + laneHeight * laneCount + 30), html_text(tr("Timeline")));
    for (int i = 0; i < lanes.size(); ++i) {
        const int y = top + i * laneHeight;
        svg += QStringLiteral("<text x=\"4\" y=\"%1\" font-size=\"12\">%2</text>"
                              "<line x1=\"%3\" y1=\"%4\" x2=\"%5\" y2=\"%4\" stroke=\"#ccc\"/>")
                   .arg(number(y + 16), html_text(lanes[i]), number(left), number(y + 12), number(left + width));
    }
    auto rect = [&](const RecordedSpurt &s) {
        const int lane = laneOf.value(talkerLane(s));
        // A spurt is at least 2 pixels wide so a short one still shows.
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"10\" fill=\"#3a7\"><title>%4</title>"
                              "</rect>")
            .arg(decimal_text(x(s.startMs)), number(top + lane * laneHeight + 7),
                 decimal_text(std::max(2.0, double(s.endMs - s.startMs) * scale)),
                 html_text(
                     withReach(
                         tr("talk on channel %1, %2 to %3").arg(s.channel, clock_text(s.startMs), clock_text(s.endMs)),
                         s.outOfRange)
                     + (s.recognised ? u'\n' + saidText(s) : QString())));
    };
    // Call circles are written after the spurt rectangles, so they draw on top.
    QString svgEnd;
    for (const RecordedCall &c : m_calls) {
        const int lane = laneOf.value(c.from, -1);
        // A call from an empty sender has no lane and is not drawn.
        if (lane < 0)
            continue;
        // Calls whose kind begins with "distress" are drawn in a different colour.
        const bool distress = c.kind.startsWith(QLatin1String("distress"));
        svgEnd +=
            QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"5\" fill=\"%3\"><title>%4</title></circle>")
                .arg(decimal_text(x(c.atMs)), number(top + lane * laneHeight + 12),
                     distress ? QStringLiteral("#d22") : QStringLiteral("#247"),
                     html_text(withReach(
                         tr("%1 %2 to %3").arg(clock_text(c.atMs), c.kind.isEmpty() ? c.information : c.kind, c.to),
                         c.outOfRange)));
    }
    svgEnd +=
        QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"11\">%3</text><text x=\"%4\" y=\"%2\" font-size=\"11\" "
                       "text-anchor=\"end\">%5</text></svg>")
            .arg(number(left), number(top + laneHeight * laneCount + 20), clock_text(first), number(left + width),
                 clock_text(last));

    QString calls;
    for (const RecordedCall &c : m_calls)
        calls += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>"
                                "<td>%8</td><td>%9</td><td>%10</td>%11</tr>\n")
                     .arg(clock_text(c.atMs), html_text(c.source), html_text(c.from), html_text(c.to),
                          html_text(c.format), html_text(c.category), html_text(c.information), html_text(c.nature),
                          html_text(position(c)), html_text(c.channel),
                          m_onSea ? QStringLiteral("<td>%1</td>").arg(html_text(reachText(c.outOfRange))) : QString());
    // Where each spurt came from, and whether it counts for the talker it
    // names: talk under another's name is shown, never scored.
    TalkerBinding binding;
    // The binding learns from every call before any spurt is judged by it.
    for (const RecordedCall &c : m_calls)
        binding.heard(c);
    auto talkRow = [this, &binding](const RecordedSpurt &s) {
        const QString talker = s.talker.isEmpty() ? tr("unknown") : s.talker;
        // A spurt that does not bind is marked missed and labelled as counting for nobody.
        return QStringLiteral("<tr%1><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>%7%8</tr>\n")
            .arg(binding.binds(s) ? QString() : QStringLiteral(" class=\"missed\""), html_text(s.channel),
                 clock_text(s.startMs), clock_text(s.endMs),
                 html_text(binding.binds(s) ? talker : tr("%1 (not bound: counts for nobody)").arg(talker)),
                 html_text(s.source),
                 m_onSea ? QStringLiteral("<td>%1</td>").arg(html_text(reachText(s.outOfRange))) : QString(),
                 m_recognised ? QStringLiteral("<td>%1<br><small>%2</small></td>")
                                    .arg(html_text(s.recognised ? saidText(s) : QString()), html_text(s.words))
                              : QString());
    };
    QString results;
    for (const Result &r : m_results)
        results += QStringLiteral("<tr class=\"%1\"><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                       .arg(r.met ? QStringLiteral("met") : QStringLiteral("missed"), html_text(r.expectation.text),
                            html_text(r.station.isEmpty() ? QStringLiteral("-") : r.station), html_text(resultText(r)),
                            html_text(responseText(r)));
    // An exam's scores, as the scores file and the PDF give them.
    QString scores;
    // Scores come only with a scored exam: a summary table, then one table per trainee.
    if (m_scores) {
        scores = QStringLiteral("<h2>%1</h2>\n<table>")
                     .arg(html_text(tr("Scores (pass mark %1 %)").arg(QLocale().toString(m_scores->passMark()))))
                 + headings({tr("Trainee"), tr("Name"), tr("Points"), tr("Result")});
        for (const Assessment::Trainee &t : m_scores->trainees())
            scores += QStringLiteral("<tr class=\"%1\"><td>%2</td><td>%3</td><td>%4 / %5</td><td>%6</td></tr>\n")
                          .arg(t.passed ? QStringLiteral("met") : QStringLiteral("missed"), html_text(t.mmsi),
                               html_text(t.name), QLocale().toString(t.points), QLocale().toString(t.maxPoints),
                               html_text(m_scores->verdictText(t)));
        scores += QStringLiteral("</table>\n");
        for (const Assessment::Trainee &t : m_scores->trainees()) {
            scores += QStringLiteral("<h3>%1</h3>\n<table>")
                          .arg(html_text(t.name.isEmpty() ? t.mmsi : QStringLiteral("%1 (%2)").arg(t.name, t.mmsi)))
                      + headings({tr("Task or fault"), tr("Result"), tr("Points"), tr("Response"), tr("Note")});
            for (const Assessment::Item &i : t.items)
                scores +=
                    QStringLiteral("<tr class=\"%1\"><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>\n")
                        .arg(i.result == QLatin1String("met") ? QStringLiteral("met") : QStringLiteral("missed"),
                             html_text(i.item), html_text(Assessment::resultText(i)), Assessment::pointsText(i),
                             Assessment::responseText(i), html_text(Assessment::noteText(i)));
            scores += QStringLiteral("</table>\n");
        }
    }
    const QString title = html_text(tr("Debrief: %1").arg(m_title));
    QString summary = tr("Started %1; %2, %3.")
                          .arg(started_text(m_started), tr("%Ln call(s)", nullptr, int(m_calls.size())),
                               tr("%Ln talk spurt(s)", nullptr, int(m_spurtCount)));
    if (!m_notice.isEmpty())
        summary += u' ' + tr("Note: %1").arg(m_notice);
    for (const QString &refused : m_talkRefused)
        summary += u' ' + tr("Note: %1").arg(refused);
    const QString invalid = m_notSent.isEmpty()
                                ? QString()
                                : QStringLiteral("<p class=\"missed\"><b>%1</b></p>\n").arg(html_text(validityText()));
    // The page's language is "en" in the C locale, else the locale's BCP 47 name.
    out(QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title>"
            "<style>body{font-family:sans-serif;margin:1em}table{border-collapse:collapse;margin-bottom:1.5em}"
            "td,th{border:1px solid #bbb;padding:2px 6px;font-size:13px;text-align:left}.met{background:#dfd}"
            ".missed{background:#fdd}</style></head><body>\n<h1>%2</h1>\n<p>%3</p>\n")
            .arg(QLocale().language() == QLocale::C ? QStringLiteral("en") : QLocale().bcp47Name(), title,
                 html_text(summary))
        + invalid + QStringLiteral("<h2>%1</h2>\n<table>").arg(html_text(tr("Expectations")))
        + headings({tr("Expectation"), tr("Station"), tr("Result"), tr("Response")}) + results
        + QStringLiteral("</table>\n") + scores + QStringLiteral("<h2>%1</h2>\n").arg(html_text(tr("Timeline"))) + svg);
    // The talk as it is read: a record of many spurts is never held whole.
    eachSpurt([&](const RecordedSpurt &s) { out(rect(s)); });
    // The sea chart follows the timeline, which svgEnd closes.
    if (const QString sea = seaSvg(); !sea.isEmpty())
        svgEnd += QStringLiteral("\n<h2>%1</h2>\n").arg(html_text(tr("The sea"))) + sea;
    out(svgEnd + QStringLiteral("\n<h2>%1</h2>\n<table>").arg(html_text(tr("Calls")))
        + headings(QStringList{tr("Time"), tr("Source"), tr("From"), tr("To"), tr("Format"), tr("Category"),
                               tr("Information"), tr("Nature"), tr("Position"), tr("Channel")}
                   + (m_onSea ? QStringList{tr("Reach")} : QStringList()))
        + calls + QStringLiteral("</table>\n<h2>%1</h2>\n<table>").arg(html_text(tr("Talk")))
        + headings(QStringList{tr("Channel"), tr("Start"), tr("End"), tr("Talker"), tr("Source")}
                   + (m_onSea ? QStringList{tr("Reach")} : QStringList())
                   + (m_recognised ? QStringList{tr("Said (recognised automatically)")} : QStringList())));
    // A second pass over the spurts for the talk table; with ReadAgain the file is read once more.
    eachSpurt([&](const RecordedSpurt &s) { out(talkRow(s)); });
    out(QStringLiteral("</table>\n</body></html>\n"));
}

QString Debrief::html() const
{
    QString all;
    writeHtml([&all](const QString &piece) { all += piece; });
    return all;
}

void Debrief::eachSpurt(const std::function<void(const RecordedSpurt &)> &take) const
{
    // Kept spurts are walked in memory.
    if (!m_readAgain) {
        for (const RecordedSpurt &s : m_spurts)
            take(s);
        return;
    }
    // Each call reopens the record and reads every spurt from its start.
    SessionRecord record;
    record.openToRead(m_path);
    record.forEachSpurt(take);
}
