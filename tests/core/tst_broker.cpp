// DSC through a classroom's MQTT broker: a private Mosquitto with
// passwords (and a TLS listener signed by a throwaway CA), stations that
// reach each other only through it.
#include "PrivateBroker.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "core/config/ClassroomServer.h"
#include "core/config/IniFile.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/ClassroomTopics.h"
#include "core/net/MqttConnection.h"
#include "core/net/SocketError.h"
#include "core/station/Station.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <sys/stat.h>

namespace {

constexpr quint16 Port = 18831;
constexpr quint16 TlsPort = 18832;
constexpr quint16 BoundPort = 18834; // the guide's access list, each user bound to an MMSI
constexpr quint16 ExpiredPort = 18835;
constexpr quint16 StalledPort = 18836; // takes connections, never answers

QByteArray call_datagram(const QString &from, const QString &to, const QString &format = QStringLiteral("INDIVIDUAL"),
                         const QString &category = QStringLiteral("ROUTINE"),
                         const QString &info = QStringLiteral("TEST CALL"))
{
    return datagram_text(DscWriter::Full, sample_call(from, to, format, category, info), QString(), KeyOrder::Standard)
        .toLatin1();
}

// What a hostile room member's own MQTT client can do that no station
// does: leave a message retained on the broker, directly or as the will of
// a connection it then drops.
bool leave_retained(quint16 port, const QString &topic, const QByteArray &payload, bool asWill)
{
    mosquitto_lib_init();
    mosquitto *m = mosquitto_new(nullptr, true, nullptr);
    mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_username_pw_set(m, "anna", "sea-1");
    mosquitto_property *props = nullptr;
    mosquitto_property_add_string_pair(&props, MQTT_PROP_USER_PROPERTY, "port", "8091");
    const QByteArray t = topic.toUtf8();
    bool ok = !asWill
              || mosquitto_will_set_v5(m, t.constData(), int(payload.size()), payload.constData(), 1, true, props)
                     == MOSQ_ERR_SUCCESS;
    if (asWill)
        props = nullptr; // the will owns them now
    ok = ok && mosquitto_connect(m, "127.0.0.1", port, 10) == MOSQ_ERR_SUCCESS;
    int mid = 0;
    if (ok && !asWill)
        ok = mosquitto_publish_v5(m, &mid, t.constData(), int(payload.size()), payload.constData(), 1, true, props)
             == MOSQ_ERR_SUCCESS;
    // Long enough for the publication to go out and be answered.
    for (int i = 0; ok && i < 20; ++i)
        mosquitto_loop(m, 20, 1);
    mosquitto_property_free_all(&props);
    if (!asWill)
        mosquitto_disconnect(m);
    // Without a DISCONNECT the broker publishes the will.
    mosquitto_destroy(m);
    return ok;
}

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
        // As the guide has it.
        m_bound.setAccessList("user anna\ntopic read quillet/room1/#\ntopic write quillet/room1/dsc/274111001\n"
                              "topic write quillet/room1/voice/+/274111001\n\nuser ben\ntopic read quillet/room1/#\n"
                              "topic write quillet/room1/dsc/211000002\ntopic write quillet/room1/voice/+/211000002\n");
        QVERIFY(m_bound.start(BoundPort, {"anna:sea-1", "ben:sea-2"}));
        QVERIFY(m_expired.start(ExpiredPort, {"anna:sea-1"}, true, true));
        QVERIFY(m_stalled.listen(QHostAddress::LocalHost, StalledPort));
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
        QCOMPARE(b.station.log().entry(row).call().TXMMSI.str(), QStringLiteral("274111001"));
        const OutgoingCall ack = ack_builder::routine_ack(b.station.log().entry(row).call(), "211000002", "72", true);
        b.station.acknowledge(row, AckKind::Routine, &ack);
        QTRY_COMPARE_WITH_TIMEOUT(atA.size(), 2, 5000);
        QCOMPARE(call_texts(a.station.log().entry(a.station.log().lastLoggedRow()).call()).information.trimmed(),
                 QStringLiteral("ABLE"));
        QVERIFY(!atB.wait(200) || atB.size() == 2);
    }

    // Closing a connection asks its network thread to end and waits for it,
    // never cancels it: cancelled, the thread could hold one of the
    // library's locks, which destroying the client then frees. Closed while
    // busy sending, while connecting and while waiting to retry, each close
    // ends, and promptly.
    void closingEndsTheNetworkThreadCleanly()
    {
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
        for (int i = 0; i < 30; ++i) {
            MqttConnection connection;
            QSignalSpy up(&connection, &MqttConnection::connected);
            QString error;
            QVERIFY(connection.open({QUrl(url), "anna", "sea-1", {}}, &error));
            if (i % 3 == 0)
                QVERIFY(up.wait(5000));
            for (int k = 0; k < 50 && connection.isConnected(); ++k)
                connection.publish(QStringLiteral("quillet/room1/voice/16/274111001"), QByteArray(40, 'v'), 0);
            connection.close();
        }
        // A broker that is not there: the thread waits to retry.
        MqttConnection nowhere;
        QString error;
        QVERIFY(nowhere.open({QUrl(QStringLiteral("mqtt://127.0.0.1:1")), {}, {}, {}}, &error));
        QTest::qWait(1200);
        QElapsedTimer closing;
        closing.start();
        nowhere.close();
        QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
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

    // The guide's access list binds each user to the topic of its MMSI: a
    // call under another MMSI is refused by the broker, or dropped by the
    // station when its sender is not the MMSI of its topic.
    void aUserSendsOnlyAsItsOwnMmsi_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("heard");
        const QString own = QStringLiteral("quillet/room1/dsc/274111001");
        QTest::newRow("its own MMSI on its topic") << own << call_datagram("274111001", "211000002") << true;
        QTest::newRow("another MMSI on its topic") << own << call_datagram("211000009", "211000002") << false;
        QTest::newRow("a distress alert on behalf of a simulated ship")
            << own << call_datagram("269070001", "xxxxxxxxx", "DISTRESS", "-", "-") << true;
        // What scoring would read as another trainee's acknowledgements,
        // dressed in the distress format: no distress alert, so dropped.
        QTest::newRow("a test acknowledgement in the distress format")
            << own << call_datagram("211000002", "002275300", "DISTRESS", "ROUTINE", "TEST ACK") << false;
        QTest::newRow("a distress acknowledgement in another's name")
            << own << call_datagram("211000002", "269070001", "DISTRESS", "DISTRESS", "DIST ACK") << false;
        QTest::newRow("another user's topic")
            << QStringLiteral("quillet/room1/dsc/211000009") << call_datagram("211000009", "211000002") << false;
        QTest::newRow("the shared topic, closed by the list")
            << QStringLiteral("quillet/room1/dsc") << call_datagram("211000009", "211000002") << false;
    }
    void aUserSendsOnlyAsItsOwnMmsi()
    {
        QFETCH(QString, topic);
        QFETCH(QByteArray, datagram);
        QFETCH(bool, heard);
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(BoundPort);
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"), folderB("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation a(folderA, QStringLiteral("room1")), b(folderB, QStringLiteral("room1"));
        QVERIFY(a.connectTo(url, "anna", "sea-1") && b.connectTo(url, "ben", "sea-2"));
        QVERIFY(a.connection.publish(topic, datagram, 1, dsc::ReceivePort));
        // Then a call of anna's station itself, filed under its MMSI: it is
        // heard, and after whatever came before it.
        a.station.send(call_builder::routine_call("274111001", "211000002", "72"));
        QTRY_VERIFY_WITH_TIMEOUT(b.station.log().callCount() >= 1, 5000);
        QTRY_COMPARE(call_texts(b.station.log().entry(b.station.log().lastLoggedRow()).call()).channel.trimmed(),
                     QStringLiteral("72"));
        QCOMPARE(b.station.log().callCount(), heard ? 2 : 1);
    }

    // A message left retained, or as a dropped connection's retained will,
    // is not heard by the stations that connect later, at every start.
    void retainedMessagesAreNotReplayed_data()
    {
        QTest::addColumn<bool>("asWill");
        QTest::newRow("retained") << false;
        QTest::newRow("a retained will") << true;
    }
    void retainedMessagesAreNotReplayed()
    {
        QFETCH(bool, asWill);
        const QString room = asWill ? QStringLiteral("will") : QStringLiteral("retained");
        const QString url = QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
        QVERIFY(leave_retained(Port, classroom_topics::dscFrom(room, "274111001"),
                               call_datagram("274111001", "211000002", "DISTRESS"), asWill));
        StationFolder folder("[radio]\nmmsi=211000002\nmode=1\n");
        BrokerStation b(folder, room);
        QVERIFY(b.connectTo(url, "ben", "sea-2"));
        // A live call after it is heard, alone.
        QVERIFY(b.connection.publish(classroom_topics::dscFrom(room, "274111001"),
                                     call_datagram("274111001", "211000002"), 1, dsc::ReceivePort));
        QTRY_COMPARE_WITH_TIMEOUT(b.station.log().callCount(), 1, 5000);
        QCOMPARE(call_texts(b.station.log().entry(0).call()).format.trimmed(), QStringLiteral("INDIVIDUAL"));
        QVERIFY(!QTest::qWaitFor([&] { return b.station.log().callCount() > 1; }, 300));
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
            QCOMPARE(call_texts(b.station.log().entry(i).call()).to,
                     QStringLiteral("2110%1").arg(i, 5, 10, QLatin1Char('0')));
    }

    // Each fault says what went wrong with which server, and no call goes out.
    void faultsAreSaidAndNothingIsSent_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("ca");
        QTest::newRow("wrong password") << QStringLiteral("mqtt://127.0.0.1:%1").arg(Port) << "hunter2"
                                        << "refused the connection: wrong user name or password" << QString();
        QTest::newRow("certificate not trusted")
            << QStringLiteral("mqtts://127.0.0.1:%1").arg(TlsPort) << "sea-1"
            << "mqtts://127.0.0.1:18832: TLS failed: the broker's certificate is not trusted" << QString();
        const QList<QSslCertificate> served = QSslCertificate::fromPath(m_expired.path(QStringLiteral("server.crt")));
        const QString expiry =
            served.isEmpty() ? QString()
                             : served.first().expiryDate().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
        QTest::newRow("certificate expired")
            << QStringLiteral("mqtts://127.0.0.1:%1").arg(ExpiredPort) << "sea-1"
            << "mqtts://127.0.0.1:18835: TLS failed: the broker's certificate expired on " + expiry << m_expired.ca();
        QTest::newRow("nobody listening") << QStringLiteral("mqtt://127.0.0.1:%1").arg(Port + 10) << "sea-1"
                                          << "mqtt://127.0.0.1:18841: Connection refused" << QString();
        QTest::newRow("a broker that never answers")
            << QStringLiteral("mqtt://127.0.0.1:%1").arg(StalledPort) << "sea-1"
            << "mqtt://127.0.0.1:18836: timed out: the broker took the connection but did not answer" << QString();
    }
    void faultsAreSaidAndNothingIsSent()
    {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        QFETCH(QString, ca);
        StationFolder folder("[radio]\nmmsi=274111001\nmode=1\n");
        BrokerStation a(folder, QStringLiteral("room1"));
        QSignalSpy down(&a.connection, &MqttConnection::disconnected);
        LogCapture log;
        QString error;
        MqttConnection::Options options{QUrl(url), "anna", password, ca};
        options.keepAliveSeconds = 5; // a silent broker is given up after 7.5 s
        QVERIFY(a.connection.open(options, &error));
        QVERIFY(down.wait(10000));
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
        QCOMPARE(a.settings().network.modeStatus(), QStringLiteral("SERVER MODE"));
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
        QCOMPARE(a.settings().network.modeStatus(), QStringLiteral("LOCAL MODE"));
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
    PrivateBroker m_bound;
    PrivateBroker m_expired;
    QTcpServer m_stalled;
};

QTEST_GUILESS_MAIN(TestBroker)
#include "tst_broker.moc"
