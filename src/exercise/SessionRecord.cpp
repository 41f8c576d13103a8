/*
 * Stores one training session in an SQLite file and reads it back. Writing runs create, then the
 * add calls, all inside a transaction that a one-second timer commits and reopens, then close,
 * which stamps closed_ms, commits and truncates the write-ahead log. Reading runs openToRead,
 * which checks integrity, falls back to a private copy when the log cannot be read in place, and
 * checks the schema version; the getters then build lists, probing columns with hasColumn so
 * records of older schemas still load, and clamp stored numbers. Errors are thrown as RecordError
 * by fail, except on the timer path, which emits writeFailed instead.
 */
#include "SessionRecord.h"

#include "core/dsc/DatagramParser.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <memory>

namespace {

// What a record may hold is bounded here, where it is read: a file made or
// changed by hand could hold any number, and the reports do arithmetic on
// these. Times lie between the epoch and the year 9999, windows within a
// day, points and a pass mark within what an exercise file allows.
qint64 stored_time(const QVariant &v)
{
    constexpr qint64 Latest = 253402300799999; // 9999-12-31 23:59:59.999 UTC
    // Text that is not a whole number reads as 0; e.g. -5 becomes 0 and any value past Latest
    // becomes Latest.
    return std::clamp<qint64>(v.toLongLong(), 0, Latest);
}

qint64 stored_span(const QVariant &v)
{
    // The upper bound is 86,400,000 ms, one day.
    return std::clamp<qint64>(v.toLongLong(), 0, 24LL * 3600 * 1000);
}

int stored_points(const QVariant &v)
{
    // Clamped as a 64-bit value before narrowing, so a stored 5,000,000,000 becomes 1000 instead
    // of wrapping in int.
    return int(std::clamp<qint64>(v.toLongLong(), 0, 1000));
}
// One word per trainee and item: a later one replaces it.
constexpr char OverridesTable[] =
    ("CREATE TABLE IF NOT EXISTS overrides(trainee TEXT NOT NULL, item TEXT NOT NULL, result TEXT NOT NULL, "
     "points INTEGER NOT NULL, note TEXT, at_ms INTEGER, given_by TEXT, PRIMARY KEY(trainee, item))");

QSqlDatabase db(const QString &connection)
{
    // false asks for the registered connection without opening it; openDatabase has already opened
    // it.
    return QSqlDatabase::database(connection, false);
}

// SQLite's primary result codes the reader is told about in words.
constexpr int SqliteFull = 13;

// A record's companions while it is written, or after its writer was killed.
QString walOf(const QString &path)
{
    // SQLite keeps a WAL database's log in a file named after it with -wal appended.
    return path + QStringLiteral("-wal");
}
} // namespace

// Each instance registers its own uniquely named connection in Qt's global connection list, so
// several records, such as addOverride's temporary one beside an open reader, never share a
// connection.
SessionRecord::SessionRecord() : m_connection(QStringLiteral("record-") + QUuid::createUuid().toString(QUuid::Id128))
{
    // Commits come once a second, so a crash loses at most about a second of recorded data.
    m_commitTimer.setInterval(1000);
    connect(&m_commitTimer, &QTimer::timeout, this, &SessionRecord::commitOnTimer);
}

SessionRecord::~SessionRecord()
{
    // Closing here means a record still being written is stamped, committed and checkpointed even
    // when its owner never called close.
    close();
}

void SessionRecord::fail(const QString &what) const
{
    // fail never returns: every caller relies on the throw to stop what it was doing.
    throw RecordError(QStringLiteral("%1: %2").arg(m_path, what));
}

void SessionRecord::fail(const QSqlError &error) const
{
    bool number = false;
    // SQLite may report an extended result code; its low 8 bits are the primary code, so every
    // full-disk variant maps to "disk full", and a non-numeric code falls back to the driver's
    // text.
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    fail(number && code == SqliteFull ? tr("disk full") : error.text());
}

void SessionRecord::exec(const QString &sql) const
{
    QSqlQuery q(db(m_connection));
    if (!q.exec(sql))
        fail(q.lastError());
}

void SessionRecord::openDatabase(const QString &file, bool readOnly)
{
    // Reopening under the same name first drops the old registration, as when openToRead switches
    // to a copy or addOverride reopens for writing.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(file);
    if (readOnly)
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!d.open())
        fail(d.lastError());
}

// Moves the log's pages into the main file; mode is an SQLite checkpoint mode such as PASSIVE,
// FULL or TRUNCATE, and its result is ignored.
void SessionRecord::checkpoint(const char *mode)
{
    // Best effort: a reader holding the log open only delays it.
    QSqlQuery(db(m_connection)).exec(QStringLiteral("PRAGMA wal_checkpoint(%1)").arg(QLatin1String(mode)));
}

void SessionRecord::create(const QString &path, const QString &title, double speed)
{
    m_path = path;
    // Checked before opening, because opening would create the file; an existing record is never
    // touched.
    if (QFileInfo::exists(path))
        fail(tr("the file exists already; a record is never overwritten: name another"));
    openDatabase(path, false);
    QSqlDatabase d = db(m_connection);
    // WAL lets readers work beside the writer and keeps uncommitted data out of the main file;
    // with NORMAL the file stays consistent after a crash, though a power loss may drop the latest
    // commits.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The schema and meta rows are made in one transaction, so either all of them exist or none
    // do.
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    exec(QStringLiteral(
        "CREATE TABLE calls(id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, source TEXT, from_mmsi TEXT, "
        "to_mmsi TEXT, format TEXT, category TEXT, information TEXT, nature TEXT, latitude TEXT, "
        "longitude TEXT, position_time TEXT, channel TEXT, kind TEXT, simulated INTEGER, datagram TEXT, "
        "in_range TEXT, out_of_range TEXT)"));
    // The sea of an exercise that has one: every station's place once a second.
    exec(QStringLiteral("CREATE TABLE track(at_ms INTEGER NOT NULL, mmsi TEXT NOT NULL, latitude REAL, "
                        "longitude REAL, course REAL, speed REAL, gps INTEGER)"));
    // What each station of the sea is: its name, a coast station or not, its antenna, power and area.
    exec(QStringLiteral("CREATE TABLE sea_stations(mmsi TEXT PRIMARY KEY, name TEXT, coast INTEGER, antenna REAL, "
                        "low_power INTEGER, area_nm REAL)"));
    exec(QStringLiteral("CREATE TABLE spurts(id INTEGER PRIMARY KEY, channel TEXT, port INTEGER, start_ms INTEGER, "
                        "end_ms INTEGER, talker TEXT, source TEXT, frame_bytes INTEGER, audio BLOB, "
                        "out_of_range TEXT)"));
    exec(QStringLiteral("CREATE TABLE events(id INTEGER PRIMARY KEY, at_ms INTEGER, kind TEXT, ref TEXT, text TEXT)"));
    exec(QStringLiteral("CREATE TABLE expectations(id TEXT PRIMARY KEY, text TEXT, kind TEXT, after TEXT, "
                        "within_ms INTEGER, to_mmsi TEXT, channel TEXT, nature TEXT, min_ms INTEGER, points INTEGER, "
                        "within_nm REAL, says TEXT, spoken_position_min REAL)"));
    // The words each talker's station recognised in its spurts.
    exec(QStringLiteral("CREATE TABLE speech(id INTEGER PRIMARY KEY, at_ms INTEGER, channel TEXT, talker TEXT, "
                        "spurt_start_ms INTEGER, words TEXT, fields TEXT, result_ms INTEGER)"));
    exec(QStringLiteral("CREATE TABLE faults(id INTEGER PRIMARY KEY, kind TEXT, text TEXT, channel TEXT, "
                        "limit_ms INTEGER, within_ms INTEGER, points INTEGER)"));
    exec(QStringLiteral("CREATE TABLE trainees(mmsi TEXT PRIMARY KEY, name TEXT)"));
    exec(QStringLiteral("CREATE TABLE stations(mmsi TEXT PRIMARY KEY, name TEXT, working_channels TEXT)"));
    exec(QLatin1String(OverridesTable));
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO meta(key, value) VALUES (?, ?)"));
    const std::pair<QString, QString> meta[] = {
        {QStringLiteral("schema_version"), QString::number(SchemaVersion)},
        {QStringLiteral("program"), QStringLiteral("quillet")},
        {QStringLiteral("title"), title},
        {QStringLiteral("started_ms"), QString::number(QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("speed"), QString::number(speed)},
        {QStringLiteral("closed_ms"), QStringLiteral("0")}}; // set when the recording stops
    for (const auto &[key, value] : meta) {
        q.addBindValue(key);
        q.addBindValue(value);
        if (!q.exec())
            fail(q.lastError());
    }
    // From here on close() treats the record as being written and stamps closed_ms into it.
    m_writing = true;
    exec(QStringLiteral("COMMIT"));
    // The tables live in the file itself from the start: a copy of it
    // without its -wal file is still a record.
    checkpoint("FULL");
    // While writing, a transaction is always open: each add call lands in it until the next timer
    // commit.
    exec(QStringLiteral("BEGIN"));
    m_commitTimer.start();
}

void SessionRecord::openToRead(const QString &path)
{
    m_path = path;
    // Cleared so a notice from an earlier open does not carry over to this record.
    m_notice.clear();
    if (!QFileInfo(path).isFile())
        fail(tr("no such file"));
    // Before opening: a reader of a WAL database makes an empty log itself.
    const bool hasLog = QFileInfo::exists(walOf(path));
    // Read only: a damaged record is left exactly as it is.
    openDatabase(path, true);
    // Returns empty text only when quick_check answers exactly "ok"; otherwise the driver's error
    // text or quick_check's first reported problem.
    auto check = [this] {
        QSqlQuery q(db(m_connection));
        if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() && q.value(0).toString() == QLatin1String("ok"))
            return QString();
        return q.lastError().isValid() ? q.lastError().databaseText() : q.value(0).toString();
    };
    QString problem = check();
    // The copy is tried only when the check failed, a log exists and the folder is read-only; in
    // every other case the first problem stands.
    if (!problem.isEmpty() && hasLog && !QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
        // A record whose writer was cut off keeps its last calls in the -wal
        // file, and SQLite reads that only where it may put its index next to
        // it. In a read-only folder a private copy is read instead.
        auto copy = std::make_unique<QTemporaryDir>();
        // The copy keeps the record's file name, so walOf(file) names the log SQLite will look for
        // beside it.
        const QString file = copy->filePath(QFileInfo(path).fileName());
        // The record and its log are both copied; if any step fails, no copy is used, the original
        // problem is reported below and the unique_ptr deletes the temporary folder.
        if (copy->isValid() && QFile::copy(path, file) && QFile::copy(walOf(path), walOf(file))) {
            // Auto-removal is turned off because the connection reads from this folder after the
            // function returns; removeCopy deletes it on close.
            copy->setAutoRemove(false);
            m_copyFolder = copy->path();
            openDatabase(file, true);
            problem = check();
            m_notice = tr("opened read-only: the record was not closed and its folder cannot be "
                          "written, so a copy was read");
        }
    }
    if (!problem.isEmpty())
        fail(tr("not a session record, or a damaged one (%1)").arg(problem));
    QSqlQuery tables(db(m_connection));
    // The meta table is looked up in sqlite_master rather than queried, so its absence is told
    // apart from a read error.
    const bool hasMeta = tables.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
                                                    "'meta'"))
                         && tables.next();
    // With a log present, no meta table means some other database; without one, the message points
    // to the missing -wal file.
    if (!hasMeta)
        fail(hasLog ? tr("not a session record (no schema version)")
                    : tr("this record is incomplete: its -wal file is missing (copy the record "
                         "together with the file of the same name ending in -wal)"));
    bool number = false;
    // meta() gives an empty string for a missing key, so toInt fails and the record is refused.
    const int version = meta(QStringLiteral("schema_version")).toInt(&number);
    if (!number)
        fail(tr("not a session record (no schema version)"));
    // Only a newer schema is refused; older ones load because the getters probe for each column
    // they need.
    if (version > SchemaVersion)
        fail(tr("a record of a newer program (schema %1; this one reads %2)").arg(version).arg(SchemaVersion));
    // Records of older programs have no closed_ms at all.
    if (meta(QStringLiteral("closed_ms")) == QLatin1String("0") && !hasLog && m_notice.isEmpty())
        m_notice = tr("this record is incomplete: its -wal file is missing, so the last minute of "
                      "the session may be lost");
}

void SessionRecord::commit()
{
    // A no-op when opened to read or after a write failure has stopped writing.
    if (!m_writing)
        return;
    exec(QStringLiteral("COMMIT"));
    // Once a minute the log goes into the file, so a record copied without
    // its -wal file after a crash lacks at most that minute.
    if (++m_commits % 60 == 0)
        checkpoint("PASSIVE");
    // The next transaction begins at once so later add calls are again grouped until the next
    // tick.
    exec(QStringLiteral("BEGIN"));
}

void SessionRecord::commitOnTimer()
{
    try {
        // Called from the event loop, where an exception must not escape, so a failure is turned
        // into the writeFailed signal.
        commit();
    } catch (const RecordError &e) {
        m_commitTimer.stop();
        // Rolling back drops the uncommitted data; with m_writing false, later commits and close()
        // no longer try to write.
        QSqlQuery(db(m_connection)).exec(QStringLiteral("ROLLBACK"));
        m_writing = false;
        emit writeFailed(QString::fromStdString(e.what()));
    }
}

void SessionRecord::close()
{
    // Nothing is registered when the record was never opened or is already closed, so close() may
    // run twice, as it does from the destructor after an explicit call.
    if (m_connection.isEmpty() || !QSqlDatabase::contains(m_connection)) {
        removeCopy();
        return;
    }
    m_commitTimer.stop();
    if (m_writing) {
        QSqlQuery q(db(m_connection));
        // Errors are ignored here because close() also runs from the destructor, which must not
        // throw.
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES ('closed_ms', ?)"));
        q.addBindValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
        q.exec();
        q.exec(QStringLiteral("COMMIT"));
        // TRUNCATE moves the log into the main file and empties the -wal file, so the closed
        // record is whole in its main file.
        checkpoint("TRUNCATE");
        m_writing = false;
    }
    {
        // Scoped so this handle is gone before removeDatabase, which warns when a connection is
        // still in use.
        QSqlDatabase d = db(m_connection);
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    removeCopy();
}

void SessionRecord::removeCopy()
{
    // Only a folder made by openToRead's fallback is removed; the field is cleared so a second
    // call does nothing.
    if (!m_copyFolder.isEmpty())
        QDir(m_copyFolder).removeRecursively();
    m_copyFolder.clear();
}

void SessionRecord::addExpectations(const QList<Expectation> &expectations)
{
    QSqlQuery q(db(m_connection));
    // INSERT OR REPLACE keyed by id: an expectation with the same id as an earlier one replaces
    // it.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO expectations(id, text, kind, after, within_ms, to_mmsi, channel, "
                             "nature, min_ms, points, within_nm, says, spoken_position_min) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Expectation &e : expectations) {
        for (const QVariant &v :
             {QVariant(e.id), QVariant(e.text), QVariant(e.kind), QVariant(e.after), QVariant(e.withinMs),
              QVariant(e.to), QVariant(e.channel), QVariant(e.nature), QVariant(e.minMs), QVariant(e.points),
              QVariant(e.toleranceNm), QVariant(e.says.join(u' ')), QVariant(e.spokenPositionMinutes)})
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError());
    }
}

void SessionRecord::addExam(const Exercise &exercise)
{
    addExpectations(exercise.expectations);
    // Expectations accumulate across exams, replaced by id, but faults are cleared and written
    // again from this exercise.
    exec(QStringLiteral("DELETE FROM faults")); // the exam of the record is the last one run
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral(
        "INSERT INTO faults(kind, text, channel, limit_ms, within_ms, points) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Fault &f : exercise.faults) {
        for (const QVariant &v : {QVariant(f.kind), QVariant(f.text), QVariant(f.channel), QVariant(f.limitMs),
                                  QVariant(f.withinMs), QVariant(f.points)})
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError());
    }
    // The same query object is prepared again for each table, dropping the previous statement and
    // its bound values.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO trainees(mmsi, name) VALUES (?, ?)"));
    for (const RosterEntry &t : exercise.trainees) {
        q.addBindValue(t.mmsi);
        q.addBindValue(t.name);
        if (!q.exec())
            fail(q.lastError());
    }
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO stations(mmsi, name, working_channels) VALUES (?, ?, ?)"));
    for (const SimulatedStationProfile &s : exercise.stations) {
        q.addBindValue(s.mmsi);
        q.addBindValue(s.name);
        q.addBindValue(s.workingChannels.join(u' '));
        if (!q.exec())
            fail(q.lastError());
    }
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES (?, ?)"));
    // pass_mark is always written, as QString::number never gives empty text, while an empty
    // centre or examiner is skipped so an earlier value stays.
    for (const auto &[key, value] : {std::pair{QStringLiteral("pass_mark"), QString::number(exercise.passMark)},
                                     std::pair{QStringLiteral("centre"), exercise.centre},
                                     std::pair{QStringLiteral("examiner"), exercise.examiner}}) {
        if (value.isEmpty())
            continue;
        q.addBindValue(key);
        q.addBindValue(value);
        if (!q.exec())
            fail(q.lastError());
    }
}

namespace {
// A list of MMSIs on a sea: an empty text, never NULL, when nobody is in
// it (NULL is "no sea").
QVariant sea_list(bool onSea, const QStringList &mmsis)
{
    // A null QString variant is bound as SQL NULL, which readers take as "no sea"; an empty list
    // is stored as "" so it still reads as on a sea.
    return onSea ? QVariant(mmsis.isEmpty() ? QStringLiteral("") : mmsis.join(u' '))
                 : QVariant(QMetaType(QMetaType::QString));
}
} // namespace

void SessionRecord::addCall(const RecordedCall &c)
{
    QSqlQuery q(db(m_connection));
    q.prepare(
        QStringLiteral("INSERT INTO calls(at_ms, source, from_mmsi, to_mmsi, format, category, information, "
                       "nature, latitude, longitude, position_time, channel, kind, simulated, datagram, in_range, "
                       "out_of_range) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Who was in range, on a sea; none without one.
    const QVariant inRange = sea_list(c.onSea, c.traineesInRange);
    // Both lists are NULL together when the call was not on a sea.
    const QVariant outOfRange = sea_list(c.onSea, c.outOfRange);
    // The 17 values are bound in the order of the column list above.
    for (const QVariant &v :
         {QVariant(c.atMs), QVariant(c.source), QVariant(c.from), QVariant(c.to), QVariant(c.format),
          QVariant(c.category), QVariant(c.information), QVariant(c.nature), QVariant(c.latitude),
          QVariant(c.longitude), QVariant(c.positionTime), QVariant(c.channel), QVariant(c.kind),
          QVariant(int(c.simulated)), QVariant(c.datagram), inRange, outOfRange})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
}

void SessionRecord::addSpurt(const RecordedSpurt &s)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO spurts(channel, port, start_ms, end_ms, talker, source, frame_bytes, audio, "
                             "out_of_range) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v :
         {QVariant(s.channel), QVariant(s.port), QVariant(s.startMs), QVariant(s.endMs), QVariant(s.talker),
          QVariant(s.source), QVariant(s.frameBytes), QVariant(s.audio), sea_list(s.onSea, s.outOfRange)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
}

void SessionRecord::addSpeech(const RecordedSpeech &s)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO speech(at_ms, channel, talker, spurt_start_ms, words, fields, result_ms) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(s.atMs), QVariant(s.channel), QVariant(s.talker), QVariant(s.spurtStartMs),
                              QVariant(s.words), QVariant(QString::fromUtf8(s.spoken.toJson())), QVariant(s.resultMs)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
}

void SessionRecord::addTrack(const SeaWorld &world)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO track(at_ms, mmsi, latitude, longitude, course, speed, gps) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery station(db(m_connection));
    station.prepare(
        QStringLiteral("INSERT OR REPLACE INTO sea_stations(mmsi, name, coast, antenna, low_power, area_nm) "
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    // Every call adds one track row per vessel at world.atMs; the station row is written only the
    // first time a vessel is seen or when its lowPower flag changes.
    for (const Vessel &v : world.vessels) {
        for (const QVariant &value :
             {QVariant(world.atMs), QVariant(v.mmsi), QVariant(v.position.latitude), QVariant(v.position.longitude),
              QVariant(v.course), QVariant(v.speed), QVariant(int(v.gps))})
            q.addBindValue(value);
        if (!q.exec())
            fail(q.lastError());
        // m_seaStations remembers the lowPower last written for each MMSI, so a second-by-second
        // track does not rewrite every station row.
        if (!m_seaStations.contains(v.mmsi) || m_seaStations.value(v.mmsi) != v.lowPower) {
            m_seaStations.insert(v.mmsi, v.lowPower);
            for (const QVariant &value : {QVariant(v.mmsi), QVariant(v.name), QVariant(int(v.coast)),
                                          QVariant(v.antenna), QVariant(int(v.lowPower)), QVariant(v.areaNm)})
                station.addBindValue(value);
            if (!station.exec())
                fail(station.lastError());
        }
    }
}

QList<Vessel> SessionRecord::seaStations() const
{
    QList<Vessel> out;
    // A record without the table, of an older program or with no sea, yields an empty list.
    if (!hasColumn(QStringLiteral("sea_stations"), QStringLiteral("mmsi")))
        return out;
    QSqlQuery q(db(m_connection));
    if (!q.exec(QStringLiteral("SELECT mmsi, name, coast, antenna, low_power, area_nm FROM sea_stations")))
        fail(q.lastError());
    while (q.next()) {
        Vessel v;
        v.mmsi = q.value(0).toString();
        v.name = q.value(1).toString();
        v.coast = q.value(2).toInt() != 0;
        // Antenna and area are clamped to 0 through 1000, as a file changed by hand could hold any
        // number.
        v.antenna = std::clamp(q.value(3).toDouble(), 0.0, 1000.0);
        v.lowPower = q.value(4).toInt() != 0;
        v.areaNm = std::clamp(q.value(5).toDouble(), 0.0, 1000.0);
        out.append(v);
    }
    return out;
}

QList<RecordedTrackPoint> SessionRecord::track() const
{
    QList<RecordedTrackPoint> out;
    if (!hasColumn(QStringLiteral("track"), QStringLiteral("mmsi")))
        return out; // a record of an exercise without a sea, or of an older program
    QSqlQuery q(db(m_connection));
    q.setForwardOnly(true);
    // Ordered by time and then insertion order, so SeaTrack's binary search gets ascending times
    // with ties kept in recorded order.
    if (!q.exec(QStringLiteral("SELECT at_ms, mmsi, latitude, longitude, course, speed, gps FROM track "
                               "ORDER BY at_ms, rowid")))
        fail(q.lastError());
    while (q.next())
        out.append({stored_time(q.value(0)), q.value(1).toString(),
                    GeoPosition{q.value(2).toDouble(), q.value(3).toDouble()}, q.value(4).toDouble(),
                    q.value(5).toDouble(), q.value(6).toInt() != 0});
    return out;
}

void SessionRecord::addEvent(const RecordedEvent &e)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO events(at_ms, kind, ref, text) VALUES (?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(e.atMs), QVariant(e.kind), QVariant(e.ref), QVariant(e.text)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
}

QString SessionRecord::meta(const QString &key) const
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec())
        fail(q.lastError());
    // A missing key gives a null QString, which callers read as "not set".
    return q.next() ? q.value(0).toString() : QString();
}

qint64 SessionRecord::startedMs() const
{
    return stored_time(meta(QStringLiteral("started_ms")));
}

QList<RecordedCall> SessionRecord::calls() const
{
    QSqlQuery q(db(m_connection));
    q.setForwardOnly(true);
    // A record without a column selects NULL in its place, so every later column keeps its index
    // and the call reads as not on a sea.
    const bool reach = hasColumn(QStringLiteral("calls"), QStringLiteral("in_range"));
    const bool outOfReach = hasColumn(QStringLiteral("calls"), QStringLiteral("out_of_range"));
    if (!q.exec(QStringLiteral("SELECT at_ms, source, from_mmsi, to_mmsi, format, category, information, nature, "
                               "latitude, longitude, position_time, channel, kind, simulated, datagram, %1, %2 "
                               "FROM calls ORDER BY at_ms, id")
                    .arg(reach ? QStringLiteral("in_range") : QStringLiteral("NULL"),
                         outOfReach ? QStringLiteral("out_of_range") : QStringLiteral("NULL"))))
        fail(q.lastError());
    QList<RecordedCall> out;
    while (q.next()) {
        RecordedCall c;
        c.atMs = stored_time(q.value(0));
        QString *texts[] = {&c.source, &c.from,     &c.to,        &c.format,       &c.category, &c.information,
                            &c.nature, &c.latitude, &c.longitude, &c.positionTime, &c.channel,  &c.kind};
        // The 12 text fields come from columns 1 through 12, in the order of the select list.
        for (int i = 0; i < 12; ++i)
            *texts[i] = q.value(i + 1).toString();
        c.simulated = q.value(13).toInt() != 0;
        c.datagram = q.value(14).toString();
        // The decoded call is rebuilt from the stored datagram text, not from the separate
        // columns.
        c.call = parse_datagram(c.datagram);
        // A non-null in_range marks a call on a sea; an empty text gives empty lists through
        // SkipEmptyParts.
        if (!q.value(15).isNull()) {
            c.onSea = true;
            c.traineesInRange = q.value(15).toString().split(u' ', Qt::SkipEmptyParts);
            c.outOfRange = q.value(16).toString().split(u' ', Qt::SkipEmptyParts);
        }
        out.append(c);
    }
    return out;
}

QList<RecordedSpurt> SessionRecord::spurts(bool withAudio) const
{
    QList<RecordedSpurt> out;
    // Collects through forEachSpurt, so both forms share one reading path.
    forEachSpurt([&out](const RecordedSpurt &s) { out.append(s); }, withAudio);
    return out;
}

void SessionRecord::forEachSpurt(const std::function<void(const RecordedSpurt &)> &take, bool withAudio) const
{
    QSqlQuery q(db(m_connection));
    q.setForwardOnly(true);
    const bool reach = hasColumn(QStringLiteral("spurts"), QStringLiteral("out_of_range"));
    // The words of the spurts, by talker, channel and start (older records have none).
    QHash<QString, std::pair<QString, QByteArray>> words;
    // Words are keyed by talker, channel and spurt start, e.g. "A|16|5000"; a later row with the
    // same key replaces an earlier one in the hash.
    if (hasColumn(QStringLiteral("speech"), QStringLiteral("words"))) {
        QSqlQuery w(db(m_connection));
        w.setForwardOnly(true);
        if (w.exec(QStringLiteral("SELECT talker, channel, spurt_start_ms, words, fields FROM speech")))
            while (w.next())
                words.insert(w.value(0).toString() + u'|' + w.value(1).toString() + u'|' + w.value(2).toString(),
                             {w.value(3).toString().left(4000), w.value(4).toString().left(4000).toUtf8()});
    }
    // Without audio the column is selected as NULL, so a long session can be walked without
    // loading its sound.
    if (!q.exec(
            QStringLiteral("SELECT channel, port, start_ms, end_ms, talker, source, frame_bytes, %1, %2 FROM spurts "
                           "ORDER BY start_ms, id")
                .arg(withAudio ? QStringLiteral("audio") : QStringLiteral("NULL"),
                     reach ? QStringLiteral("out_of_range") : QStringLiteral("NULL"))))
        fail(q.lastError());
    while (q.next()) {
        RecordedSpurt s;
        s.channel = q.value(0).toString();
        s.port = q.value(1).toInt();
        s.startMs = stored_time(q.value(2));
        // The end is never before the start: a start of 5000 with a stored end of 3000 gives an
        // end of 5000.
        s.endMs = std::max(s.startMs, stored_time(q.value(3)));
        s.talker = q.value(4).toString();
        s.source = q.value(5).toString();
        s.frameBytes = q.value(6).toInt();
        // Column 8 is out_of_range; NULL there means the spurt was not on a sea.
        if (!q.value(8).isNull()) {
            s.onSea = true;
            s.outOfRange = q.value(8).toString().split(u' ', Qt::SkipEmptyParts);
        }
        s.audio = q.value(7).toByteArray();
        // The lookup uses the clamped start time, matched as decimal text against the speech rows'
        // spurt_start_ms.
        if (const auto said = words.constFind(s.talker + u'|' + s.channel + u'|' + QString::number(s.startMs));
            said != words.constEnd()) {
            s.recognised = true;
            s.words = said->first;
            s.spoken = SpokenFields::fromJson(said->second);
        }
        take(s);
    }
}

QList<RecordedOverride> SessionRecord::overrides() const
{
    QSqlQuery q(db(m_connection));
    QList<RecordedOverride> out;
    // Records written before overrides existed have no table: no word
    // given; before who gave it was kept, no name.
    const QString by = hasColumn(QStringLiteral("overrides"), QStringLiteral("given_by")) ? QStringLiteral("given_by")
                                                                                          : QStringLiteral("''");
    // A failed query returns an empty list instead of throwing, which covers records with no
    // overrides table.
    if (!q.exec(QStringLiteral("SELECT trainee, item, result, points, note, at_ms, %1 FROM overrides ORDER BY at_ms")
                    .arg(by)))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                    int(std::clamp<qint64>(q.value(3).toLongLong(), -1000, 1000)), q.value(4).toString(),
                    stored_time(q.value(5)), q.value(6).toString()});
    return out;
}

void SessionRecord::addOverride(const QString &path, const RecordedOverride &o)
{
    // A separate record with its own connection, so any record the caller has open is untouched;
    // it is closed when it goes out of scope.
    SessionRecord record;
    record.openToRead(path); // checks that it is a record, and a sound one
    // A private copy means the record's folder is read-only, so the word could not be saved with
    // it.
    if (!record.m_copyFolder.isEmpty())
        record.fail(tr("the record's folder cannot be written"));
    // Reopened writable on the original path; m_writing stays false, so this record's close stamps
    // no closed_ms and the insert commits on its own.
    record.openDatabase(path, false);
    // The table is created in older records that lack it, and given_by is added to records from
    // before it existed.
    record.exec(QLatin1String(OverridesTable));
    if (!record.hasColumn(QStringLiteral("overrides"), QStringLiteral("given_by")))
        record.exec(QStringLiteral("ALTER TABLE overrides ADD COLUMN given_by TEXT"));
    QSqlQuery q(db(record.m_connection));
    // The primary key is trainee and item, so a new word on the same item replaces the last one.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO overrides(trainee, item, result, points, note, at_ms, given_by) "
                             "VALUES(?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(o.trainee), QVariant(o.item), QVariant(o.result), QVariant(o.points),
                              QVariant(o.note), QVariant(o.atMs), QVariant(o.by)})
        q.addBindValue(v);
    if (!q.exec())
        record.fail(q.lastError());
}

QList<RecordedEvent> SessionRecord::events() const
{
    QSqlQuery q(db(m_connection));
    // Ordered by time, and by id among equal times, so events keep their recorded order.
    if (!q.exec(QStringLiteral("SELECT at_ms, kind, ref, text FROM events ORDER BY at_ms, id")))
        fail(q.lastError());
    QList<RecordedEvent> out;
    while (q.next())
        out.append({stored_time(q.value(0)), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return out;
}

// Returns given-up inject ids in first-seen order, then failed ids that never had an "inject"
// event; e.g. failed A, inject A, failed B, given up C gives C, B.
QStringList SessionRecord::injectsNotSent(const QList<RecordedEvent> &events)
{
    QStringList givenUp, failed;
    QSet<QString> sent;
    for (const RecordedEvent &e : events) {
        QStringList *list = e.kind == QLatin1String("inject given up") ? &givenUp
                            : e.kind == QLatin1String("inject failed") ? &failed
                                                                       : nullptr;
        if (list && !list->contains(e.ref))
            list->append(e.ref);
        if (e.kind == QLatin1String("inject"))
            sent.insert(e.ref);
    }
    for (const QString &id : std::as_const(failed))
        if (!sent.contains(id) && !givenUp.contains(id))
            givenUp << id;
    return givenUp;
}

bool SessionRecord::hasColumn(const QString &table, const QString &column) const
{
    QSqlQuery q(db(m_connection));
    if (!q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        return false;
    while (q.next())
        if (q.value(0).toString() == column)
            return true;
    return false;
}

Exercise SessionRecord::exam() const
{
    Exercise x;
    x.title = meta(QStringLiteral("title"));
    x.expectations = expectations();
    bool number = false;
    const int mark = meta(QStringLiteral("pass_mark")).toInt(&number);
    // The pass mark is set only when stored as a number, clamped to 0 through 100; otherwise
    // Exercise's default stays.
    if (number)
        x.passMark = std::clamp(mark, 0, 100);
    x.centre = meta(QStringLiteral("centre"));
    x.examiner = meta(QStringLiteral("examiner"));
    // Records of the first schema have none of these tables.
    QSqlQuery q(db(m_connection));
    if (hasColumn(QStringLiteral("faults"), QStringLiteral("kind"))) {
        if (!q.exec(QStringLiteral("SELECT kind, text, channel, limit_ms, within_ms, points FROM faults ORDER BY id")))
            fail(q.lastError());
        while (q.next()) {
            Fault f;
            f.kind = q.value(0).toString();
            f.text = q.value(1).toString();
            f.channel = q.value(2).toString();
            f.limitMs = stored_span(q.value(3));
            f.withinMs = stored_span(q.value(4));
            f.points = stored_points(q.value(5));
            x.faults.append(f);
        }
    }
    if (hasColumn(QStringLiteral("trainees"), QStringLiteral("mmsi"))) {
        if (!q.exec(QStringLiteral("SELECT mmsi, name FROM trainees ORDER BY rowid")))
            fail(q.lastError());
        while (q.next())
            x.trainees.append({q.value(1).toString(), q.value(0).toString(), {}});
    }
    if (hasColumn(QStringLiteral("stations"), QStringLiteral("mmsi"))) {
        if (!q.exec(QStringLiteral("SELECT mmsi, name, working_channels FROM stations ORDER BY rowid")))
            fail(q.lastError());
        while (q.next()) {
            SimulatedStationProfile s;
            s.mmsi = q.value(0).toString();
            s.name = q.value(1).toString();
            s.workingChannels = q.value(2).toString().split(u' ', Qt::SkipEmptyParts);
            x.stations.append(s);
        }
    }
    return x;
}

QList<Expectation> SessionRecord::expectations() const
{
    QSqlQuery q(db(m_connection));
    const bool scored = hasColumn(QStringLiteral("expectations"), QStringLiteral("points"));
    const bool tolerance = hasColumn(QStringLiteral("expectations"), QStringLiteral("within_nm"));
    const bool says = hasColumn(QStringLiteral("expectations"), QStringLiteral("says"));
    // Three schema levels: without points only seven columns are read; without within_nm a 0
    // stands in; without says, '' and -1 stand in.
    if (!q.exec(scored ? QStringLiteral("SELECT id, text, kind, after, within_ms, to_mmsi, channel, nature, min_ms, "
                                        "points, %1, %2 FROM expectations ORDER BY rowid")
                             .arg(tolerance ? QStringLiteral("within_nm") : QStringLiteral("0"),
                                  says ? QStringLiteral("says, spoken_position_min") : QStringLiteral("'', -1"))
                       : QStringLiteral("SELECT id, text, kind, after, within_ms, to_mmsi, channel FROM expectations "
                                        "ORDER BY rowid")))
        fail(q.lastError());
    QList<Expectation> out;
    while (q.next()) {
        Expectation e;
        e.id = q.value(0).toString();
        e.text = q.value(1).toString();
        e.kind = q.value(2).toString();
        e.after = q.value(3).toString();
        e.withinMs = stored_span(q.value(4));
        e.to = q.value(5).toString();
        e.channel = q.value(6).toString();
        // Records without scoring keep Expectation's defaults for every later field.
        if (scored) {
            e.nature = q.value(7).toString();
            e.minMs = stored_span(q.value(8));
            e.points = stored_points(q.value(9));
            e.toleranceNm = std::clamp(q.value(10).toDouble(), 0.0, 10000.0);
            e.says = q.value(11).toString().split(u' ', Qt::SkipEmptyParts);
            // NULL or -1 means no spoken position is expected; other values are clamped to -1
            // through 10800.
            e.spokenPositionMinutes = q.value(12).isNull() ? -1 : std::clamp(q.value(12).toDouble(), -1.0, 10800.0);
        }
        out.append(e);
    }
    return out;
}
