// DSC through a classroom's MQTT broker: a private Mosquitto with
// passwords (and a TLS listener signed by a throwaway CA), stations that
// reach each other only through it.
#include "PrivateBroker.h"
#include "StationFixture.h"
#include "core/dsc/AckBuilder.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/net/MqttConnection.h"
#include "core/net/SocketError.h"
#include "core/station/Station.h"

#include <QSignalSpy>
#include <QTest>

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

} // namespace

class TestBroker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PrivateBroker::available())
            QSKIP("mosquitto, mosquitto_passwd or openssl is missing (scripts/setup-deps --tests)");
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
        QString error;
        QVERIFY(a.connection.open({QUrl(url), "anna", password, {}}, &error));
        QVERIFY(down.wait(5000));
        const QString said = down.first().first().toString();
        QVERIFY2(said.contains(reason) && !said.contains(password), qPrintable(said));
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

private:
    PrivateBroker m_broker;
    PrivateBroker m_tls;
};

QTEST_GUILESS_MAIN(TestBroker)
#include "tst_broker.moc"
