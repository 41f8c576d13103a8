#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "Exercise.h"
#include "ExpectationTracker.h"
#include "SessionRecord.h"

// An exam's result for each trainee: every task met or missed with its
// points, every procedure fault with the points it took off and what
// caused it, the total and whether it reaches the pass mark. Made from a
// session record, so the console, the command line and every report agree.
class Assessment
{
    Q_DECLARE_TR_FUNCTIONS(Assessment)

public:
    struct Item
    {
        // Names it for the instructor's word: the task's id, or the fault's
        // kind and the time it was committed ("voice_on_channel@10:02:13").
        QString id;
        QString item;   // the task's text, or the fault's
        QString kind;   // the task's kind, or the fault's
        QString result; // "met", "missed" or "fault"
        int points = 0; // earned; a fault's are negative
        int maxPoints = 0;
        double responseSeconds = -1; // a met task's; -1: none
        QString note;                // why a task was missed, what caused a fault (with its time)
        bool byInstructor = false;   // result and points are the instructor's word; note is theirs
        QString recorded;            // then: what the record showed ("missed, 0 / 2")
        QString by;                  // then: who gave it (empty in older records)
        QString criteria;            // a task's: what it takes and its window
    };
    struct Trainee
    {
        QString mmsi;
        QString name;
        QList<Item> items;
        int points = 0;
        int maxPoints = 0;
        bool passed = false;
        // The trainee's talk as their station recognised it: advice for
        // the examiner, beside each spurt.
        struct Said
        {
            qint64 atMs = 0;
            QString channel;
            qint64 lengthMs = 0;
            QString text;
        };
        QList<Said> said;
    };

    // Scores the record (throws RecordError).
    static Assessment load(const QString &path);
    // spurts may be handed out more than once, and are not held but for the
    // assessed stations' own (with a roster: its trainees').
    static Assessment of(const Exercise &exam, qint64 startedMs, double speed, const QList<RecordedCall> &calls,
                         const SpurtFeed &spurts, const QList<RecordedEvent> &events,
                         const QList<RecordedOverride> &overrides = {}, const QList<RecordedTrackPoint> &track = {});

    // The result as reports show it: "met", or "met (instructor)".
    static QString resultText(const Item &item);
    // "met", "missed" or "fault" in the reader's language.
    static QString resultWord(const QString &result);
    // "passed" or "not passed" in the reader's language.
    static QString passedWord(bool passed);
    // A trainee's verdict: passedWord, or "not valid: inject … failed" when
    // the exam did not run as written.
    QString verdictText(const Trainee &t) const;
    // What a task takes and its window, in words ("routine call to
    // 002275300 on channel 26, within 60 s of the start").
    static QString criteriaText(const Expectation &x);
    // Points as reports show them: "2 / 2" for a task, "-1" for a fault.
    static QString pointsText(const Item &item);
    // A met task's response time ("12.5 s"); empty for the others.
    static QString responseText(const Item &item);
    // The note as reports show it: the instructor's, with what the record showed.
    static QString noteText(const Item &item);

    QString title() const { return m_title; }
    qint64 startedMs() const { return m_started; }
    int passMark() const { return m_passMark; }
    double speed() const { return m_speed; }
    QString centre() const { return m_centre; }
    QString examiner() const { return m_examiner; }
    // The report's command line names them in place of the exam file's.
    void setCentre(const QString &centre) { m_centre = centre; }
    void setExaminer(const QString &examiner) { m_examiner = examiner; }
    // Injects that were never sent: the exam did not run as written and no
    // verdict stands.
    const QStringList &injectsNotSent() const { return m_notSent; }
    bool valid() const { return m_notSent.isEmpty(); }
    // "The exam did not run as written: inject mayday was not sent."; empty when it did.
    QString validityText() const;
    const QList<Trainee> &trainees() const { return m_trainees; }
    // Stations heard that the roster does not name: listed, not scored.
    const QStringList &unassessed() const { return m_unassessed; }
    // Every task of every trainee as the record's judgement gave it, with the
    // instructor's word in place where it was given: the debrief's rows.
    const QList<ExpectationResult> &results() const { return m_results; }

    // trainee,name,item,kind,result,points,max_points,response_s,note; a
    // TOTAL row per trainee after the items ("passed", "not passed", or
    // "not valid" with the injects that failed as its note).
    QString csv() const;
    // One page per trainee with a line to sign, then the class summary.
    QString html() const;
    // The same as a PDF's bytes (needs a QGuiApplication).
    QByteArray pdf() const;
    // The exam's sea, drawn on the class summary page of the PDF (null: none).
    void setSeaChart(const QImage &chart) { m_seaChart = chart; }

private:
    QString m_title;
    qint64 m_started = 0;
    int m_passMark = 70;
    double m_speed = 1;
    QString m_centre;
    QString m_examiner;
    QStringList m_notSent;
    QList<Trainee> m_trainees;
    QStringList m_unassessed;
    QList<ExpectationResult> m_results;
    QImage m_seaChart;
};
