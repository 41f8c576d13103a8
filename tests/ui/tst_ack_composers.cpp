/*
 * Receives each kind of incoming DSC call in a shown main window, answers it with the matching
 * acknowledgement button, and checks every visible effect of that answer. sixAcknowledgements is
 * data-driven: each row gives the incoming call, the button, a plan that is played into the modal
 * dialog, a label expected in that dialog, the datagram expected at the peer, the log marker
 * colours, whether the button stays enabled, and the alarm class to watch. The clock and random
 * draws are pinned by fixEnvironment, so the position and time in the answers are fixed strings.
 * failedSendStillMarksTheRow feeds a distress call straight into the station with an unusable data
 * port. It checks that the row, the alarm and the button are still updated after the send error is
 * reported.
 */
#include "ModalScript.h"
#include "Peer.h"
#include "StationFixture.h"
#include "Widgets.h"
#include "core/log/AckBuilder.h"
#include "core/station/Station.h"
#include "ui/AlarmPanels.h"
#include "ui/MainWindow.h"
#include "ui/MessagePage.h"
#include "ui/dialogs/DistressAckDialog.h"
#include "ui/dialogs/RoutineAckDialog.h"
#include "ui/widgets/AlarmPanel.h"
#include "ui/widgets/MessageGrid.h"
#include "ui/widgets/RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Position and time fields shared by every call below that is built with it. The leading and
// trailing commas let it sit directly between an INFO1 field and the CH= field.
const char *Plain = ",DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,";

// 14:05 local time; minutes 27 and 45, thousandths 123 and 010.
void fixEnvironment(StationEnvironment &environment)
{
    // With utc=2 in the station settings, this local 14:05 becomes TIME=12:05 in the position
    // reply expected below.
    environment.setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(14, 5)); });
    // Each draw takes the front value and puts it back at the end, so the draws repeat 27, 123,
    // 45, 10 forever and the requested range is ignored. The position reply expects LATM=27,
    // LATC=123, LONM=45, LONC=010, so the composer must draw in exactly that order.
    auto draws = std::make_shared<QList<int>>(QList<int>{27, 123, 45, 10});
    environment.setDraw([draws](int) {
        const int v = draws->takeFirst();
        draws->append(v);
        return v;
    });
}

// Only the head goes through dots(); the tail is appended unchanged, so the position fields of a
// tail are written with plain commas.
QString incoming(const char *head, const char *tail)
{
    return dots(head) + QLatin1String(tail);
}

} // namespace

class TestAckComposers : public QObject
{
    Q_OBJECT

private slots:
    void sixAcknowledgements_data()
    {
        QTest::addColumn<QString>("call"); // what the peer 269070001 sends
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("plan");       // transmit | quit, and routine choices
        QTest::addColumn<QString>("dialogText"); // a label the dialog shows, "name=text"
        QTest::addColumn<QString>("sent");       // first datagram of the answer, or empty
        QTest::addColumn<QString>("marker");     // fill/outline of the rounded square
        QTest::addColumn<bool>("stillEnabled");
        QTest::addColumn<QString>("alarm");

        // The distress alert comes from 269070001 with nature, position and time. The expected
        // acknowledgement goes out under our own MMSI 274111001 as ALLSHIPS/DISTRESS and echoes
        // DANGER, position, TIME, CH and COMPLY unchanged.
        const QString distress = incoming("TXMMSI=269070001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS····,CATEGORY=-···········,"
                                          "INFO1=-···········,",
                                          "DANGER=02,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,EW=E,"
                                          "TIME=10:42,CH=16,COMPLY=N");
        const QString distressAck = dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=ALLSHIPS····,CATEGORY=DISTRESS····,"
                                         "INFO1=DIST·ACK····,DANGER=02,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,"
                                         "LONC=048,EW=E,TIME=10:42,CH=16,COMPLY=N");
        // After a transmitted distress acknowledgement the button is expected to be disabled
        // (stillEnabled false).
        QTest::newRow("distress, transmit") << distress << "spb_distAck"
                                            << "transmit"
                                            << "lbl_distressID=Distressed ID = 269070001" << distressAck
                                            << "255,0,0/192,192,192" << false << "distress";
        // Quitting sends nothing (empty sent), yet the same marker is expected and the alarm must
        // stop, so the row is marked even without a transmission.
        QTest::newRow("distress, quit") << distress << "spb_distAck"
                                        << "quit" << QString::fromUtf8("lbl_latitudeOf=Latitude      = 41°07.512 N")
                                        << ""
                                        << "255,0,0/192,192,192" << false << "distress";

        // The head ends without a comma because Plain begins with one.
        const QString routine = incoming("TXMMSI=269070001,RXMMSI=274111001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,"
                                         "INFO1=F3E/G3E·TP··",
                                         "")
                                + Plain + "CH=72,COMPLY=N";
        // INFO1 is padded to 12 characters with leftJustified; for example "ABLE" is followed by
        // eight spaces before Plain and the chosen channel.
        auto routineAnswer = [](const char *info, const char *ch) {
            return dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,INFO1=")
                   + QString(QLatin1String(info)).leftJustified(12) + Plain + "CH=" + ch + ",COMPLY=N";
        };
        // The plan has no routine choices, so the proposed channel 72 is answered as ABLE.
        QTest::newRow("routine, proposed channel")
            << routine << "spb_RoutineACK"
            << "transmit"
            << "Label3=TP Channel : 72" << routineAnswer("ABLE", "72") << "0,255,0/0,128,0" << true << "routine";
        // "unable 1" clicks Unable and then channel item 1; the label then reads 09 and the answer
        // is UNABLE on CH=09.
        QTest::newRow("routine, unable on 09")
            << routine << "spb_RoutineACK"
            << "transmit unable 1"
            << "Label3=TP Channel : 09" << routineAnswer("UNABLE", "09") << "0,255,0/0,128,0" << true << "routine";
        // Picking item 1 and then Clear brings back the proposed channel, so both the label and
        // the answer show 72 again.
        QTest::newRow("routine, 09 then clear")
            << routine << "spb_RoutineACK"
            << "transmit able 1 clear"
            << "Label3=TP Channel : 72" << routineAnswer("ABLE", "72") << "0,255,0/0,128,0" << true << "routine";
        QTest::newRow("routine, quit") << routine << "spb_RoutineACK"
                                       << "quit"
                                       << "Label2=To MMSI    : 269070001"
                                       << ""
                                       << "0,255,0/0,128,0" << true << "routine";

        // The reply carries our own position: GPS_LAT=43 and GPS_LON=7 from the settings, plus the
        // drawn minutes and thousandths. It also carries TIME=12:05, which is the pinned 14:05
        // minus utc=2.
        const QString request = incoming("TXMMSI=269070001,RXMMSI=274111001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,"
                                         "INFO1=POS·REQUEST·",
                                         "")
                                + Plain + "CH=16,COMPLY=N";
        QTest::newRow("position request")
            << request << "spb_PosAck"
            << "transmit" << QString::fromUtf8("Label3=Latitude  :  43°27.123N")
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,INFO1=POS·REPLY···,"
                    "DANGER=00,LATD=43,LATM=27,LATC=123,NS=N,LOND=007,LONM=45,LONC=010,EW=E,TIME=12:05,CH=16,COMPLY=N")
            << "255,255,0/255,0,0" << true << "request";

        // The report arrives with NS=S, EW=W and TIME=10:40. The acknowledgement expected below
        // copies those values rather than our own position or the pinned clock.
        const QString report = incoming("TXMMSI=269070001,RXMMSI=274111001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,"
                                        "INFO1=POS·REPORT··,",
                                        "DANGER=00,LATD=43,LATM=27,LATC=123,NS=S,LOND=007,LONM=45,LONC=010,EW=W,"
                                        "TIME=10:40,CH=16,COMPLY=N");
        // The label text ends with a space, and the comparison is exact, so that space is part of
        // what is checked.
        QTest::newRow("position report")
            << report << "spb_posRepAck"
            << "transmit"
            << "Label1=This function will transmit a DSC POSITION REPORT "
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,INFO1=POS·RPT·ACK·,"
                    "DANGER=00,LATD=43,LATM=27,LATC=123,NS=S,LOND=007,LONM=45,LONC=010,EW=W,TIME=10:40,CH=16,COMPLY=N")
            << "128,255,255/0,0,255" << false << "report";

        const QString polling = incoming("TXMMSI=269070001,RXMMSI=274111001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,"
                                         "INFO1=POLLING·····",
                                         "")
                                + Plain + "CH=16,COMPLY=N";
        // Unlike the test acknowledgement, the polling acknowledgement button is expected to be
        // disabled after sending.
        QTest::newRow("polling")
            << polling << "spb_pollAck"
            << "transmit"
            << "Label1=This function will transmit a DSC POLLING ACKNOWLEDGE"
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,INFO1=POLLING·ACK·")
                   + Plain + "CH=16,COMPLY=N"
            << "255,128,255/0,0,255" << false << "request";

        const QString test = incoming("TXMMSI=269070001,RXMMSI=274111001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,"
                                      "INFO1=TEST·CALL···",
                                      "")
                             + Plain + "CH=16,COMPLY=N";
        QTest::newRow("test, transmit")
            << test << "spb_testAck"
            << "transmit"
            << "Label1=This function will transmit a DSC TEST ACKNOWLEDGE"
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,INFO1=TEST·ACK····")
                   + Plain + "CH=16,COMPLY=N"
            << "128,255,255/0,0,255" << true << "request";
        QTest::newRow("test, quit") << test << "spb_testAck"
                                    << "quit"
                                    << "Label1=This function will transmit a DSC TEST ACKNOWLEDGE"
                                    << ""
                                    << "128,255,255/0,0,255" << true << "request";
    }
    void sixAcknowledgements()
    {
        QFETCH(QString, call);
        QFETCH(QString, button);
        QFETCH(QString, plan);
        QFETCH(QString, dialogText);
        QFETCH(QString, sent);
        QFETCH(QString, marker);
        QFETCH(bool, stillEnabled);
        QFETCH(QString, alarm);

        // The peer listens on data_port 9000. The GPS and utc entries supply the own position and
        // time for the position reply.
        StationFolder folder("[radio]\nmmsi=274111001\ndata_port=9000\n[gps_setup]\nGPS_LAT=43\nGPS_LON=7\nutc=2\n");
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // PeerListener collects every datagram the station sends to port 9000. It is compared with
        // drain() after the dialog closes.
        PeerListener peer(9000);

        // The call arrives from the other station over the network.
        QSignalSpy received(&form.station(), &Station::callLogged);
        QUdpSocket sender;
        // The call is sent to 8091 on the local host and must be logged within 2 s; the test fails
        // there if the station is not receiving on that port.
        sender.writeDatagram(ascii_encode(call), QHostAddress::LocalHost, 8091);
        QVERIFY(received.wait(2000));
        // Any alarm value other than distress, routine or request maps to Report.
        const AlarmClass classAlarm = alarm == "distress"  ? AlarmClass::Distress
                                      : alarm == "routine" ? AlarmClass::Routine
                                      : alarm == "request" ? AlarmClass::Request
                                                           : AlarmClass::Report;
        AlarmPanels *alarms = form.alarmPanels();
        // The resting colour is recorded before the tick, so the checks at the end can prove the
        // panel went back to it.
        const QColor resting = alarms->panel(classAlarm)->color();
        QVERIFY(alarms->isFlashing(classAlarm));
        alarms->tick(classAlarm); // caught in its alarm colour
        // Shows that tick() really switched the panel to a different colour, so the later equality
        // with resting is a real change back.
        QVERIFY(alarms->panel(classAlarm)->color() != resting);

        MessageGrid *grid = form.messagePage()->grid();
        // Clicking column 3 of model row 0 selects the only logged call, which enables the
        // acknowledgement button checked next.
        const QRect cell = grid->visualRect(grid->gridModel()->index(0, 3));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(form.messagePage()->selectedRow(), 0);
        // The button is found by object name; an unknown name yields a null pointer and the next
        // line crashes instead of failing cleanly.
        auto *ack = form.findChild<QPushButton *>(button);
        QVERIFY(ack->isEnabled());

        // steps[0] is transmit or quit; routine rows may add able or unable, a channel item index,
        // and then any fourth word to press Clear.
        const QStringList steps = plan.split(' ');
        // section splits on the first '=' only, so a text such as "Distressed ID = 269070001"
        // keeps its own '=' in labelText.
        const QString labelName = dialogText.section('=', 0, 0);
        const QString labelText = dialogText.section('=', 1);
        QString shownText;
        ModalScript script;
        // The handler runs while ack->click() is blocked in the dialog's modal loop. Routine
        // choices are made before the label is read, so the label shows the channel they set.
        script.dialog<AckDialog>([&](AckDialog &d) {
            if (auto *r = qobject_cast<RoutineAckDialog *>(&d)) {
                if (steps.size() > 1)
                    (steps[1] == "unable" ? r->unableButton : r->ableButton)->click();
                if (steps.size() > 2)
                    r->channelGroup->item(steps[2].toInt())->click();
                if (steps.size() > 3)
                    r->clearButton->click();
            }
            shownText = d.findChild<QLabel *>(labelName)->text();
            (steps[0] == "transmit" ? d.transmitButton : d.quitButton)->click();
            // The returned result tells ModalScript how the dialog ended.
            return d.result();
        });
        ack->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(shownText, labelText);

        // An empty sent column requires that nothing at all reached port 9000. Otherwise exactly
        // one datagram must arrive, and it must equal the expected text.
        QCOMPARE(peer.drain(), sent.isEmpty() ? QStringList() : QStringList{sent});
        const QStringList colours = marker.split('/');
        // Turns "r,g,b" into an Rgb; for example "0,128,0" gives green 128.
        auto rgb = [](const QString &t) {
            const QStringList c = t.split(',');
            return Rgb{quint8(c[0].toInt()), quint8(c[1].toInt()), quint8(c[2].toInt())};
        };
        const LogMarker square{MarkerShape::RoundedSquare, rgb(colours[0]), rgb(colours[1]), {}};
        // Grid rows count from 1 (the keyboard test elsewhere compares the current index row plus
        // one), so row 1 is the model row 0 clicked above.
        QCOMPARE(grid->gridModel()->marker(1), square);
        QCOMPARE(grid->gridModel()->rowColour(1), QColor(240, 240, 224));
        QCOMPARE(ack->isEnabled(), stillEnabled);
        // Answering the call must stop the flashing and leave the panel in its resting colour,
        // even though it was caught in the alarm colour.
        QVERIFY(!alarms->isFlashing(classAlarm));
        QCOMPARE(alarms->panel(classAlarm)->color(), resting);
    }

    void failedSendStillMarksTheRow()
    {
        // With data_port 65535 the send fails and a message box is expected. The window is never
        // shown, and the call is passed to receive() directly rather than over the network.
        StationFolder folder("[radio]\nmmsi=274111001\ndata_port=65535\n");
        MainWindow form(folder.environment());
        form.station().receive("TXMMSI=269070001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS    ,CATEGORY=-           ,"
                               "INFO1=-           ,DANGER=01,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,"
                               "EW=E,TIME=10:42,CH=16,COMPLY=N");
        form.messagePage()->clickCell(1, 2);
        ModalScript script;
        script.dialog<DistressAckDialog>([](DistressAckDialog &d) {
            d.transmitButton->click();
            return d.result();
        });
        // The send error must appear as this message box after the dialog's Transmit.
        script.message("Unable to send a message");
        child<QPushButton>(form, "spb_distAck")->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // Despite the failed send, the row gets the rounded square marker, the distress alarm
        // stops and the acknowledgement button is disabled.
        QCOMPARE(form.messagePage()->grid()->gridModel()->marker(1).shape, MarkerShape::RoundedSquare);
        QVERIFY(!form.alarmPanels()->isFlashing(AlarmClass::Distress));
        QVERIFY(!child<QPushButton>(form, "spb_distAck")->isEnabled());
    }
};

QTEST_MAIN(TestAckComposers)
#include "tst_ack_composers.moc"
