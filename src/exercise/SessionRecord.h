#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <stdexcept>

class QSqlError;

#include "Exercise.h"
#include "core/dsc/DscCall.h"
#include "core/sea/SeaWorld.h"
#include "core/sea/Vessel.h"
#include "core/speech/SpokenFields.h"

// A file that is no session record, or one this program cannot read.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

// One call heard: the call itself, and its texts as the record keeps them
// (made from the call when heard; a record read back shows what it kept).
struct RecordedCall
{
    qint64 atMs = 0; // since the epoch
    QString source;  // address it came from
    DscCall call;    // as parsed from the datagram
    QString from, to, format, category, information, nature, latitude, longitude, positionTime, channel;
    QString kind;           // call_kind name
    bool simulated = false; // sent by a station the program plays
    // On an exercise's sea: the sender is on it, and these trainees were in
    // its range (none: no trainee could hear it).
    bool onSea = false;
    QStringList traineesInRange;
    // The stations on the sea (trainees, played ships, coast stations) that
    // could not hear it.
    QStringList outOfRange;
    QString datagram;
};

// A station's place on the sea at a moment of the session.
struct RecordedTrackPoint
{
    qint64 atMs = 0;
    QString mmsi;
    GeoPosition position;
    double course = 0;
    double speed = 0;
    bool gps = true;
};

// One talk spurt on a channel, with its audio as it came: GSM 6.10 frames
// (frameBytes 33) or WAV49 blocks (65).
struct RecordedSpurt
{
    QString channel;
    int port = 0;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString talker; // MMSI, empty when not known
    QString source;
    int frameBytes = 33;
    QByteArray audio;
    // On an exercise's sea: the talker is on it, and these stations could
    // not make out the voice (unreadable or lost).
    bool onSea = false;
    QStringList outOfRange;
    // What the talker's station recognised in it, when it did: the words
    // and the parts of a procedure found in them.
    bool recognised = false;
    QString words;
    SpokenFields spoken;
};

// A talk spurt's words as its talker's station recognised and sent them,
// received atMs, and the spurt they belong to (by its start).
struct RecordedSpeech
{
    qint64 atMs = 0;
    QString channel;
    QString talker;
    qint64 spurtStartMs = 0;
    QString words;
    SpokenFields spoken;
    int resultMs = 0;   // from the release to the result, at the station
    qint64 spurtMs = 0; // the spurt's length as its station had it
};

// Talk spurts handed to a function one at a time, in the order they
// started: a list's, or a record's as it is read.
using SpurtFeed = std::function<void(const std::function<void(const RecordedSpurt &)> &)>;

struct RecordedEvent
{
    qint64 atMs = 0;
    QString kind; // "start", "inject", "stop", ...
    QString ref;
    QString text;
};

// The instructor's word on one task or fault of a trainee, after the
// exam: it stands in the reports in place of what the record showed.
struct RecordedOverride
{
    QString trainee; // MMSI
    QString item;    // Assessment::Item::id
    QString result;  // "met", "missed" or "fault"
    int points = 0;  // earned; for a fault, the points taken off
    QString note;
    qint64 atMs = 0; // when it was given
    QString by;      // who gave it; empty in records written before it was kept
};

// A session's record: an SQLite database (schema version 1, write-ahead
// log) of the calls heard, the talk spurts with their audio, the exercise's
// events and expectations. What is written is committed at least once a
// second, so a crash loses at most the last second.
//
//   meta(key, value)       schema_version, title, started_ms, speed, exercise,
//                          closed_ms (0 until the recording stops)
//   calls(...)             one row per call heard (RecordedCall)
//   spurts(...)            one row per talk spurt (RecordedSpurt)
//   events(...)            one row per exercise event (RecordedEvent)
//   expectations(...)      the exercise's expectations and tasks, for the debrief
//   faults(...), trainees(mmsi, name), stations(mmsi, name, working_channels)
//                          what an exam scores, and whom
//   overrides(...)         the instructor's word on a result (RecordedOverride);
//                          a record without the table has none
class SessionRecord : public QObject
{
    Q_OBJECT
public:
    // 2: tasks with points, faults, the roster, the stations' working
    // channels and the pass mark; records of 1 read with none of them.
    static constexpr int SchemaVersion = 2;

    SessionRecord();
    ~SessionRecord() override;

    // Makes a new record; an existing file is never overwritten. Throws RecordError.
    void create(const QString &path, const QString &title, double speed);
    // Opens a record to read it; throws RecordError naming the file and the fault.
    void openToRead(const QString &path);
    QString path() const { return m_path; }

    void addExpectations(const QList<Expectation> &expectations);
    // The expectations and tasks, faults, roster, stations and pass mark.
    void addExam(const Exercise &exercise);
    void addCall(const RecordedCall &call);
    void addSpurt(const RecordedSpurt &spurt);
    void addSpeech(const RecordedSpeech &speech);
    void addEvent(const RecordedEvent &event);
    // Every station's place on the exercise's sea, now.
    void addTrack(const SeaWorld &world);
    // The places, in time order; none for a record without a sea.
    QList<RecordedTrackPoint> track() const;
    // The stations of the sea as they were (name, coast station, antenna,
    // power, area; no place): none for an older record.
    QList<Vessel> seaStations() const;
    // Commits what was written (the timer does it every second, and moves
    // the write-ahead log into the file every minute). Throws RecordError.
    void commit();
    // Commits, marks the record closed and folds the log into the file.
    void close();
    // Something the reader should know about a record that could be read
    // (it lacks its -wal file, or is a copy); empty when all is well.
    QString notice() const { return m_notice; }

    QString meta(const QString &key) const;
    // When the session started (since the epoch), within the years a record can hold.
    qint64 startedMs() const;
    QList<RecordedCall> calls() const;
    QList<RecordedSpurt> spurts(bool withAudio = false) const;
    // The same one at a time, as read: however many, none is held.
    void forEachSpurt(const std::function<void(const RecordedSpurt &)> &take, bool withAudio = false) const;
    QList<RecordedEvent> events() const;
    // The injects of events that never went out as written: given up after
    // their retries, or (records written before retries) failed and never
    // sent. An exam with one did not run as written.
    static QStringList injectsNotSent(const QList<RecordedEvent> &events);
    QList<Expectation> expectations() const;
    QList<RecordedOverride> overrides() const;
    // Writes the instructor's word into a closed record, in place of any
    // earlier word on the same item. Throws RecordError.
    static void addOverride(const QString &path, const RecordedOverride &override);
    // What addExam wrote (the title too); of a first-schema record, its expectations.
    Exercise exam() const;

signals:
    // A commit on the timer could not be written (the disk is full): the
    // words say which file and why. The record stops taking writes.
    void writeFailed(const QString &text);

private:
    void exec(const QString &sql) const;
    bool hasColumn(const QString &table, const QString &column) const;
    void fail(const QString &what) const;
    void fail(const QSqlError &error) const;
    void openDatabase(const QString &file, bool readOnly);
    void commitOnTimer();
    void checkpoint(const char *mode);
    void removeCopy();

    QString m_notice;
    QString m_copyFolder; // a read-only record's copy, removed on close
    int m_commits = 0;

    QString m_connection;
    QString m_path;
    bool m_writing = false;
    QTimer m_commitTimer;
    QHash<QString, bool> m_seaStations; // written already, with their power
};
