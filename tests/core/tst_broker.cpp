// DSC through a classroom's MQTT broker: a private Mosquitto with
// passwords (and a TLS listener signed by a throwaway CA), stations that
// reach each other only through it.
#include "PrivateBroker.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "core/config/ClassroomServer.h"
#include "core/config/IniFile.h"
#include "core/dsc/AckBuilder.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/net/MqttConnection.h"
#include "core/net/SocketError.h"
#include "core/station/Station.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

namespace {

constexpr quint16 Port = 18831;
constexpr quint16 TlsPort = 18832;

// A station whose DSC goes through the broker.
struct BrokerStation
{
    MqttConnection connection;
    Station station;
    BrokerStation(StationFolder &folder, const QString &room)
        : station(folder.environment(), std::make_unique<MqttDscTransport>(&connection, room))
    {
        station.configure();
        station.startReceiving();
    }
    bool connectTo(const QString &url, const QString &user, const QString &password, const QString &ca = {})
    {
        QSignalSpy up(&connection, &MqttConnection::connected);
        QString error;
        return connection.open({QUrl(url), user, password, ca}, &error) && up.wait(5000);
    }
};

// Every developer message of the program while it lives.
struct LogCapture
{
    static inline QStringList lines;
    QtMessageHandler previous;
    LogCapture()
    {
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("quillet.*.debug=true"));
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { lines << text; });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

mode_t permissions(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

class TestBroker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        QVERIFY(m_broker.start(Port, {"anna:sea-1", "ben:sea-2"}));
        QVERIFY(m_tls.start(TlsPort, {"anna:sea-1"}, true));
    }

    void callAndAcknowledgementThroughTheBroker_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("privateCa");
        QTest::newRow("mqtt") << QStringLiteral("mqtt://127.0.0.1:%1").arg(Port) << false;
        QTest::newRow("mqtts, the broker's certificate verified")
            << QStringLiteral("mqtts://127.0.0.1:%1").arg(TlsPort) << true;
    }
    void callAndAcknowledgementThroughTheBroker()
    {
        QFETCH(QString, url);
        QFETCH(bool, privateCa);
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"), folderB("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation a(folderA, QStringLiteral("room1")), b(folderB, QStringLiteral("room1"));
        const QString ca = privateCa ? m_tls.ca() : QString();
        QVERIFY(a.connectTo(url, "anna", "sea-1", ca));
        QVERIFY(b.connectTo(url, "anna", "sea-1", ca));
        QSignalSpy atA(&a.station, &Station::callLogged), atB(&b.station, &Station::callLogged);
        a.station.send(call_builder::routine_call("274111001", "211000002", "72"));
        // Each hears the call once, the sender too, as in network mode.
        QTRY_COMPARE_WITH_TIMEOUT(atB.size(), 1, 5000);
        QTRY_COMPARE(atA.size(), 1);
        const int row = b.station.log().lastLoggedRow();
        QCOMPARE(b.station.log().row(row).cell(LogColumn::From), QStringLiteral("274111001"));
        const OutgoingCall ack = ack_builder::routine_ack(b.station.log().row(row), "211000002", "72", true);
        b.station.acknowledge(row, AckKind::Routine, &ack);
        QTRY_COMPARE_WITH_TIMEOUT(atA.size(), 2, 5000);
        QCOMPARE(a.station.log().row(a.station.log().lastLoggedRow()).cell(LogColumn::Information).trimmed(),
                 QStringLiteral("ABLE"));
        QVERIFY(!atB.wait(200) || atB.size() == 2);
    }

    void anotherRoomHearsNothing()
    {
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"), folderB("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation a(folderA, QStringLiteral("room1")), b(folderB, QStringLiteral("room2"));
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
        QVERIFY(a.connectTo(url, "anna", "sea-1") && b.connectTo(url, "ben", "sea-2"));
        QSignalSpy atA(&a.station, &Station::callLogged), atB(&b.station, &Station::callLogged);
        a.station.send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety));
        QTRY_COMPARE_WITH_TIMEOUT(atA.size(), 1, 5000);
        QVERIFY(!atB.wait(500));
    }

    // A room member's message larger than any datagram is dropped and
    // counted; the calls after it are heard.
    void anOversizedMessageIsDropped()
    {
        StationFolder folder("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation b(folder, QStringLiteral("room1"));
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
        QVERIFY(b.connectTo(url, "ben", "sea-2"));
        MqttConnection hostile;
        QSignalSpy up(&hostile, &MqttConnection::connected);
        QString error;
        QVERIFY(hostile.open({QUrl(url), "anna", "sea-1", {}}, &error) && up.wait(5000));
        QSignalSpy dropped(&b.station.transport(), &DscTransport::datagramsDropped);
        QSignalSpy logged(&b.station, &Station::callLogged);
        QVERIFY(hostile.publish(MqttDscTransport::topic("room1"), QByteArray(4 << 20, 'A'), 1, dsc::ReceivePort));
        const QByteArray call =
            datagram_text(DscWriter::Full, sample_call("274111001", "211000002", "INDIVIDUAL", "ROUTINE", "TEST CALL"),
                          QString(), KeyOrder::Standard)
                .toLatin1();
        QVERIFY(hostile.publish(MqttDscTransport::topic("room1"), call, 1, dsc::ReceivePort));
        QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 1, 5000);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first().first().toULongLong(), quint64(1));
    }

    void thousandCallsArriveCompleteAndInOrder()
    {
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"), folderB("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation a(folderA, QStringLiteral("load")), b(folderB, QStringLiteral("load"));
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
        QVERIFY(a.connectTo(url, "anna", "sea-1") && b.connectTo(url, "ben", "sea-2"));
        for (int i = 0; i < 1000; ++i)
            a.station.send(call_builder::routine_call("274111001",
                                                      QStringLiteral("2110%1").arg(i, 5, 10, QLatin1Char('0')), "72"));
        QTRY_COMPARE_WITH_TIMEOUT(b.station.log().callCount(), 1000, 20000);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(b.station.log().row(i).cell(LogColumn::To),
                     QStringLiteral("2110%1").arg(i, 5, 10, QLatin1Char('0')));
    }

    // Each fault says what went wrong with which server, and no call goes out.
    void faultsAreSaidAndNothingIsSent_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << QStringLiteral("mqtt://127.0.0.1:%1").arg(Port) << "hunter2"
                                        << "refused the connection: wrong user name or password";
        QTest::newRow("certificate not trusted")
            << QStringLiteral("mqtts://127.0.0.1:%1").arg(TlsPort) << "sea-1"
            << "mqtts://127.0.0.1:18832: TLS failed: the broker's certificate is not trusted";
        QTest::newRow("nobody listening") << QStringLiteral("mqtt://127.0.0.1:%1").arg(Port + 10) << "sea-1"
                                          << "mqtt://127.0.0.1:18841: Connection refused";
    }
    void faultsAreSaidAndNothingIsSent()
    {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        StationFolder folder("[radio]\nmmsi=274111001\nmode=1\n");
        BrokerStation a(folder, QStringLiteral("room1"));
        QSignalSpy down(&a.connection, &MqttConnection::disconnected);
        LogCapture log;
        QString error;
        QVERIFY(a.connection.open({QUrl(url), "anna", password, {}}, &error));
        QVERIFY(down.wait(5000));
        const QString said = down.first().first().toString();
        QVERIFY2(said.contains(reason) && !said.contains(password), qPrintable(said));
        QCOMPARE(a.connection.state(), MqttConnection::State::Down);
        QCOMPARE(a.connection.lastError(), said);
        // A refusal is said once, not again as the connection it ended.
        QVERIFY(!down.wait(300));
        QVERIFY(!LogCapture::lines.isEmpty());
        QVERIFY2(!LogCapture::lines.join(u'\n').contains(password), qPrintable(LogCapture::lines.join(u'\n')));
        QVERIFY(!a.connection.isConnected());
        QVERIFY_THROWS_EXCEPTION(SocketError,
                                 a.station.send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety)));
    }

    void aBrokerThatGoesAwayIsSaid()
    {
        PrivateBroker broker;
        QVERIFY(broker.start(Port + 2, {"anna:sea-1"}));
        StationFolder folder("[radio]\nmmsi=274111001\nmode=1\n");
        BrokerStation a(folder, QStringLiteral("room1"));
        QVERIFY(a.connectTo(QStringLiteral("mqtt://127.0.0.1:%1").arg(Port + 2), "anna", "sea-1"));
        QSignalSpy down(&a.connection, &MqttConnection::disconnected);
        broker.stop();
        QVERIFY(down.wait(5000));
        QVERIFY_THROWS_EXCEPTION(SocketError,
                                 a.station.send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety)));
    }

    // The [classroom] keys choose the transport: a station that names the
    // server talks through it ("SERVER MODE"), and goes back to UDP when
    // the server is taken out again.
    void aStationTakesItsServerFromItsSettings()
    {
        const QByteArray classroom = QStringLiteral("[classroom]\nserver=mqtt://127.0.0.1:%1\nroom=room1\nuser=anna\n"
                                                    "password=sea-1\n")
                                         .arg(Port)
                                         .toUtf8();
        StationFolder folderA("[radio]\nmmsi=274111001\n" + classroom), folderB("[radio]\nmmsi=211000002\n");
        QFile::setPermissions(folderA.path() + "/quillet.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        Station a(folderA.environment());
        QVERIFY(a.configure().isEmpty());
        // Typed in by hand, the password is now kept from other users.
        QCOMPARE(permissions(folderA.path() + "/quillet.ini"), mode_t(0600));
        QCOMPARE(a.settings().modeStatus(), QStringLiteral("SERVER MODE"));
        QVERIFY(a.classroomConnection());
        QSignalSpy up(a.classroomConnection(), &MqttConnection::connected);
        a.startReceiving();
        QVERIFY(up.wait(5000));
        BrokerStation b(folderB, QStringLiteral("room1"));
        QVERIFY(b.connectTo(QStringLiteral("mqtt://127.0.0.1:%1").arg(Port), "ben", "sea-2"));
        QSignalSpy atA(&a, &Station::callLogged), atB(&b.station, &Station::callLogged);
        // Mode 0 in the file: through the server a call still reaches the room.
        a.send(call_builder::routine_call("274111001", "211000002", "72"));
        QTRY_COMPARE_WITH_TIMEOUT(atB.size(), 1, 5000);
        QTRY_COMPARE(atA.size(), 1);

        folderA.write("[radio]\nmmsi=274111001\n[classroom]\nserver=\n");
        QSignalSpy changed(&a, &Station::transportChanged);
        a.reloadSettings();
        QCOMPARE(changed.size(), 1);
        QVERIFY(!a.classroomConnection());
        QCOMPARE(a.settings().modeStatus(), QStringLiteral("LOCAL MODE"));
        a.reloadSettings();
        QCOMPARE(changed.size(), 1); // the same settings keep the transport
    }

    // A server the station cannot use keeps it off the air: nothing goes
    // out by broadcast in its place.
    void anUnusableServerSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no broker address")
            << QByteArray("server=http://127.0.0.1\n") << "Classroom server: http://127.0.0.1 is no broker address";
        QTest::newRow("a room that names every room")
            << QByteArray("server=mqtt://127.0.0.1:18831\nroom=#\n") << "Classroom server: The room \"#\"";
    }
    void anUnusableServerSendsNothing()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, notice);
        StationFolder folder("[radio]\nmmsi=274111001\nmode=1\n[classroom]\n" + keys);
        Station a(folder.environment());
        const QStringList notices = a.configure();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().startsWith(notice), qPrintable(notices.first()));
        QVERIFY_THROWS_EXCEPTION(SocketError, a.send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety)));
    }

    // Saved with a password, the file is for its owner only; its other
    // lines stay as they were.
    void savedKeysKeepThePasswordPrivate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("quillet.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; my station\n[radio]\nmmsi=274111001\n");
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        ClassroomServer s{"mqtts://classroom.example:8883", "room1", "anna", "sea-1", "/etc/quillet/ca.crt"};
        IniFile ini(path);
        s.save(ini);
        QCOMPARE(permissions(path), mode_t(0600));
        QCOMPARE(ClassroomServer::load(IniFile(path)), s);
        // Spaces around it, quotes around it: the password comes back as typed.
        for (const QString &password : {QStringLiteral(" sea 1 "), QStringLiteral("\"sea\""), QStringLiteral("'s'")}) {
            s.password = password;
            s.save(ini);
            QCOMPARE(ClassroomServer::load(IniFile(path)).password, password);
        }
        QCOMPARE(IniFile(path).readString("radio", "mmsi", ""), QStringLiteral("274111001"));
    }

private:
    PrivateBroker m_broker;
    PrivateBroker m_tls;
};

QTEST_GUILESS_MAIN(TestBroker)
#include "tst_broker.moc"
