#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "Exercise.h"
#include "SeaTrack.h"
#include "SessionRecord.h"
#include "TalkerBinding.h"

// Whether an expectation was met by a trainee station, and how fast.
struct ExpectationResult
{
    Expectation expectation;
    QString station; // trainee MMSI; empty when no trainee was heard
    bool met = false;
    double responseSeconds = 0; // exercise time from the inject (or the start) to the answer
    QString why; // when missed; what was recognised of a spoken task; the instructor's note when overruled
    bool byInstructor = false; // met and why are the instructor's word on the record
};

// Judges a session's calls against its expectations, with one meaning for
// the console, live, and the debrief after: each trainee station on its
// own, by the time its call reached the socket, within the expectation's
// time after its inject (exercise time, so scaled by the run's speed).
// A talk is as long as it was spoken, whatever the speed: a voice task's
// min_seconds is the trainee's own seconds. A voice task on the channel
// "agreed" follows the working channel of the trainee's own routine
// exchange: the last able acknowledgement to or from the trainee before
// the talk. Calls and injects come in as they happen, or all at once in
// any order.
class ExpectationTracker
{
    Q_DECLARE_TR_FUNCTIONS(ExpectationTracker)

public:
    ExpectationTracker(const QList<Expectation> &expectations, qint64 startedMs, double speed);

    // The inject went out at atMs; its first sending counts.
    void injected(const QString &injectId, qint64 atMs);
    // A call of a trainee station (simulated stations' calls are not judged):
    // the expectations it meets now that were not met by its station yet.
    QList<ExpectationResult> heard(const RecordedCall &call);
    // A talk spurt of a trainee station, for the voice tasks: counted for
    // its talker only when bound to them (TalkerBinding). A relay counts
    // only where the coast station it is for could make it out.
    QList<ExpectationResult> talked(const RecordedSpurt &spurt);
    // A station's place on the sea at a moment (in time order), for the
    // position given by hand after a GPS loss.
    void tracked(const RecordedTrackPoint &point);
    // A record judged at once, as every report of it must show it: its
    // injects, every call and spurt of stations not in played.
    static ExpectationTracker judge(const QList<Expectation> &expectations, qint64 startedMs, double speed,
                                    const QList<RecordedEvent> &events, const QList<RecordedCall> &calls,
                                    const SpurtFeed &spurts, const QSet<QString> &played,
                                    const QList<RecordedTrackPoint> &track = {});

    // The channel a voice task follows when it names none of its own.
    static QString agreedChannel() { return QStringLiteral("agreed"); }

    // Every expectation for every station of trainees (a single row without
    // a station when none was heard), met or with the reason it was not.
    QList<ExpectationResult> results(const QStringList &trainees) const;

private:
    struct Judged
    {
        double responseSeconds = -1; // met when not negative
        QString proposed;            // the channel of the right call on the wrong channel
        QString note;                // why the right call or talk did not count (out of range, too far off)
    };
    // A position_manual task x by the call c (in its window): met, or why not in judged.
    bool positionClose(const Expectation &x, const RecordedCall &c, Judged *judged) const;
    bool window(const Expectation &x, qint64 *from, qint64 *until) const;
    // A voice task's spoken parts in the spurt s, as recognised: all there,
    // or what was heard and what was not in judged.
    bool saidEnough(const Expectation &x, const RecordedSpurt &s, Judged *judged) const;
    // The working channel station agreed last before atMs; empty: none.
    QString agreedBefore(const QString &station, qint64 atMs) const;
    // The expectation i met by station at atMs, unless it was already.
    bool meet(int i, const QString &station, qint64 atMs, qint64 from, QList<ExpectationResult> *met);

    QList<Expectation> m_expectations;
    qint64 m_started;
    double m_speed;
    QHash<QString, qint64> m_injected;
    TalkerBinding m_binding;                // whose talk counts for whom
    QList<QHash<QString, Judged>> m_judged; // per expectation, by station
    struct Agreement
    {
        qint64 atMs;
        QString channel;
    };
    QHash<QString, QList<Agreement>> m_agreed; // by trainee station
    // Each distress alert's time and position, by trainee station.
    QHash<QString, QList<std::pair<qint64, GeoPosition>>> m_alertPositions;
    SeaTrack m_track;
};
