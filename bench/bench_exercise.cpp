// Exercise figures: the practice partner's answer time without its human
// delay (a call on the wire to the answer on the wire, on loopback), how
// many calls a second the session record takes, and how long the debrief
// of a 10,000-call session takes. Run headless, with no station running
// on this PC (it uses the DSC receive port).
#include "Percentile.h"
#include "RunFor.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "core/net/UdpServer.h"
#include "exercise/Assessment.h"
#include "exercise/ClassroomSession.h"
#include "exercise/Debrief.h"
#include "exercise/ExerciseRunner.h"
#include "exercise/ReportFile.h"
#include "exercise/SessionRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the partner's answer without a station process: a ClassroomSession on data port 18090 is
// the partner, and a UdpServer on 8091 hears what it sends back. A test call from 274111001 is
// sent 1000 times, and each round waits until a datagram holding "TEST ACK" arrives or a
// one-second timer quits the loop.
void partnerAnswerTime(const QString &folder)
{
    StationEnvironment environment;
    environment.setProgramFolder(folder);
    environment.setStartFolder(folder);
    ClassroomSettings classroom;
    classroom.dataPort = 18090;
    ClassroomSession partner(classroom, QString(), environment);
    UdpServer station(8091);
    // Either starting the partner or binding 8091 can throw; the measurement is then skipped with
    // the reason printed, so the benchmarks after it still run.
    try {
        partner.run(ExerciseRunner::partnerExercise(QStringLiteral("002275300"), QString(), QString()), 1, QString(),
                    true);
        station.activate();
    } catch (const std::exception &e) {
        std::printf("partner answer time: %s\n", e.what());
        return;
    }
    QUdpSocket sender;
    const OutgoingCall call = call_builder::individual_call(QStringLiteral("274111001"), QStringLiteral("002275300"),
                                                            call_builder::IndividualKind::Test);
    // Built once and resent unchanged, so only the partner's handling is timed, not building the
    // call.
    const QByteArray datagram =
        datagram_text(call.writer, call.call, QStringLiteral("274111001"), KeyOrder::Standard).toLatin1();
    QElapsedTimer clock;
    std::vector<double> times;
    QEventLoop loop;
    // Other datagrams the partner sends are ignored; only the acknowledgement stops the clock and
    // ends the round.
    QObject::connect(&station, &UdpServer::datagramReceived, &loop, [&](const QByteArray &d) {
        if (d.contains("TEST ACK")) {
            times.push_back(clock.nsecsElapsed() / 1e6);
            loop.quit();
        }
    });
    for (int i = 0; i < 1000; ++i) {
        // Restarted just before each send, so a time runs from the write on the socket to the
        // acknowledgement's receipt, in milliseconds.
        clock.start();
        sender.writeDatagram(datagram, QHostAddress::LocalHost, 18090);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Rounds that ended on the timer add nothing to times, so the printed count can be below 1000
    // and the percentiles cover answered calls only.
    std::printf("partner answer time (test call heard -> test acknowledgement on the wire, loopback, %zu calls): "
                "p50 %.2f ms, p99 %.2f ms\n",
                times.size(), percentile(times, 0.5), percentile(times, 0.99));
}

RecordedCall sampleCall(int i)
{
    RecordedCall c;
    c.atMs = QDateTime::currentMSecsSinceEpoch() + i;
    c.source = QStringLiteral("10.0.0.%1").arg(i % 250 + 1);
    c.from = QStringLiteral("2741110%1").arg(i % 100, 2, 10, QLatin1Char('0'));
    c.to = QStringLiteral("002275300");
    c.format = QStringLiteral("INDIVIDUAL");
    c.category = QStringLiteral("ROUTINE");
    c.information = QStringLiteral("F3E/G3E TP");
    c.channel = QStringLiteral("26");
    c.kind = i % 2 ? QStringLiteral("routine") : QStringLiteral("test_ack");
    c.datagram = QStringLiteral("TXMMSI=%1\nRXMMSI=002275300\nFORMAT=INDIVIDUAL\n").arg(c.from);
    return c;
}

// A new record whose one expectation is a test acknowledgement within the hour.
void startSession(SessionRecord &record, const QString &path, const QString &title)
{
    record.create(path, title, 1);
    Expectation e;
    e.id = e.text = QStringLiteral("answered");
    e.kind = QStringLiteral("test_ack");
    e.withinMs = 3600000;
    record.addExpectations({e});
}

// Two records are written: 50,000 calls to time writing, then a 10,000-call session with 200
// spurts that the debrief is timed on. Each record lives in its own block so that it is destroyed
// before the file is measured or read.
void recordAndReport(const QString &folder)
{
    const QString path = folder + QStringLiteral("/throughput.quillet");
    {
        SessionRecord record;
        record.create(path, QStringLiteral("bench"), 1);
        const int calls = 50000;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < calls; ++i) {
            record.addCall(sampleCall(i));
            // Commits after calls 1000, 2000 and so on; with 50,000 calls the last of these
            // (i=49999) already covers every call, and the commit after the loop covers counts
            // that are not a multiple of 1000.
            if (i % 1000 == 999)
                record.commit(); // as the one-second timer does, here far more often
        }
        record.commit();
        // The rate includes the commit time, since the timer spans the whole loop.
        std::printf("session record: %.0f calls a second into SQLite (%d calls, committed every 1000)\n",
                    calls / (t.nsecsElapsed() / 1e9), calls);
    }

    const QString session = folder + QStringLiteral("/10k.quillet");
    {
        SessionRecord record;
        startSession(record, session, QStringLiteral("10,000 calls"));
        for (int i = 0; i < 10000; ++i)
            record.addCall(sampleCall(i));
        for (int i = 0; i < 200; ++i) {
            RecordedSpurt s;
            s.channel = QStringLiteral("16");
            // Spurts start 50 ms apart and last 3 s each, so several overlap at any moment.
            s.startMs = QDateTime::currentMSecsSinceEpoch() + i * 50;
            s.endMs = s.startMs + 3000;
            s.talker = QStringLiteral("274111001");
            // 33 × 150 = 4,950 bytes of filler audio per spurt.
            s.audio = QByteArray(33 * 150, 'g');
            record.addSpurt(s);
        }
    }
    QElapsedTimer t;
    t.start();
    // Load, HTML and CSV are timed apart, restarting the timer between them, so each figure is
    // that step alone.
    const Debrief debrief = Debrief::load(session);
    const double load = t.nsecsElapsed() / 1e6;
    t.restart();
    const qsizetype html = debrief.html().size();
    const double htmlMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const qsizetype csv = debrief.csv().size();
    const double csvMs = t.nsecsElapsed() / 1e6;
    std::printf(
        "debrief of 10,000 calls, 200 talk spurts, %lld trainee stations: read and judged %.0f ms, HTML %.0f ms "
        "(%lld kB), CSV %.0f ms (%lld kB)\n",
        qlonglong(debrief.trainees().size()), load, htmlMs, qlonglong(html / 1024), csvMs, qlonglong(csv / 1024));
}

// One call from each of 200,000 stations: the debrief must stay linear in
// stations. Timed as the instructor meets it (the report program, text,
// HTML and CSV) and, inside this process, the reading and judging alone.
void manyStations(const QString &folder)
{
    // Each station sends exactly one call: from is "2" and i padded to eight digits, so i=42 gives
    // "200000042" and no two calls share a sender.
    const int stations = 200000;
    const QString session = folder + QStringLiteral("/200k-stations.quillet");
    {
        SessionRecord record;
        startSession(record, session, QStringLiteral("200,000 stations"));
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < stations; ++i) {
            RecordedCall c = sampleCall(i);
            c.from = QStringLiteral("2%1").arg(i, 8, 10, QLatin1Char('0'));
            // Calls 1 ms apart from the session's start, spread over 200 s.
            c.atMs = start + i;
            record.addCall(c);
        }
    }
    QElapsedTimer t;
    t.start();
    const Debrief debrief = Debrief::load(session);
    const double load = t.nsecsElapsed() / 1e6;
    std::printf("debrief of %d stations, one call each (component, in this process): read and judged %.0f ms\n",
                stations, load);
    QProcess report;
    t.restart();
    // Runs the report program as a separate process and waits without a limit; the time includes
    // starting that process and writing both files.
    report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM),
                 {QStringLiteral("report"), session, QStringLiteral("--html"), folder + QStringLiteral("/200k.html"),
                  QStringLiteral("--csv"), folder + QStringLiteral("/200k.csv")});
    report.waitForFinished(-1);
    std::printf("quillet-exercise report of %d stations (text, HTML and CSV): %.1f s, exit %d\n", stations,
                t.nsecsElapsed() / 1e9, report.exitCode());
}

} // namespace

// An exam of 100 trainees and 50 tasks with 100,000 calls and 2,000 talk
// spurts: the time to score it, and to write its PDF.
// QUILLET_BENCH_KEEP=folder keeps the PDF there, to look at.
void scoreAnExam(const QString &folder)
{
    Exercise exam;
    exam.title = QStringLiteral("SRC practical exam, 100 trainees");
    SimulatedStationProfile coast;
    coast.name = QStringLiteral("Coast");
    coast.mmsi = QStringLiteral("002275300");
    coast.workingChannels = {QStringLiteral("26"), QStringLiteral("27")};
    exam.stations << coast;
    // Trainee MMSIs 274111000 to 274111099 follow the same pattern as sampleCall's senders, so
    // every recorded call comes from one of the trainees.
    for (int t = 0; t < 100; ++t)
        exam.trainees.append(
            {QStringLiteral("Trainee %1").arg(t + 1), QStringLiteral("2741110%1").arg(t, 2, 10, QLatin1Char('0')), {}});
    const QStringList kinds{QStringLiteral("routine"), QStringLiteral("test"), QStringLiteral("polling"),
                            QStringLiteral("voice")};
    for (int k = 0; k < 50; ++k) {
        Expectation e;
        e.id = QStringLiteral("task%1").arg(k);
        e.text = QStringLiteral("task %1").arg(k + 1);
        // The four kinds cycle over the 50 tasks; only voice and routine tasks name channel 26,
        // and points cycle 1, 2, 3.
        e.kind = kinds[k % kinds.size()];
        e.withinMs = 3600000;
        e.channel =
            e.kind == QLatin1String("voice") || e.kind == QLatin1String("routine") ? QStringLiteral("26") : QString();
        e.points = 1 + k % 3;
        exam.expectations << e;
    }
    exam.faults.append({QStringLiteral("voice_on_channel"),
                        QStringLiteral("talked on channel 70"),
                        QStringLiteral("70"),
                        0,
                        0,
                        1,
                        {}});
    exam.faults.append({QStringLiteral("routine_channel_not_working"),
                        QStringLiteral("proposed a channel the coast does not work"),
                        QString(),
                        0,
                        0,
                        1,
                        {}});
    const QString path = folder + QStringLiteral("/exam.quillet");
    {
        SessionRecord record;
        record.create(path, exam.title, 1);
        record.addExam(exam);
        // Times are taken from the record's own start so that every call and spurt falls inside
        // the tasks' hour: 100,000 calls 30 ms apart and 2,000 spurts 1500 ms apart both end
        // 3,000,000 ms (50 minutes) in.
        const qint64 t0 = record.meta(QStringLiteral("started_ms")).toLongLong();
        for (int i = 0; i < 100000; ++i) {
            RecordedCall c = sampleCall(i);
            c.atMs = t0 + i * 30;
            // Calls use only the first three kinds, so the voice tasks are met by spurts alone.
            c.kind = kinds[i % 3];
            // Every seventh call is on channel 72, the rest on 26.
            c.channel = i % 7 ? QStringLiteral("26") : QStringLiteral("72");
            record.addCall(c);
            if (i % 1000 == 999)
                record.commit();
        }
        for (int i = 0; i < 2000; ++i) {
            RecordedSpurt s;
            // Every tenth spurt is on channel 70, the channel the first fault names.
            s.channel = i % 10 ? QStringLiteral("26") : QStringLiteral("70");
            s.startMs = t0 + i * 1500;
            s.endMs = s.startMs + 4000;
            s.talker = QStringLiteral("2741110%1").arg(i % 100, 2, 10, QLatin1Char('0'));
            record.addSpurt(s);
        }
    }
    QElapsedTimer t;
    t.start();
    const Assessment assessment = Assessment::load(path);
    const double scoring = t.nsecsElapsed() / 1e6;
    const QString keep = qEnvironmentVariable("QUILLET_BENCH_KEEP");
    const QString pdf = (keep.isEmpty() ? folder : keep) + QStringLiteral("/exam.pdf");
    // Removed first so that the size printed afterwards is 0 if this run wrote nothing, never a
    // file left from an earlier run.
    QFile::remove(pdf);
    t.start();
    const bool written = ReportFile::write(pdf, assessment.pdf(), ReportFile::Overwrite::Allowed).ok();
    const double writing = t.nsecsElapsed() / 1e6;
    std::printf("exam scores: %lld trainees x %lld tasks, 100000 calls, 2000 spurts scored in %.0f ms; the PDF (a "
                "page or two per trainee and a class summary)%s in %.0f ms (%.1f MB)\n",
                qlonglong(assessment.trainees().size()), qlonglong(exam.expectations.size()), scoring,
                written ? "" : " NOT written", writing, QFileInfo(pdf).size() / 1e6);
}

int main(int argc, char *argv[])
{
    // The PDF needs fonts: a GUI application, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Runs the four benchmarks in turn in one temporary folder, deleted when main returns; each
    // writes its own file names in it. channels.ini is copied in before the partner starts, since
    // the partner's program folder is this folder.
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(QUILLET_SOURCE_DIR "/resources/channels.ini"), dir.filePath("channels.ini"));
    // This call alone passes the folder with a trailing slash.
    partnerAnswerTime(dir.path() + u'/');
    recordAndReport(dir.path());
    manyStations(dir.path());
    scoreAnExam(dir.path());
    return 0;
}
