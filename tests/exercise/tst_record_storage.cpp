// Session records where the disk fails them: a disk that fills up while
// recording, a record cut off and read from a read-only folder, a record
// copied without its -wal file. The disks are mounted by with_small_disks.sh
// in the test's own namespace.
#include "ExamRecordFixture.h"
#include "SampleCall.h"
#include "core/dsc/DatagramWriter.h"
#include "core/text/Ascii.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/Debrief.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString disk(const char *name)
{
    return qEnvironmentVariable("QUILLET_TEST_DISKS") + QLatin1Char('/') + QLatin1String(name);
}

QByteArray datagram(int n)
{
    const DscCall call =
        sample_call(QStringLiteral("2%1").arg(n % 100000000, 8, 10, QLatin1Char('0')), QStringLiteral("002275300"),
                    QStringLiteral("Individual"), QStringLiteral("Routine"), QStringLiteral("Test"));
    return ascii_encode(datagram_text(DscWriter::Full, call, QString(), KeyOrder::Standard));
}

// A record whose writer stopped without closing it, as after kill -9: its
// tables are in the file, its calls only in the -wal file beside it.
void write_cut_off(const QString &folder, int calls)
{
    ClassroomLink link;
    ClassroomMonitor monitor(link);
    SessionRecord record;
    record.create(folder + QStringLiteral("/cut.quillet"), QStringLiteral("cut off"), 1);
    for (int i = 0; i < calls; ++i)
        record.addCall(monitor.describe(datagram(i), QStringLiteral("10.0.0.2"), i));
    record.commit();
    // The files as the killed writer leaves them; the index (-shm) is rebuilt.
    for (const char *suffix : {"", "-wal"})
        QFile::copy(folder + QStringLiteral("/cut.quillet") + QLatin1String(suffix),
                    folder + QStringLiteral("/copy.quillet") + QLatin1String(suffix));
}

} // namespace

class TestRecordStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("QUILLET_TEST_DISKS"))
            QSKIP("run through with_small_disks.sh");
    }

    void fullDiskStopsTheRecordingAndKeepsWhatWasCommitted()
    {
        ClassroomLink link;
        ClassroomMonitor monitor(link);
        QSignalSpy failed(&monitor, &ClassroomMonitor::recordingFailed);
        const QString path = disk("full") + QStringLiteral("/session.quillet");
        monitor.startRecording(path, QStringLiteral("full"), 1);
        // A flood of calls, with the event loop's commits between bursts.
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        while (failed.isEmpty() && clock.elapsed() < 60000) {
            for (int i = 0; i < 10; ++i)
                monitor.hear(datagram(sent++), QStringLiteral("10.0.0.2"));
            QTest::qWait(25);
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), path + QStringLiteral(": disk full"));
        QVERIFY(!monitor.isRecording());
        // Calls go on being heard, and the failure is not said again.
        QSignalSpy heard(&monitor, &ClassroomMonitor::callHeard);
        for (int i = 0; i < 500; ++i)
            monitor.hear(datagram(sent++), QStringLiteral("10.0.0.2"));
        QTest::qWait(1200);
        QCOMPARE(heard.size(), 500);
        QCOMPARE(failed.size(), 1);

        const Debrief debrief = Debrief::load(path);
        QCOMPARE(debrief.title(), QStringLiteral("full"));
        QVERIFY2(debrief.calls().size() > 100, qPrintable(QString::number(debrief.calls().size())));
        QVERIFY(debrief.calls().size() < sent);
    }

    // A PDF to sign that cannot be written whole is said so, and an older
    // one stays as it was: on a folder that cannot be written, on a full disk.
    void pdfThatCannotBeWrittenIsSaidSo_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("full disk") << "full";
    }

    void pdfThatCannotBeWrittenIsSaidSo()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString record = write_exam_record(dir.filePath("exam.quillet"));
        // An older PDF where the new one goes, and (on the full disk) no room left.
        const QString target = disk(qPrintable(folder)) + QStringLiteral("/exam.pdf");
        const QByteArray old("%PDF- an older report");
        if (folder == QLatin1String("readonly")) {
            QFile earlier(disk("writable") + QStringLiteral("/exam.pdf"));
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
        } else {
            // The disk as the recording test left it is full already.
            for (const QString &name : QDir(disk("full")).entryList(QDir::Files))
                QFile::remove(disk("full") + u'/' + name);
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size() && earlier.flush());
            earlier.close();
            QFile filler(disk("full") + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        // As the examiner writes it, from the command line.
        QProcess report;
        report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"report", record, "--pdf", target, "--force"});
        QVERIFY(report.waitForFinished(60000));
        const QString error = QString::fromUtf8(report.readAllStandardError());
        QCOMPARE(report.exitCode(), 1);
        QVERIFY2(error.contains(target + QStringLiteral(" could not be written")), qPrintable(error));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        QFile::remove(disk("full") + QStringLiteral("/filler"));
        QFile::remove(disk("full") + QStringLiteral("/exam.pdf"));
    }

    void cutOffRecordIsReadFromAReadOnlyFolder()
    {
        QTemporaryDir writer(disk("writable") + QStringLiteral("/XXXXXX"));
        write_cut_off(writer.path(), 30);
        QFile::remove(writer.filePath("cut.quillet-wal")); // that writer's files are not the subject
        const QString readOnly = disk("readonly") + QLatin1Char('/') + QFileInfo(writer.path()).fileName();
        const QStringList before = QDir(readOnly).entryList(QDir::Files);

        const Debrief debrief = Debrief::load(readOnly + QStringLiteral("/copy.quillet"));
        QCOMPARE(debrief.calls().size(), 30);
        QVERIFY2(debrief.notice().startsWith(QStringLiteral("opened read-only")), qPrintable(debrief.notice()));
        QVERIFY(debrief.text().contains(QStringLiteral("Note: opened read-only")));
        QCOMPARE(QDir(readOnly).entryList(QDir::Files), before);
    }

    // An export never goes through a symbolic link: a dangling one named
    // like the file (or the spurt file it writes) is refused and nothing is
    // made where it points, --force or not. A channel or talker holding '/'
    // is made safe in the spurt file's name, never a path.
    void exportsNeverFollowALink_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("force");
        for (const char *option : {"--csv", "--pdf", "--spurts"})
            for (const bool force : {false, true})
                QTest::addRow("%s%s", option, force ? " --force" : "") << option << force;
    }

    void exportsNeverFollowALink()
    {
        QFETCH(QString, option);
        QFETCH(bool, force);
        QTemporaryDir dir;
        const bool spurts = option == QLatin1String("--spurts");
        const QString record = spurts ? dir.filePath("talk.quillet") : write_exam_record(dir.filePath("exam.quillet"));
        qint64 started = 0;
        if (spurts) {
            SessionRecord r;
            r.create(record, QStringLiteral("talk"), 1);
            started = r.meta(QStringLiteral("started_ms")).toLongLong();
            const std::pair<const char *, const char *> spurts[] = {{"../16", "2741/11001"}, {"16", "274111001"}};
            for (int i = 0; i < 2; ++i) {
                RecordedSpurt s;
                s.channel = QLatin1String(spurts[i].first);
                s.talker = QLatin1String(spurts[i].second);
                s.startMs = started + 1000 + i * 4000;
                s.endMs = s.startMs + 1000;
                s.audio = QByteArray(33 * 5, '\0');
                r.addSpurt(s);
            }
            r.close();
        }
        const QString stamp =
            QDateTime::fromMSecsSinceEpoch(started + 5000).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const QString target = dir.filePath(spurts ? QStringLiteral("wav") : QStringLiteral("out"));
        QVERIFY(QDir().mkpath(dir.filePath("wav")));
        const QString link = spurts ? target + u'/' + stamp + QStringLiteral("-ch16-274111001.wav") : target;
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QFile::link(elsewhere, link));
        QStringList args{"report", record, option, target};
        if (force)
            args << QStringLiteral("--force");
        QProcess report;
        report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), args);
        QVERIFY(report.waitForFinished(60000));
        const QString error = QString::fromUtf8(report.readAllStandardError());
        QCOMPARE(report.exitCode(), 1);
        QVERIFY2(error.contains(link + QStringLiteral(" is a symbolic link")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(elsewhere));
        if (spurts) {
            // The spurt before the one refused is written, in the folder.
            const QStringList written = QDir(target).entryList({QStringLiteral("*.wav")}, QDir::Files);
            QVERIFY2(written.size() == 1 && written.first().endsWith(QLatin1String("-ch.._16-2741_11001.wav")),
                     qPrintable(written.join(u' ')));
        }
    }

    void recordWithoutItsLogSaysSo()
    {
        QTemporaryDir folder;
        write_cut_off(folder.path(), 5);
        QVERIFY(QFile::remove(folder.filePath("copy.quillet-wal")));
        // The tables are in the file from the start; the calls were in the log.
        const Debrief debrief = Debrief::load(folder.filePath("copy.quillet"));
        QCOMPARE(debrief.title(), QStringLiteral("cut off"));
        QVERIFY2(debrief.notice().startsWith(QStringLiteral("this record is incomplete: its -wal file is missing")),
                 qPrintable(debrief.notice()));
        QVERIFY(debrief.html().contains(QStringLiteral("Note: this record is incomplete")));

        // A record closed as it should be needs no note, with or without a log.
        ClassroomLink link;
        ClassroomMonitor monitor(link);
        monitor.startRecording(folder.filePath("closed.quillet"), QStringLiteral("closed"), 1);
        monitor.hear(datagram(1), QStringLiteral("10.0.0.2"));
        monitor.stopRecording();
        QVERIFY(!QFile::exists(folder.filePath("closed.quillet-wal")));
        QCOMPARE(Debrief::load(folder.filePath("closed.quillet")).notice(), QString());
        QCOMPARE(Debrief::load(folder.filePath("closed.quillet")).calls().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordStorage)
#include "tst_record_storage.moc"
