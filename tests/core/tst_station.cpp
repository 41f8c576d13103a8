// A station without its window: compose, send, receive, log, raise the
// alarm, acknowledge; over the in-process loopback network and over UDP.
#include "StationFixture.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DscProtocol.h"
#include "core/dsc/LoopbackDscTransport.h"
#include "core/dsc/LoopbackNetwork.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/SocketError.h"
#include "core/station/Station.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Gives a station a fixed clock (11:42:05) and a fixed sequence of random draws, so logged times
// and drawn position fixes come out as exact strings that a test can compare.
void fixEnvironment(StationEnvironment &environment)
{
    environment.setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(11, 42, 5)); });
    // The list is held by a shared_ptr so each copy of the lambda uses one shared sequence. Each
    // draw takes the first value and appends it again, so the values cycle 7, 512, 33, 48, 7… and
    // the list never empties. The int argument is ignored. The drawn values can be seen in the
    // distress test's fix, 43°07.512 S 009°33.048 E.
    auto draws = std::make_shared<QList<int>>(QList<int>{7, 512, 33, 48});
    environment.setDraw([draws](int) {
        const int v = draws->takeFirst();
        draws->append(v);
        return v;
    });
}

// Waits until station has logged count calls.
bool waitForCalls(Station &station, int count)
{
    // The spy is attached before the count is read. The loop reads the log's count again after
    // every signal, so it returns true as soon as count rows exist, and false once two seconds
    // pass with no new callLogged.
    QSignalSpy logged(&station, &Station::callLogged);
    while (station.log().callCount() < count)
        if (!logged.wait(2000))
            return false;
    return true;
}

// Gives the ten display texts of a logged row in one list, so a whole row is compared at once. The
// expected lists show "-" wherever a call has no such field.
QStringList shown(const LogEntry &row)
{
    const CallTexts t = call_texts(row.call());
    return {t.from,   t.to,       t.format,    t.category,     t.information,
            t.nature, t.latitude, t.longitude, t.positionTime, t.channel};
}

} // namespace

class TestStation : public QObject
{
    Q_OBJECT

private slots:
    // Runs the same exchange once over the in-process LoopbackNetwork and once over real UDP
    // sockets on this host.
    void routineCallAndItsAnswer_data()
    {
        QTest::addColumn<bool>("udp");
        QTest::newRow("loopback network") << false;
        QTest::newRow("UDP on this host") << true;
    }
    void routineCallAndItsAnswer()
    {
        // Over UDP one station plays both ships: in local mode it hears its own calls.
        QFETCH(bool, udp);
        // Over UDP, only folderB is turned into a station, and its mode differs from the one used
        // in the loopback case.
        StationFolder folderA("[radio]\nmmsi=274111001\nmode=1\n"),
            folderB(udp ? "[radio]\nmmsi=211000002\nmode=0\n" : "[radio]\nmmsi=211000002\nmode=1\n");
        LoopbackNetwork network;
        // Builds a configured station that is already receiving. A null transport leaves Station
        // to make its own, which the UDP case relies on.
        auto make = [&](StationFolder &folder) {
            fixEnvironment(folder.environment());
            std::unique_ptr<DscTransport> transport;
            if (!udp)
                transport = std::make_unique<LoopbackDscTransport>(network, dsc::ReceivePort);
            auto station = std::make_unique<Station>(folder.environment(), std::move(transport));
            station->configure();
            station->startReceiving();
            return station;
        };
        std::unique_ptr<Station> a = udp ? nullptr : make(folderA);
        std::unique_ptr<Station> b = make(folderB);
        // Over UDP, caller and b are one object, so the sender of the call is also the one that
        // logs it.
        Station &caller = udp ? *b : *a;

        // A routine call from the caller's MMSI to 211000002, proposing channel 72. The row heard
        // at 169 shows it as INDIVIDUAL, ROUTINE, TELEPHONY on 72.
        caller.send(call_builder::routine_call(caller.settings().stationMmsi, "211000002", "72"));
        QVERIFY(waitForCalls(*b, 1));
        const LogEntry &heard = b->log().entry(0);
        QCOMPARE(shown(heard), QStringList({caller.settings().stationMmsi, "211000002", "INDIVIDUAL", "ROUTINE",
                                            "TELEPHONY", "-", "-", "-", "-", "72"}));
        // The received time comes from fixEnvironment's clock, not the wall clock, so it is always
        // 11:42:05.
        QCOMPARE(heard.received().toString("HH:mm:ss"), QString("11:42:05"));
        // Where the network handed it over, and when the socket had it, are kept.
        QCOMPARE(heard.sender(), QString("127.0.0.1"));
        QVERIFY(heard.arrivedMs() > 0);
        QCOMPARE(heard.marker.shape, udp ? MarkerShape::LeftArrow : MarkerShape::RightArrow);
        QVERIFY(b->alarms().isRaised(AlarmClass::Routine));
        // Of the six acknowledgement choices for row 0, only the second is offered for this
        // routine call.
        QCOMPARE(b->acknowledgementsFor(0), (std::array<bool, 6>{false, true, false, false, false, false}));

        // false makes the answer UNABLE, as the reply row shows, and it proposes channel 16
        // instead of 72.
        const OutgoingCall answer = ack_builder::routine_ack(heard.call(), "211000002", "16", false);
        // Acknowledging lowers the routine alarm, marks the row with a green rounded square, and
        // sets handled. The assertions on the next lines check all three.
        b->acknowledge(0, AckKind::Routine, &answer);
        QVERIFY(!b->alarms().isRaised(AlarmClass::Routine));
        QCOMPARE(b->log().entry(0).marker, (LogMarker{MarkerShape::RoundedSquare, {0, 255, 0}, {0, 128, 0}, {}}));
        QVERIFY(b->log().entry(0).handled);

        // The answer travels back through the transport, so the caller's log grows to two rows:
        // its own call at 0 and the reply at 1. Over UDP both rows belong to b.
        QVERIFY(waitForCalls(caller, 2));
        const LogEntry &reply = caller.log().entry(1);
        QCOMPARE(shown(reply), QStringList({"211000002", caller.settings().stationMmsi, "INDIVIDUAL", "ROUTINE",
                                            "UNABLE", "-", "-", "-", "-", "16"}));
        if (!udp) {
            QCOMPARE(caller.log().entry(0).marker.shape, MarkerShape::LeftArrow); // its own call
            QCOMPARE(reply.marker.shape, MarkerShape::RightArrow);
            QVERIFY(!a->alarms().isRaised(AlarmClass::Routine)); // an answer raises nothing
        }
    }

    // GPS_LAT=43 with GPS_NS=S gives the fix's 43° S. The fix time, 09:42, is two hours before the
    // clock's 11:42, matching utc=2.
    void distressAlertAcknowledgedWithItsOwnPosition()
    {
        StationFolder folder("[radio]\nmmsi=274111001\n[gps_setup]\nGPS_LAT=43\nGPS_NS=S\nutc=2\n");
        fixEnvironment(folder.environment());
        LoopbackNetwork network;
        Station station(folder.environment(), std::make_unique<LoopbackDscTransport>(network, dsc::ReceivePort));
        // configure returns a list of problems, and this configuration must produce none.
        QVERIFY(station.configure().isEmpty());
        station.startReceiving();

        // The alert is sent from settings().distressedMmsi, which the row shows as 269070001.
        // Nature "03" is shown as FLOODING, and drawFix draws its minutes from the fixed draws.
        station.send(call_builder::distress_alert(station.settings().distressedMmsi, "03", station.drawFix()));
        QVERIFY(waitForCalls(station, 1));
        QCOMPARE(shown(station.log().entry(0)),
                 QStringList({"269070001", "-", "DISTRESS", "-", "-", "FLOODING", QString::fromUtf8("43°07.512 S"),
                              QString::fromUtf8("009°33.048 E"), "09:42", "16"}));
        QVERIFY(station.alarms().isRaised(AlarmClass::Distress));

        // The acknowledgement repeats the alert's nature, position, time and channel, as row 1
        // shows, with ALLSHIPS as its format.
        const OutgoingCall ack = ack_builder::distress_ack(station.log().entry(0).call(), "274111001");
        station.acknowledge(0, AckKind::Distress, &ack);
        QVERIFY(!station.alarms().isRaised(AlarmClass::Distress));
        QVERIFY(waitForCalls(station, 2));
        QCOMPARE(shown(station.log().entry(1)),
                 QStringList({"274111001", "269070001", "ALLSHIPS", "DISTRESS", "DIST ACK", "FLOODING",
                              QString::fromUtf8("43°07.512 S"), QString::fromUtf8("009°33.048 E"), "09:42", "16"}));
    }

    void refusedAcknowledgementStillMarksTheRow()
    {
        // data_port 65535: the second datagram of a full call goes to port 0, which is refused.
        StationFolder folder("[radio]\nmmsi=274111001\ndata_port=65535\n");
        // The station never starts receiving. receive() feeds the datagram text straight in, as if
        // it had arrived.
        Station station(folder.environment());
        station.configure();
        station.receive("TXMMSI=211000002,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS    ,CATEGORY=-           ,"
                        "INFO1=-           ,DANGER=01,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,"
                        "EW=E,TIME=10:42,CH=16,COMPLY=N");
        QVERIFY(station.alarms().isRaised(AlarmClass::Distress));
        const OutgoingCall ack = ack_builder::distress_ack(station.log().entry(0).call(), "274111001");
        // The send inside acknowledge throws. Afterwards the alarm is down and the row carries the
        // rounded-square marker, so neither step depends on the send succeeding.
        QVERIFY_THROWS_EXCEPTION(SocketError, station.acknowledge(0, AckKind::Distress, &ack));
        QVERIFY(!station.alarms().isRaised(AlarmClass::Distress));
        QCOMPARE(station.log().entry(0).marker.shape, MarkerShape::RoundedSquare);
    }

    void logKeepsItsNewestRows()
    {
        StationFolder folder;
        Station station(folder.environment());
        station.configure();
        QSignalSpy removed(&station.log(), &MessageLog::rowsRemoved);
        // Each call gets its own TXMMSI, 100000000 + i, so every row can be identified after rows
        // are removed.
        auto call = [](int i) {
            return QByteArray("TXMMSI=") + QByteArray::number(100000000 + i)
                   + ",RXMMSI=274111001,FORMAT=INDIVIDUAL  ,CATEGORY=ROUTINE     ,INFO1=POLLING     ,CH=16";
        };
        for (int i = 0; i < MessageLog::MaxRows; ++i)
            station.receive(call(i));
        QCOMPARE(station.log().rowCount(), MessageLog::MaxRows);
        QCOMPARE(removed.size(), 0);
        // One call past MaxRows makes the log drop its DropRows oldest rows in a single
        // rowsRemoved signal, whose first argument equals DropRows. The oldest row left is then
        // the call numbered DropRows, and the newest is the call numbered MaxRows.
        station.receive(call(MessageLog::MaxRows));
        // The oldest rows left together; the row numbers of the rest went down with them.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().toInt(), MessageLog::DropRows);
        QCOMPARE(station.log().rowCount(), MessageLog::MaxRows - MessageLog::DropRows + 1);
        // lastLoggedRow follows the renumbering down and points at the final row.
        QCOMPARE(station.log().lastLoggedRow(), station.log().rowCount() - 1);
        QCOMPARE(call_texts(station.log().entry(0).call()).from, QString::number(100000000 + MessageLog::DropRows));
        QCOMPARE(call_texts(station.log().entry(station.log().lastLoggedRow()).call()).from,
                 QString::number(100000000 + MessageLog::MaxRows));
    }
};

QTEST_GUILESS_MAIN(TestStation)
#include "tst_station.moc"
