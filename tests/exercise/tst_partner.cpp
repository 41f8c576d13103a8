// The practice partner on this PC: a trainee's station (headless, on the
// DSC receive port) sends each kind of call the partner answers; the answer
// must be on the wire byte for byte as a coast station sends it, and logged.
// Some calls go through a classroom server (a private Mosquitto) instead.
#include "PrivateBroker.h"
#include "RunFor.h"
#include "SoxTone.h"
#include "StationFixture.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/MqttConnection.h"
#include "core/net/PortHolder.h"
#include "core/net/SocketError.h"
#include "core/net/UdpServer.h"
#include "core/station/Station.h"
#include "exercise/ClassroomController.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/ClassroomSession.h"
#include "exercise/Debrief.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRunner.h"
#include "exercise/SimulatedStation.h"
#include "voice/AudioThread.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Partner = QStringLiteral("002275300");
const QString Trainee = QStringLiteral("274111001");
constexpr quint16 BrokerPort = 18871;

// The same clock and draws for the partner and for the expected answer.
void fix(StationEnvironment &environment)
{
    environment.setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(14, 5)); });
    environment.setDraw([](int below) { return below / 3; });
}

} // namespace

class TestPartner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_haveBroker = PrivateBroker::available() && m_broker.start(BrokerPort, {"coast:shore", "anna:sea-1"});
    }

    void answersByTheProcedure_data()
    {
        QTest::addColumn<bool>("throughServer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("information");
        QTest::newRow("routine on a public correspondence channel") << false << "routine"
                                                                    << "26"
                                                                    << "ABLE";
        QTest::newRow("routine on a ship-to-ship channel") << false << "routine"
                                                           << "06"
                                                           << "UNABLE";
        QTest::newRow("position request") << false << "position_request"
                                          << ""
                                          << "POS REPLY";
        QTest::newRow("polling") << false << "polling"
                                 << ""
                                 << "POLLING ACK";
        QTest::newRow("test") << false << "test"
                              << ""
                              << "TEST ACK";
        QTest::newRow("position report") << false << "position_report"
                                         << ""
                                         << "POS RPT ACK";
        QTest::newRow("distress alert") << false << "distress"
                                        << ""
                                        << "DIST ACK";
        QTest::newRow("routine through a classroom server") << true << "routine"
                                                            << "26"
                                                            << "ABLE";
        QTest::newRow("distress through a classroom server") << true << "distress"
                                                             << ""
                                                             << "DIST ACK";
    }
    void answersByTheProcedure()
    {
        QFETCH(bool, throughServer);
        QFETCH(QString, kind);
        QFETCH(QString, channel);
        QFETCH(QString, information);
        if (throughServer && !m_haveBroker)
            QSKIP(PrivateBroker::Missing);
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(BrokerPort);

        StationFolder folder(throughServer ? QStringLiteral("[radio]\nmmsi=274111001\n[classroom]\nserver=%1\nroom=r1\n"
                                                            "user=anna\npassword=sea-1\n")
                                                 .arg(url)
                                                 .toUtf8()
                                           : QByteArray("[radio]\nmmsi=274111001\ngroup=027411101\n"));
        Station trainee(folder.environment());
        trainee.configure();
        trainee.startReceiving();
        if (throughServer) {
            QSignalSpy up(trainee.classroomConnection(), &MqttConnection::connected);
            QVERIFY(up.wait(5000));
        }
        QList<QByteArray> wire;
        connect(&trainee.transport(), &DscTransport::datagramReceived, this,
                [&wire](const QByteArray &d) { wire << d; });

        StationEnvironment partnerEnvironment = folder.environment();
        fix(partnerEnvironment);
        ClassroomSettings classroom;
        if (throughServer)
            classroom.server = {url, "r1", "coast", "shore", QString()};
        ClassroomSession partner(classroom, QString(), partnerEnvironment);
        QStringList said;
        connect(&partner, &ClassroomSession::said, this, [&said](const QString &line) { said << line; });
        partner.run(ExerciseRunner::partnerExercise(Partner, QStringLiteral("43N 007E"), QString()), 1, QString(),
                    true);
        if (throughServer)
            QTRY_VERIFY_WITH_TIMEOUT(said.contains("connected to the classroom server " + url + ", room r1"), 5000);

        OutgoingCall call;
        const PositionFix own = trainee.drawFix();
        if (kind == QLatin1String("routine"))
            call = call_builder::routine_call(Trainee, Partner, channel);
        else if (kind == QLatin1String("position_request"))
            call = call_builder::individual_call(Trainee, Partner, call_builder::IndividualKind::PositionRequest);
        else if (kind == QLatin1String("polling"))
            call = call_builder::individual_call(Trainee, Partner, call_builder::IndividualKind::Polling);
        else if (kind == QLatin1String("test"))
            call = call_builder::individual_call(Trainee, Partner, call_builder::IndividualKind::Test);
        else if (kind == QLatin1String("position_report"))
            call = call_builder::position_report(Trainee, Partner, own);
        else
            call = call_builder::distress_alert(trainee.settings().distressedMmsi, QStringLiteral("03"), own);
        QSignalSpy logged(&trainee, &Station::callLogged);
        trainee.send(call);
        // The station hears its own call first, then the answer, and no more.
        QTRY_VERIFY2_WITH_TIMEOUT(logged.size() == 2, qPrintable(said.join(u'\n')), 3000);
        QVERIFY(!logged.wait(300));

        // What a coast station sends: the acknowledgement of the call as it logged it.
        const DscCall &row = call.call;
        OutgoingCall expected;
        if (kind == QLatin1String("routine"))
            expected = ack_builder::routine_ack(row, Partner, channel, information == QLatin1String("ABLE"));
        else if (kind == QLatin1String("position_request")) {
            StationEnvironment same = folder.environment();
            fix(same);
            StationSettings coast;
            coast.latitudeDegrees = QStringLiteral("43");
            coast.longitudeDegrees = QStringLiteral("007");
            expected = ack_builder::position_reply(row, Partner, PositionFix::draw(coast, same));
        } else if (kind == QLatin1String("polling"))
            expected = ack_builder::polling_ack(row, Partner);
        else if (kind == QLatin1String("test"))
            expected = ack_builder::test_ack(row, Partner);
        else if (kind == QLatin1String("position_report"))
            expected = ack_builder::position_report_ack(row, Partner);
        else
            expected = ack_builder::distress_ack(row, Partner);
        // The answer's second datagram is the one for the receive port; on
        // this PC in the other order, through the server as on the network.
        // Through a server the partner may answer the call's first datagram
        // before the room hears its second: the station's own call can come
        // after the answer, so the answer is picked out by its sender.
        QStringList answered;
        for (const QByteArray &d : std::as_const(wire))
            if (d.startsWith("TXMMSI=" + Partner.toLatin1()))
                answered << QString::fromLatin1(d);
        const DscDestination to = dsc_destinations(expected.writer, throughServer ? 1 : 0, 8090).at(1);
        QVERIFY(!answered.isEmpty());
        QCOMPARE(answered.last(), datagram_text(expected.writer, expected.call, Partner, to.order));

        int answerRow = -1;
        for (const QList<QVariant> &each : std::as_const(logged))
            if (trainee.log().entry(each.first().toInt()).call().TXMMSI == Partner)
                answerRow = each.first().toInt();
        QVERIFY(answerRow >= 0);
        const CallTexts answer = call_texts(trainee.log().entry(answerRow).call());
        QCOMPARE(answer.information.trimmed(), information);
        if (information == QLatin1String("UNABLE"))
            QVERIFY(said.join(u'\n').contains(QStringLiteral("channel 06 is not one of its working channels")));
    }

    // However many stations a session plays, their voice takes one audio
    // thread and one connection to the server, and each is still heard as
    // itself under its own topic.
    void playedStationsShareOneVoiceConnection()
    {
        if (!m_haveBroker)
            QSKIP(PrivateBroker::Missing);
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY2(make_tone_wav(tone, 1000, 0.5), "sox could not make the tone");
        StationFolder folder;
        ClassroomSettings classroom;
        classroom.server = {QStringLiteral("mqtt://127.0.0.1:%1").arg(BrokerPort), "r2", "coast", "shore", QString()};
        ClassroomSession session(classroom, Partner, folder.environment());
        QSet<QString> talkers;
        connect(&session.monitor(), &ClassroomMonitor::spurtStarted, this,
                [&talkers](const QString &, const QString &talker) { talkers << talker; });
        session.listen();
        QTRY_VERIFY_WITH_TIMEOUT(session.link().connection()->isConnected(), 5000);
        const QStringList played{QStringLiteral("002275301"), QStringLiteral("002275302"), QStringLiteral("002275303")};
        for (const QString &mmsi : played)
            session.stationFor(mmsi);
        QTRY_VERIFY_WITH_TIMEOUT(session.audio().connectionsMade() == 1, 5000);
        run_for(300); // the voice connection and the subscriptions reach the broker
        for (const QString &mmsi : played) {
            const Result<> spoken = session.stationFor(mmsi).speak(tone, QStringLiteral("16"));
            QVERIFY2(spoken, qPrintable(spoken.text()));
            QTRY_VERIFY_WITH_TIMEOUT(talkers.contains(mmsi), 5000);
        }
        QCOMPARE(session.audio().connectionsMade(), 1);
    }

    // A session with a sea: the trainees' stations take it from the room, a
    // call between ships out of range is not logged at the far one (the
    // console is told no trainee could hear it), and after a move inject
    // brings them within range it is.
    void theSeaDecidesWhoHearsAndAMoveChangesIt()
    {
        if (!m_haveBroker)
            QSKIP(PrivateBroker::Missing);
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(BrokerPort);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sea.toml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[exercise]\ntitle = \"Sea\"\nduration = \"60s\"\n"
                   "[[station]]\nname = \"Coast\"\nmmsi = \"002275300\"\nkind = \"coast\"\n"
                   "position = \"41 40.000N 009 00.000E\"\n"
                   "[[trainee]]\nmmsi = \"274111001\"\nposition = \"41 00.000N 009 00.000E\"\n"
                   "[[trainee]]\nmmsi = \"211000002\"\nposition = \"41 30.000N 009 00.000E\"\n"
                   "[[inject]]\nid = \"close\"\nat = \"3s\"\nkind = \"move\"\nto = \"211000002\"\n"
                   "position = \"41 05.000N 009 00.000E\"\n");
        file.close();
        const ExerciseFile exercise = ExerciseFile::load(path);
        QVERIFY2(exercise.ok(), qPrintable(exercise.problemText()));
        QVERIFY(exercise.exercise().hasSea);

        auto folder = [&](const char *mmsi) {
            return std::make_unique<StationFolder>(
                QStringLiteral("[radio]\nmmsi=%1\n[classroom]\nserver=%2\nroom=r3\nuser=anna\npassword=sea-1\n")
                    .arg(QLatin1String(mmsi), url)
                    .toUtf8());
        };
        const std::unique_ptr<StationFolder> folderA = folder("274111001"), folderB = folder("211000002");
        Station a(folderA->environment()), b(folderB->environment());
        for (Station *s : {&a, &b}) {
            s->configure();
            s->startReceiving();
            QTRY_VERIFY_WITH_TIMEOUT(s->classroomConnection()->isConnected(), 5000);
        }
        ClassroomSettings classroom;
        classroom.server = {url, "r3", "coast", "shore", QString()};
        StationFolder sessionFolder;
        ClassroomSession session(classroom, QString(), sessionFolder.environment());
        QList<RecordedCall> heard;
        connect(&session, &ClassroomSession::heard, this, [&heard](const RecordedCall &c) { heard << c; });
        const QString recordPath = dir.filePath(QStringLiteral("sea.quillet"));
        QVERIFY(session.run(exercise.exercise(), 1, recordPath));
        QTRY_VERIFY_WITH_TIMEOUT(a.world() && b.world(), 5000);
        QCOMPARE(b.world()->vessels.size(), 3);

        const OutgoingCall call = call_builder::routine_call("274111001", "211000002", "72");
        a.send(call);
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, 5000);
        QVERIFY(heard[0].onSea);
        QCOMPARE(heard[0].traineesInRange, QStringList());
        QTest::qWait(300);
        QCOMPARE(b.log().callCount(), 0);
        QCOMPARE(b.callsOutOfRange(), quint64(1));

        // The move comes at 3 s; the stations have it within a second.
        QTRY_VERIFY_WITH_TIMEOUT(b.world()->find("211000002")->position.text() == "41 05.000N 009 00.000E", 8000);
        QTRY_VERIFY_WITH_TIMEOUT(a.world()->find("211000002")->position.text() == "41 05.000N 009 00.000E", 3000);
        a.send(call);
        QTRY_COMPARE_WITH_TIMEOUT(b.log().callCount(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, 5000);
        QCOMPARE(heard[1].traineesInRange, QStringList({"211000002"}));
        session.stop();

        // The record keeps who was in range of each call, and every station's track.
        SessionRecord record;
        record.openToRead(recordPath);
        const QList<RecordedCall> calls = record.calls();
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls[0].onSea && calls[0].traineesInRange.isEmpty());
        QCOMPARE(calls[0].outOfRange, QStringList({"002275300", "211000002"})); // the coast too: 40 miles
        QCOMPARE(calls[1].traineesInRange, QStringList({"211000002"}));
        QVERIFY(Debrief::load(recordPath).html().contains("out of range of 002275300, 211000002"));
        const QList<RecordedTrackPoint> track = record.track();
        QSet<QString> tracked;
        for (const RecordedTrackPoint &p : track)
            tracked << p.mmsi;
        QCOMPARE(tracked, QSet<QString>({"002275300", "274111001", "211000002"}));
        QVERIFY(track.size() >= 3 * 3); // once a second for every station
        QString lastOfB;
        for (const RecordedTrackPoint &p : track)
            if (p.mmsi == QLatin1String("211000002"))
                lastOfB = p.position.text();
        QCOMPARE(lastOfB, QString("41 05.000N 009 00.000E")); // where the move put it
    }

    void aPortAlreadyHeldIsSaid()
    {
        StationFolder folder;
        const Exercise partner = ExerciseRunner::partnerExercise(Partner, QString(), QString());
        ClassroomSession first(ClassroomSettings(), QString(), folder.environment());
        first.run(partner, 1);
        ClassroomSession second(ClassroomSettings(), QString(), folder.environment());
        try {
            second.run(partner, 1);
            QFAIL("the second partner started on a held port");
        } catch (const std::runtime_error &e) {
            // The station's own words for it, and a kind a caller decides on.
            QCOMPARE(QString::fromUtf8(e.what()), UdpServer::addressInUseText());
            QVERIFY(SocketError::isPortInUse(e));
        }
        // And who holds it, to say what to close.
        const PortHolder holder = PortHolder::ofUdpPort(quint16(ClassroomSettings().dataPort));
        QCOMPARE(holder.pid, QCoreApplication::applicationPid());
        QCOMPARE(holder.program, QStringLiteral("tst_partner"));
        QVERIFY(!PortHolder::ofUdpPort(1).known());

        // What the console and the command say about it, from one place:
        // the port, who holds it, and what to do.
        for (const auto program : {ClassroomController::Program::Command, ClassroomController::Program::Console}) {
            ClassroomController controller(second, program, folder.environment());
            const Result<> running = controller.run(partner, ExerciseRunner::Options());
            QVERIFY(!running);
            QCOMPARE(running.kind(), Failure::Kind::PortInUse);
            const QString expected =
                QStringLiteral("%1 (data port 8090)\nIt is held by tst_partner (process %2): close that program and "
                               "start %3.")
                    .arg(UdpServer::addressInUseText())
                    .arg(QCoreApplication::applicationPid())
                    .arg(program == ClassroomController::Program::Console ? "the console again" : "again");
            QCOMPARE(running.text(), expected);
        }
    }

private:
    PrivateBroker m_broker;
    bool m_haveBroker = false;
};

QTEST_GUILESS_MAIN(TestPartner)
#include "tst_partner.moc"
