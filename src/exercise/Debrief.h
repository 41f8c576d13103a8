#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QString>

#include "Assessment.h"
#include "ExpectationTracker.h"

#include "SessionRecord.h"
#include "core/sea/Coastline.h"
#include <optional>

// What a session record says after the fact: the calls, the talk spurts,
// and for each expectation and each trainee station whether it was met and
// how fast. Written as text, CSV (one table, a "type" column) or one
// self-contained HTML page with an SVG timeline.
class Debrief
{
    Q_DECLARE_TR_FUNCTIONS(Debrief)

public:
    using Result = ExpectationResult;

    // Kept: the talk spurts are held (spurts() gives them); ReadAgain:
    // none is, each report reads them from the record again as it writes,
    // so a record of any number of spurts is reported in flat memory.
    enum class Spurts { Kept, ReadAgain };

    // Reads the record; throws RecordError.
    static Debrief load(const QString &path, Spurts spurts = Spurts::Kept);

    QString title() const { return m_title; }
    // What the reader should know about the record itself (see SessionRecord::notice).
    QString notice() const { return m_notice; }
    qint64 startedMs() const { return m_started; }
    const QList<RecordedCall> &calls() const { return m_calls; }
    // The spurts, when kept; spurtCount() in any case.
    const QList<RecordedSpurt> &spurts() const { return m_spurts; }
    qsizetype spurtCount() const { return m_spurtCount; }
    const QList<Result> &results() const { return m_results; }
    // The sea: every station's place once a second, and what each station was.
    const QList<RecordedTrackPoint> &track() const { return m_track; }
    const QList<Vessel> &seaStations() const { return m_seaStations; }
    // MMSIs of the stations heard (calls or talk) that the exercise does not play.
    const QStringList &trainees() const { return m_trainees; }
    // The injects that were never sent; then the exercise did not run as written.
    const QStringList &injectsNotSent() const { return m_notSent; }
    // Says so in a sentence; empty when it ran as written.
    QString validityText() const;
    // An exam's scores; none for a record without tasks of points or faults.
    const std::optional<Assessment> &scores() const { return m_scores; }

    // A result as every page shows it: "met", or "met (instructor)"; its
    // response time, or why it was missed, or the instructor's note.
    static QString resultText(const Result &r);
    // "out of range of 002275300, 211000002" for the stations on the sea a
    // call or talk did not reach; empty when it reached all.
    // What the talker's station recognised in a spurt, marked as such; empty when nothing.
    static QString saidText(const RecordedSpurt &spurt);
    static QString reachText(const QStringList &outOfRange);
    static QString withReach(const QString &text, const QStringList &outOfRange);
    static QString responseText(const Result &r);

    // The coastlines the HTML page's chart draws under the sea's tracks
    // (none: the sea alone).
    void setCoastlines(QList<Coastline> coastlines) { m_coastlines = std::move(coastlines); }
    // The record's sea as an SVG chart: coastlines, every station's track and
    // last place with its name, coast stations, and each call as lines to
    // the stations on the sea, grey where it did not reach. Empty without a sea.
    QString seaSvg() const;
    // The same drawn into an image (the exam's PDF), scale times its size; null without a sea.
    QImage seaImage(double scale = 2) const;

    // The sea's drawing, in the chart's own pixels (800 wide), for either.
    struct SeaFigure
    {
        QSizeF size; // empty: no sea
        QList<QPolygonF> land;
        QList<QPolygonF> tracks;
        struct Call
        {
            QLineF line;
            bool reached = true;
            QString title;
        };
        QList<Call> calls;
        struct Station
        {
            QPointF at;
            bool coast = false;
            QString name;
        };
        QList<Station> stations;
    };
    SeaFigure seaFigure() const;

    QString text() const;
    QString csv() const;
    QString html() const;
    // The same, handed out a piece at a time (a line, or a row).
    void writeCsv(const std::function<void(const QString &)> &out) const;
    void writeHtml(const std::function<void(const QString &)> &out) const;

private:
    void eachSpurt(const std::function<void(const RecordedSpurt &)> &take) const;

    QString m_path;
    bool m_readAgain = false;
    qsizetype m_spurtCount = 0;
    QString m_title;
    QString m_notice;
    qint64 m_started = 0;
    double m_speed = 1;
    QList<RecordedCall> m_calls;
    bool m_onSea = false;
    bool m_recognised = false; // some spurt has its words
    QList<RecordedTrackPoint> m_track;
    QList<Vessel> m_seaStations;
    QList<Coastline> m_coastlines; // the record has a sea: the tables say who was out of range
    QList<RecordedSpurt> m_spurts;
    QList<Result> m_results;
    QStringList m_trainees;
    QStringList m_notSent;
    QStringList m_talkRefused; // what the recorder refused of a flood of spurts
    std::optional<Assessment> m_scores;
};
