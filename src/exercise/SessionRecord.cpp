#include "SessionRecord.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
QSqlDatabase db(const QString &connection)
{
    return QSqlDatabase::database(connection, false);
}
} // namespace

SessionRecord::SessionRecord() : m_connection(QStringLiteral("record-") + QUuid::createUuid().toString(QUuid::Id128))
{
    m_commitTimer.setInterval(1000);
    connect(&m_commitTimer, &QTimer::timeout, this, &SessionRecord::commit);
}

SessionRecord::~SessionRecord()
{
    close();
}

void SessionRecord::fail(const QString &what) const
{
    throw RecordError(QStringLiteral("%1: %2").arg(m_path, what));
}

void SessionRecord::exec(const QString &sql) const
{
    QSqlQuery q(db(m_connection));
    if (!q.exec(sql))
        fail(q.lastError().text());
}

void SessionRecord::create(const QString &path, const QString &title, double speed)
{
    m_path = path;
    if (QFileInfo::exists(path))
        fail(QStringLiteral("the file exists already; a record is never overwritten: name another"));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(path);
    if (!d.open())
        fail(d.lastError().text());
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    exec(QStringLiteral(
        "CREATE TABLE calls(id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, source TEXT, from_mmsi TEXT, "
        "to_mmsi TEXT, format TEXT, category TEXT, information TEXT, nature TEXT, latitude TEXT, "
        "longitude TEXT, position_time TEXT, channel TEXT, kind TEXT, simulated INTEGER, datagram TEXT)"));
    exec(QStringLiteral("CREATE TABLE spurts(id INTEGER PRIMARY KEY, channel TEXT, port INTEGER, start_ms INTEGER, "
                        "end_ms INTEGER, talker TEXT, source TEXT, frame_bytes INTEGER, audio BLOB)"));
    exec(QStringLiteral("CREATE TABLE events(id INTEGER PRIMARY KEY, at_ms INTEGER, kind TEXT, ref TEXT, text TEXT)"));
    exec(QStringLiteral("CREATE TABLE expectations(id TEXT PRIMARY KEY, text TEXT, kind TEXT, after TEXT, "
                        "within_ms INTEGER, to_mmsi TEXT, channel TEXT)"));
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO meta(key, value) VALUES (?, ?)"));
    const std::pair<QString, QString> meta[] = {
        {QStringLiteral("schema_version"), QString::number(SchemaVersion)},
        {QStringLiteral("program"), QStringLiteral("quillet")},
        {QStringLiteral("title"), title},
        {QStringLiteral("started_ms"), QString::number(QDateTime::currentMSecsSinceEpoch())},
        {QStringLiteral("speed"), QString::number(speed)}};
    for (const auto &[key, value] : meta) {
        q.addBindValue(key);
        q.addBindValue(value);
        if (!q.exec())
            fail(q.lastError().text());
    }
    m_writing = true;
    commit();
    m_commitTimer.start();
}

void SessionRecord::openToRead(const QString &path)
{
    m_path = path;
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("no such file"));
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    d.setDatabaseName(path);
    // Read only: a damaged record is left exactly as it is.
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!d.open())
        fail(d.lastError().text());
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
        fail(QStringLiteral("not a session record, or a damaged one (%1)")
                 .arg(q.lastError().isValid() ? q.lastError().databaseText() : q.value(0).toString()));
    bool number = false;
    const int version = meta(QStringLiteral("schema_version")).toInt(&number);
    if (!number)
        fail(QStringLiteral("not a session record (no schema version)"));
    if (version > SchemaVersion)
        fail(QStringLiteral("a record of a newer program (schema %1; this one reads %2)")
                 .arg(version)
                 .arg(SchemaVersion));
}

void SessionRecord::commit()
{
    if (!m_writing)
        return;
    exec(QStringLiteral("COMMIT"));
    exec(QStringLiteral("BEGIN"));
}

void SessionRecord::close()
{
    if (m_connection.isEmpty() || !QSqlDatabase::contains(m_connection))
        return;
    m_commitTimer.stop();
    if (m_writing) {
        QSqlQuery(db(m_connection)).exec(QStringLiteral("COMMIT"));
        m_writing = false;
    }
    {
        QSqlDatabase d = db(m_connection);
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void SessionRecord::addExpectations(const QList<Expectation> &expectations)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO expectations(id, text, kind, after, within_ms, to_mmsi, channel) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const Expectation &e : expectations) {
        for (const QVariant &v : {QVariant(e.id), QVariant(e.text), QVariant(e.kind), QVariant(e.after),
                                  QVariant(e.withinMs), QVariant(e.to), QVariant(e.channel)})
            q.addBindValue(v);
        if (!q.exec())
            fail(q.lastError().text());
    }
}

void SessionRecord::addCall(const RecordedCall &c)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO calls(at_ms, source, from_mmsi, to_mmsi, format, category, information, "
                             "nature, latitude, longitude, position_time, channel, kind, simulated, datagram) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(c.atMs), QVariant(c.source), QVariant(c.from), QVariant(c.to),
                              QVariant(c.format), QVariant(c.category), QVariant(c.information), QVariant(c.nature),
                              QVariant(c.latitude), QVariant(c.longitude), QVariant(c.positionTime),
                              QVariant(c.channel), QVariant(c.kind), QVariant(int(c.simulated)), QVariant(c.datagram)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError().text());
}

void SessionRecord::addSpurt(const RecordedSpurt &s)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO spurts(channel, port, start_ms, end_ms, talker, source, frame_bytes, audio) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(s.channel), QVariant(s.port), QVariant(s.startMs), QVariant(s.endMs),
                              QVariant(s.talker), QVariant(s.source), QVariant(s.frameBytes), QVariant(s.audio)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError().text());
}

void SessionRecord::addEvent(const RecordedEvent &e)
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("INSERT INTO events(at_ms, kind, ref, text) VALUES (?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(e.atMs), QVariant(e.kind), QVariant(e.ref), QVariant(e.text)})
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError().text());
}

QString SessionRecord::meta(const QString &key) const
{
    QSqlQuery q(db(m_connection));
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec())
        fail(q.lastError().text());
    return q.next() ? q.value(0).toString() : QString();
}

QList<RecordedCall> SessionRecord::calls() const
{
    QSqlQuery q(db(m_connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT at_ms, source, from_mmsi, to_mmsi, format, category, information, nature, "
                               "latitude, longitude, position_time, channel, kind, simulated, datagram FROM calls "
                               "ORDER BY at_ms, id")))
        fail(q.lastError().text());
    QList<RecordedCall> out;
    while (q.next()) {
        RecordedCall c;
        c.atMs = q.value(0).toLongLong();
        QString *texts[] = {&c.source, &c.from,     &c.to,        &c.format,       &c.category, &c.information,
                            &c.nature, &c.latitude, &c.longitude, &c.positionTime, &c.channel,  &c.kind};
        for (int i = 0; i < 12; ++i)
            *texts[i] = q.value(i + 1).toString();
        c.simulated = q.value(13).toInt() != 0;
        c.datagram = q.value(14).toString();
        out.append(c);
    }
    return out;
}

QList<RecordedSpurt> SessionRecord::spurts(bool withAudio) const
{
    QSqlQuery q(db(m_connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT channel, port, start_ms, end_ms, talker, source, frame_bytes, %1 FROM spurts "
                               "ORDER BY start_ms, id")
                    .arg(withAudio ? QStringLiteral("audio") : QStringLiteral("NULL"))))
        fail(q.lastError().text());
    QList<RecordedSpurt> out;
    while (q.next()) {
        RecordedSpurt s;
        s.channel = q.value(0).toString();
        s.port = q.value(1).toInt();
        s.startMs = q.value(2).toLongLong();
        s.endMs = q.value(3).toLongLong();
        s.talker = q.value(4).toString();
        s.source = q.value(5).toString();
        s.frameBytes = q.value(6).toInt();
        s.audio = q.value(7).toByteArray();
        out.append(s);
    }
    return out;
}

QList<RecordedEvent> SessionRecord::events() const
{
    QSqlQuery q(db(m_connection));
    if (!q.exec(QStringLiteral("SELECT at_ms, kind, ref, text FROM events ORDER BY at_ms, id")))
        fail(q.lastError().text());
    QList<RecordedEvent> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return out;
}

QList<Expectation> SessionRecord::expectations() const
{
    QSqlQuery q(db(m_connection));
    if (!q.exec(QStringLiteral("SELECT id, text, kind, after, within_ms, to_mmsi, channel FROM expectations")))
        fail(q.lastError().text());
    QList<Expectation> out;
    while (q.next()) {
        Expectation e;
        e.id = q.value(0).toString();
        e.text = q.value(1).toString();
        e.kind = q.value(2).toString();
        e.after = q.value(3).toString();
        e.withinMs = q.value(4).toLongLong();
        e.to = q.value(5).toString();
        e.channel = q.value(6).toString();
        out.append(e);
    }
    return out;
}
