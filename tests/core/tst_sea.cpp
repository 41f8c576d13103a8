// The sea of an exercise: positions, the range model, the world as it is
// published, and a station that hears only who is in range of it.
#include "PrivateBroker.h"
#include "StationFixture.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/LoopbackDscTransport.h"
#include "core/dsc/LoopbackNetwork.h"
#include "core/net/MqttConnection.h"
#include "core/sea/SeaWorld.h"
#include "core/sea/WorldChannel.h"
#include "core/station/Station.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Vessel ship(const QString &mmsi, const QString &position, double antenna = 10)
{
    Vessel v;
    v.mmsi = mmsi;
    v.position = *GeoPosition::parse(position);
    v.antenna = antenna;
    return v;
}

} // namespace

class TestSea : public QObject
{
    Q_OBJECT

private slots:
    void positionsReadAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::newRow("minutes") << "41 07.512N 009 33.048E"
                                 << "41 07.512N 009 33.048E";
        QTest::newRow("whole degrees, as before") << "43N 007E"
                                                  << "43 00.000N 007 00.000E";
        QTest::newRow("south and west") << "33 51.5S 151 12.75W"
                                        << "33 51.500S 151 12.750W";
        QTest::newRow("minutes of 60") << "41 60.000N 009 00E"
                                       << "";
        QTest::newRow("latitude 90") << "90N 009E"
                                     << "";
        QTest::newRow("longitude 180") << "41N 180E"
                                       << "";
        QTest::newRow("no hemisphere") << "41 07.5 009 33.0"
                                       << "";
        QTest::newRow("four decimals") << "41 07.5123N 009 33.048E"
                                       << "";
    }
    void positionsReadAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const std::optional<GeoPosition> p = GeoPosition::parse(text);
        QCOMPARE(p ? p->text() : QString(), shown);
    }

    void distancesBearingsAndDeadReckoning()
    {
        const GeoPosition a = *GeoPosition::parse("41N 009E");
        // A degree of latitude is sixty nautical miles.
        QVERIFY(qAbs(a.distanceNm(*GeoPosition::parse("42N 009E")) - 60.0) < 0.1);
        QVERIFY(qAbs(a.bearingTo(*GeoPosition::parse("42N 009E"))) < 0.01);
        QVERIFY(qAbs(a.bearingTo(*GeoPosition::parse("41N 010E")) - 90) < 1);
        // 12 knots for half an hour, east and north: 6 miles each way.
        for (const double course : {0.0, 90.0, 225.0}) {
            const GeoPosition b = a.movedBy(course, 6);
            QVERIFY2(qAbs(a.distanceNm(b) - 6) < 0.01, qPrintable(b.text()));
            QVERIFY(qAbs(a.bearingTo(b) - course) < 0.5);
        }
        // What a call carries: degrees, minutes and thousandths.
        const GeoPosition::CallPieces pieces = GeoPosition::parse("41 07.512N 009 33.048W")->callPieces();
        QCOMPARE(QStringList({pieces.latd, pieces.latm, pieces.latc, pieces.ns, pieces.lond, pieces.lonm, pieces.lonc,
                              pieces.ew}),
                 QStringList({"41", "07", "512", "N", "009", "33", "048", "W"}));
    }

    void theRangeModel()
    {
        RadioRange range;
        // Two 10 m antennas: 2.22 × (√10 + √10) = 14.04 miles; a 60 m coast station to a 10 m ship 24.2.
        QVERIFY(qAbs(range.rangeNm(10, 10, false) - 14.04) < 0.01);
        QVERIFY(qAbs(range.rangeNm(60, 10, false) - 24.217) < 0.01);
        QVERIFY(qAbs(range.rangeNm(10, 10, true) - 7.02) < 0.01);
        QVERIFY(range.dscHeard(1.0) && !range.dscHeard(1.01));
        QCOMPARE(range.voiceNoise(0.5), 0.0);
        QVERIFY(qAbs(range.voiceNoise(0.85) - 0.5) < 1e-9);
        QCOMPARE(range.voiceNoise(1.05), 1.0);
        QVERIFY(range.voiceHeard(1.05) && !range.voiceHeard(1.11));
    }

    void theWorldOnTheWireAndWhatIsRefused_data()
    {
        QTest::addColumn<QByteArray>("message");
        const QByteArray range = R"("range":{"k":2.22,"low":0.5,"clean":0.7,"unreadable":1,"lost":1.1})";
        const QByteArray ship = R"({"mmsi":"274111001","lat":41,"lon":9,"cog":0,"sog":0,"ant":10,"w":25,"gps":true})";
        auto world = [&](const QByteArray &ships, const QByteArray &version = "1") {
            return "{\"v\":" + version + ",\"t\":1," + range + ",\"ships\":[" + ships + "]}";
        };
        QTest::newRow("not JSON") << QByteArray("{\"v\":1,");
        QTest::newRow("another version") << world(ship, "2");
        QTest::newRow("no MMSI") << world(QByteArray(ship).replace("274111001", "27411"));
        QTest::newRow("latitude 91") << world(QByteArray(ship).replace("\"lat\":41", "\"lat\":91"));
        QTest::newRow("a position that is text") << world(QByteArray(ship).replace("\"lat\":41", "\"lat\":\"41\""));
        QTest::newRow("the same MMSI twice") << world(ship + "," + ship);
        QTest::newRow("too large") << world(ship) + QByteArray(SeaWorld::MaxBytes, ' ');
        QByteArray many;
        for (int i = 0; i <= SeaWorld::MaxVessels; ++i)
            many += (i ? "," : "") + QByteArray(ship).replace("274111001", QByteArray::number(274000000 + i));
        QTest::newRow("more ships than a sea holds") << world(many);
    }
    void theWorldOnTheWireAndWhatIsRefused()
    {
        QFETCH(QByteArray, message);
        SeaWorld world;
        world.atMs = 1765000000000;
        world.range.k = 2.5;
        world.vessels = {ship("274111001", "41 07.512N 009 33.048E"), ship("002275300", "41 30N 009 30E", 60)};
        world.vessels[1].coast = true;
        world.vessels[0].lowPower = true;
        world.vessels[0].gps = false;
        // Every field back as sent.
        const std::optional<SeaWorld> back = SeaWorld::decode(world.encode());
        QVERIFY(back);
        QCOMPARE(back->atMs, world.atMs);
        QCOMPARE(back->range, world.range);
        QCOMPARE(back->vessels.size(), 2);
        QCOMPARE(back->vessels[0].position.text(), world.vessels[0].position.text());
        QVERIFY(back->vessels[0].lowPower && !back->vessels[0].gps && back->vessels[1].coast);
        // A message no session sends is dropped and counted, never half taken.
        QVERIFY(!SeaWorld::decode(message));
        ClassroomLink link;
        WorldChannel channel(link);
        channel.receive(message, "10.0.0.1");
        QCOMPARE(channel.dropped(), quint64(1));
        QVERIFY(!channel.world());
    }

    // On the LAN a station takes the sea from the first source only while
    // that one goes on sending; the sea is forgotten when it stops.
    void aSecondSourceIsNotTheSession()
    {
        SeaWorld world;
        world.vessels = {ship("274111001", "41N 009E")};
        ClassroomLink link;
        WorldChannel channel(link);
        QSignalSpy changed(&channel, &WorldChannel::worldChanged);
        channel.receive(world.encode(), "10.0.0.1");
        QVERIFY(channel.world());
        world.vessels[0].position = *GeoPosition::parse("43N 009E");
        channel.receive(world.encode(), "10.0.0.66");
        QCOMPARE(channel.dropped(), quint64(1));
        QCOMPARE(channel.world()->vessels[0].position.text(), QString("41 00.000N 009 00.000E"));
        channel.receive(world.encode(), "10.0.0.1");
        QCOMPARE(channel.world()->vessels[0].position.text(), QString("43 00.000N 009 00.000E"));
        QTRY_VERIFY_WITH_TIMEOUT(!channel.world(), WorldChannel::StaleMs + 2000);
        QCOMPARE(changed.size(), 3);
    }

    // Through a classroom server with the guide's access list, a trainee
    // cannot publish the sea (to move a ship or put themselves in range):
    // the broker drops it, and the stations take only the session's.
    void onlyTheSessionWritesTheSea()
    {
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        PrivateBroker broker;
        broker.setAccessList("user anna\ntopic read quillet/room1/#\ntopic write quillet/room1/dsc/274111001\n"
                             "topic write quillet/room1/voice/+/274111001\n"
                             "\nuser instructor\ntopic readwrite quillet/room1/#\n");
        QVERIFY(broker.start(18863, {"anna:sea-1", "instructor:shore"}));
        auto settings = [](const char *user, const char *password) {
            ClassroomSettings s;
            s.server = {"mqtt://127.0.0.1:18863", "room1", QLatin1String(user), QLatin1String(password), QString()};
            return s;
        };
        ClassroomLink annaLink(settings("anna", "sea-1")), sessionLink(settings("instructor", "shore"));
        for (ClassroomLink *link : {&annaLink, &sessionLink}) {
            QVERIFY(link->open());
            QTRY_VERIFY_WITH_TIMEOUT(link->connection()->isConnected(), 5000);
        }
        WorldChannel heard(annaLink), annasOwn(annaLink), session(sessionLink);
        QVERIFY(heard.listen());
        QTest::qWait(200); // the subscription reaches the broker

        SeaWorld forged;
        forged.vessels = {ship("274111001", "41N 009E")};
        QVERIFY(annasOwn.publish(forged)); // sent; the broker drops it
        QTest::qWait(500);
        QVERIFY(!heard.world());

        SeaWorld real;
        real.vessels = {ship("274111001", "42N 009E")};
        QVERIFY(session.publish(real));
        QTRY_VERIFY_WITH_TIMEOUT(heard.world(), 3000);
        QCOMPARE(heard.world()->vessels[0].position.text(), QString("42 00.000N 009 00.000E"));
    }

    // A call from out of range is never logged; within range, or from a
    // station the sea does not know, it is; the fix is the sea's position.
    void aStationHearsOnlyWhoIsInRange()
    {
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"), folderB("[radio]\nmmsi=211000002\nmode=1\n");
        LoopbackNetwork network;
        auto make = [&](StationFolder &folder) {
            auto station = std::make_unique<Station>(folder.environment(),
                                                     std::make_unique<LoopbackDscTransport>(network, dsc::ReceivePort));
            station->configure();
            station->startReceiving();
            return station;
        };
        std::unique_ptr<Station> a = make(folderA), b = make(folderB);
        SeaWorld world;
        // 30 miles apart, 10 m antennas: 14 miles of range.
        world.vessels = {ship("274111001", "42 00.000N 009 00.000E"), ship("211000002", "42 30.000N 009 00.000E")};
        a->setWorld(world);
        b->setWorld(world);
        const OutgoingCall call = call_builder::routine_call("274111001", "211000002", "72");
        a->send(call);
        QTRY_COMPARE(a->log().callCount(), 1); // its own, as ever
        QTest::qWait(50);
        QCOMPARE(b->log().callCount(), 0);
        QCOMPARE(b->callsOutOfRange(), quint64(1));

        world.vessels[1].position = *GeoPosition::parse("42 05.000N 009 00.000E"); // 5 miles
        b->setWorld(world);
        a->setWorld(world);
        a->send(call);
        QTRY_COMPARE(b->log().callCount(), 1);
        // A sender the sea does not know is heard, as without a sea.
        a->send(call_builder::routine_call("269070001", "211000002", "72"));
        QTRY_COMPARE(b->log().callCount(), 2);

        // The position a call carries is the sea's, to the thousandth.
        const PositionFix fix = a->drawFix();
        QCOMPARE(QStringList({fix.latd, fix.latm, fix.latc, fix.lond, fix.lonm, fix.lonc}),
                 QStringList({"42", "00", "000", "009", "00", "000"}));
        // The GPS lost: for a moment the last fix stands (what follows is the GPS's own test).
        world.vessels[0].gps = false;
        a->setWorld(world);
        QCOMPARE(a->position().state(), PositionSource::State::Waiting);
        QCOMPARE(a->drawFix().latd.str(), QString("42"));
    }
};

QTEST_GUILESS_MAIN(TestSea)
#include "tst_sea.moc"
