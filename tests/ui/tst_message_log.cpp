/*
 * Feeds datagrams through Station::receive into a full MainWindow and checks what the message page
 * makes of them: log rows, alarm flashes, the acknowledgement buttons offered, and the row the
 * trainee chose. Own stands for this station, and Other and Third for two stations besides it.
 * Grid rows are log rows plus one for the header. clickCell takes the grid row first.
 */
#include "ModalScript.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "Widgets.h"
#include "core/dsc/DatagramWriter.h"
#include "core/log/LogRules.h"
#include "core/station/Station.h"
#include "core/text/Ascii.h"
#include "ui/AlarmPanels.h"
#include "ui/MainWindow.h"
#include "ui/MessagePage.h"
#include "ui/StationColours.h"
#include "ui/widgets/AlarmPanel.h"
#include "ui/widgets/MessageGrid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// Own is the MMSI this station starts with, so calls addressed to it count as "to us".
const QString Own = "274111001", Other = "269070001", Third = "244000003";

// A datagram as another station's plain writer makes it.
QByteArray call(const QString &from, const QString &to, const QString &format, const QString &category,
                const QString &info, const QString &ch = "16")
{
    DscCall c;
    c.RXMMSI = to;
    // Text fields are padded with spaces to 12 characters.
    c.FORMAT = format.leftJustified(12);
    c.CATEGORY = category.leftJustified(12);
    c.INFO1 = info.leftJustified(12);
    c.CH = ch;
    return ascii_encode(datagram_text(DscWriter::Plain, c, from, KeyOrder::Standard));
}

QByteArray distressAlert(const QString &from)
{
    // The alert is addressed to "xxxxxxxxx". Its sender travels inside the call, so the writer's
    // separate sender argument is left empty.
    const DscCall c = sample_call(from, "xxxxxxxxx", "DISTRESS", "-", "-", "03");
    return ascii_encode(datagram_text(DscWriter::Full, c, QString(), KeyOrder::Standard));
}

// The order matters: clickOffersTheFittingAck names buttons by index, 0 for distress through 5 for
// test call.
QList<QPushButton *> ackButtons(const MainWindow &f)
{
    QList<QPushButton *> buttons;
    for (const char *name :
         {"spb_distAck", "spb_RoutineACK", "spb_PosAck", "spb_posRepAck", "spb_pollAck", "spb_testAck"})
        buttons << child<QPushButton>(f, name);
    return buttons;
}
} // namespace

class TestMessageLog : public QObject
{
    Q_OBJECT

private slots:
    void firstRowThenAppendedRows()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        MessageGrid *grid = form.messagePage()->grid();
        form.station().receive(distressAlert(Other));
        // The first call takes the spare empty row rather than adding one, so there are still 2
        // rows.
        QCOMPARE(grid->rowCount(), 2); // the empty first row is filled
        QCOMPARE(form.station().log().lastLoggedRow() + 1, 1);
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(grid->cell(1, 1)).hasMatch());
        QStringList row;
        // Columns 2 to 11, From to CH.
        for (int c = 2; c < 12; ++c)
            row << grid->cell(c, 1);
        QCOMPARE(row, QStringList({Other, "-", "DISTRESS", "-", "-", "FLOODING", QString::fromUtf8("41°07.512 N"),
                                   QString::fromUtf8("009°33.048 E"), "10:42", "16"}));
        // The call itself stays in the log, for the acknowledgement to send back.
        const DscCall kept = form.station().log().entry(0).call();
        QCOMPARE(QStringList({kept.DANGER, kept.LATD, kept.LATM, kept.LATC, kept.NS, kept.LOND, kept.LONM, kept.LONC,
                              kept.EW, kept.TIME}),
                 QStringList({"03", "41", "07", "512", "N", "009", "33", "048", "E", "10:42"}));
        QCOMPARE(grid->gridModel()->marker(1).shape, MarkerShape::RightArrow);
        QVERIFY(form.alarmPanels()->isFlashing(AlarmClass::Distress));

        // F3E/G3E TP is shown as TELEPHONY, and the working channel 06 appears in CH.
        form.station().receive(call(Other, Own, "INDIVIDUAL", "ROUTINE", "F3E/G3E TP", "06"));
        form.station().receive(call(Other, Third, "INDIVIDUAL", "ROUTINE", "POLLING"));
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(form.station().log().lastLoggedRow() + 1, 3);
        QCOMPARE(grid->currentGridRow(), 3);
        QCOMPARE(grid->cell(6, 2), QString("TELEPHONY"));
        QCOMPARE(grid->cell(11, 2), QString("06"));
        // A call with no position shows "-" for its latitude.
        QCOMPARE(grid->cell(8, 2), QString("-"));
        QVERIFY(form.alarmPanels()->isFlashing(AlarmClass::Routine));
        QVERIFY(!form.alarmPanels()->isFlashing(AlarmClass::Request)); // the polling call was for another station
    }

    // Until the trainee chooses, the log shows the newest call and the
    // answers offered before go (a position report's stays); a row the
    // trainee chose stays chosen, with its answers, whatever comes after.
    void newCallLeavesTheTraineesChoice()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        form.station().receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "POS REPORT"));
        // Every button is enabled first, so the next call shows which ones it turns off.
        for (QPushButton *b : ackButtons(form))
            b->setEnabled(true);
        form.station().receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "POLLING"));
        for (QPushButton *b : ackButtons(form))
            QCOMPARE(b->isEnabled(), b == child<QPushButton>(form, "spb_posRepAck"));
        // Grid row 2, the newest call, is current while nothing has been chosen.
        QCOMPARE(form.messagePage()->grid()->currentGridRow(), 2);

        // Grid row 1, column 2, which is log row 0.
        form.messagePage()->clickCell(1, 2); // the trainee chooses the position report
        QCOMPARE(form.messagePage()->selectedRow(), 0);
        for (int i = 0; i < 3; ++i)
            form.station().receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "TEST CALL"));
        // The current row stays on the chosen row 1 through all three new calls.
        QCOMPARE(form.messagePage()->grid()->currentGridRow(), 1);
        QCOMPARE(form.messagePage()->selectedRow(), 0);
        QVERIFY(child<QPushButton>(form, "spb_posRepAck")->isEnabled());
    }

    void markupArrivesAsText()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        // A raw datagram with markup in its fields. Each cell holds the text as parsed, and none
        // of it is rendered as markup.
        form.station().receive("TXMMSI=<b>12</b>,RXMMSI=<img src=x>,FORMAT=<i>INDIVIDU,INFO1=<a href=y>");
        QCOMPARE(form.messagePage()->grid()->cell(2, 1), QString("<b>12</b>"));
        QCOMPARE(form.messagePage()->grid()->cell(3, 1), QString("<img src="));
        QCOMPARE(form.messagePage()->grid()->cell(4, 1), QString("<i>INDIVIDU,"));
        QCOMPARE(form.messagePage()->grid()->gridModel()->index(0, 2).data(Qt::AccessibleTextRole).toString(),
                 QString("<b>12</b>"));
    }

    void alarmFlashesUntilStopped()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        form.station().receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "POS REQUEST"));
        // A test call raises the same alarm class as the position request, so the panel shows one
        // alarm.
        form.station().receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "TEST CALL")); // same class: one alarm
        QVERIFY(form.alarmPanels()->timer(AlarmClass::Request)->isActive());
        QCOMPARE(form.alarmPanels()->timer(AlarmClass::Request)->interval(), 300);
        QCOMPARE(form.alarmPanels()->panel(AlarmClass::Request)->color(), station_colours::Request);
        // Each tick swaps the panel between its base and flash colour.
        form.alarmPanels()->tick(AlarmClass::Request);
        QCOMPARE(form.alarmPanels()->panel(AlarmClass::Request)->color(), station_colours::RequestFlash);
        form.alarmPanels()->tick(AlarmClass::Request);
        QCOMPARE(form.alarmPanels()->panel(AlarmClass::Request)->color(), station_colours::Request);
        // What raised it is said to assistive tools (an alert, and the panel's description).
        AlarmPanel *panel = form.alarmPanels()->panel(AlarmClass::Request);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description),
                 QString("Request alarm: call from 269070001, test call"));
        form.station().receive(distressAlert(Other));
        QCOMPARE(form.alarmPanels()->panel(AlarmClass::Distress)->alarmText(),
                 QString("Distress alarm: call from 269070001, flooding"));
        // Clearing the distress alarm leaves the request alarm flashing.
        form.station().alarms().clear(AlarmClass::Distress);
        form.alarmPanels()->tick(AlarmClass::Request);
        form.station().alarms().clear(AlarmClass::Request); // in the alarm-colour half
        QCOMPARE(panel->alarmText(), QString());
        QVERIFY(!form.alarmPanels()->timer(AlarmClass::Request)->isActive());
        // After clear the panel is back in its base colour with its timer stopped.
        QCOMPARE(form.alarmPanels()->panel(AlarmClass::Request)->color(), station_colours::Request);
        QVERIFY(!form.alarmPanels()->isFlashing(AlarmClass::Distress)
                && !form.alarmPanels()->isFlashing(AlarmClass::Routine)
                && !form.alarmPanels()->isFlashing(AlarmClass::Report));
    }

    // The alarm key: clicking the flashing panel, or Esc in the window, stops
    // that alarm; the call stays unhandled in the log, and the DISTRESS ACK
    // dialog's way stays open.
    void alarmStopsByItsPanelOrEsc_data()
    {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("panel clicked") << false;
        QTest::newRow("Esc") << true;
    }

    void alarmStopsByItsPanelOrEsc()
    {
        QFETCH(bool, byEsc);
        StationFolder folder;
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.station().receive(distressAlert(Other));
        QVERIFY(form.alarmPanels()->isFlashing(AlarmClass::Distress));
        if (byEsc)
            QTest::keyClick(form.messagePage()->grid(), Qt::Key_Escape);
        else
            QTest::mouseClick(form.alarmPanels()->panel(AlarmClass::Distress), Qt::LeftButton);
        QVERIFY(!form.alarmPanels()->isFlashing(AlarmClass::Distress));
        QVERIFY(!form.station().alarms().isRaised(AlarmClass::Distress));
        // Stopping the alarm does not mark the call handled.
        QVERIFY(!form.station().log().entry(0).handled);
        form.messagePage()->clickCell(1, 1);
        // The unhandled alert still offers its acknowledgement.
        QVERIFY(child<QPushButton>(form, "spb_distAck")->isEnabled());
    }

    // An able acknowledgement to or from this station offers its working
    // channel, as a DSC unit does (Enter accepts); others' do not.
    void ableAcknowledgementOffersTheWorkingChannel_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("answer"); // 0: nothing asked
        QTest::addColumn<QString>("tuned");
        QTest::newRow("to us, accepted") << Other << Own << int(QMessageBox::Yes) << "84";
        QTest::newRow("to us, declined") << Other << Own << int(QMessageBox::No) << "16";
        QTest::newRow("ours, accepted") << Own << Other << int(QMessageBox::Yes) << "84";
        QTest::newRow("between others") << Other << Third << 0 << "16";
    }

    void ableAcknowledgementOffersTheWorkingChannel()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, answer);
        QFETCH(QString, tuned);
        StationFolder folder;
        MainWindow form(folder.environment());
        ModalScript script;
        // Registers the box with the answer the test gives; with no box registered, any box that
        // opens is reported as a problem.
        if (answer)
            script.message("Go to channel 84?", answer);
        form.station().receive(call(from, to, "INDIVIDUAL", "ROUTINE", "ABLE", "84"));
        // Handles queued events, so a box opened after receive() has returned still comes before
        // the check.
        QCoreApplication::processEvents();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        const Station &station = form.station();
        // The selected row is looked up in the channel table; only acceptance moves it from 16 to
        // 84.
        QCOMPARE(station.channels().row(form.station().channelSelector().row()).channel.str().trimmed(), tuned);
    }

    void chosenRowFollowsWhenTheOldestRowsLeave()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        Station &station = form.station();
        MessageGrid *grid = form.messagePage()->grid();
        const QByteArray other = call(Other, Third, "INDIVIDUAL", "ROUTINE", "POLLING");
        // 1500 calls between other stations fill log rows 0 to 1499.
        for (int i = 0; i < 1500; ++i)
            station.receive(other);
        // Log row 1500: its acknowledgement stays offered while other calls come in.
        station.receive(call(Other, Own, "INDIVIDUAL", "SAFETY", "POS REPORT"));
        // Grid row 1501 is log row 1500, the position report.
        form.messagePage()->clickCell(1501, 2);
        grid->setCurrentGridRow(1501);
        QCOMPARE(form.messagePage()->selectedRow(), 1500);
        while (station.log().rowCount() < MessageLog::MaxRows)
            station.receive(other);
        // One call past MaxRows drops the oldest DropRows rows, leaving MaxRows - DropRows + 1.
        station.receive(other); // the oldest thousand leave
        QCOMPARE(station.log().rowCount(), MessageLog::MaxRows - MessageLog::DropRows + 1);
        // The chosen row moves down by the same count, from 1500 to 1500 - DropRows.
        QCOMPARE(form.messagePage()->selectedRow(), 1500 - MessageLog::DropRows);
        QCOMPARE(log_texts(station.log().entry(form.messagePage()->selectedRow()))[size_t(LogColumn::Information)],
                 QString("POS REPORT"));
        QVERIFY(child<QPushButton>(form, "spb_posRepAck")->isEnabled());
        QCOMPARE(grid->currentGridRow(), form.messagePage()->selectedRow() + 1); // the trainee's row stays current

        // Once the chosen row itself has left, nothing is offered for it.
        for (int i = 0; i < MessageLog::DropRows; ++i)
            station.receive(other);
        QCOMPARE(form.messagePage()->selectedRow(), -1);
        QVERIFY(!child<QPushButton>(form, "spb_posRepAck")->isEnabled());
    }

    void clickOffersTheFittingAck_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("button"); // index into ackButtons, -1 for none
        QTest::newRow("distress alert") << distressAlert(Other) << 0;
        QTest::newRow("distress alert sent here") << distressAlert(Own) << 0;
        // A distress acknowledgement offers nothing to answer.
        QTest::newRow("distress ack (ALLSHIPS)") << call(Other, "xxxxxxxxx", "ALLSHIPS", "DISTRESS", "DIST ACK") << -1;
        QTest::newRow("routine to us") << call(Other, Own, "INDIVIDUAL", "ROUTINE", "F3E/G3E TP") << 1;
        QTest::newRow("able to us") << call(Other, Own, "INDIVIDUAL", "ROUTINE", "ABLE") << -1;
        QTest::newRow("pos request to us") << call(Other, Own, "INDIVIDUAL", "SAFETY", "POS REQUEST") << 2;
        QTest::newRow("pos request to another") << call(Other, Third, "INDIVIDUAL", "SAFETY", "POS REQUEST") << -1;
        QTest::newRow("pos request we sent") << call(Own, Other, "INDIVIDUAL", "SAFETY", "POS REQUEST") << -1;
        QTest::newRow("pos report to us") << call(Other, Own, "INDIVIDUAL", "SAFETY", "POS REPORT") << 3;
        QTest::newRow("polling to us") << call(Other, Own, "INDIVIDUAL", "ROUTINE", "POLLING") << 4;
        QTest::newRow("test call to us") << call(Other, Own, "INDIVIDUAL", "SAFETY", "TEST CALL") << 5;
        QTest::newRow("group call") << call(Other, "027411101", "GROUP", "ROUTINE", "F3E/G3E TP") << -1;
    }
    void clickOffersTheFittingAck()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, button);
        StationFolder folder;
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MessageGrid *grid = form.messagePage()->grid();
        // Model row row - 1 in column 4 is grid row row, the row pressed and released.
        auto click = [grid](int row) {
            const QRect r = grid->visualRect(grid->gridModel()->index(row - 1, 4));
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, r.center());
        };

        click(1); // the empty row before any call: nothing fits
        for (QPushButton *b : ackButtons(form))
            QVERIFY(!b->isEnabled());
        QCOMPARE(form.messagePage()->selectedRow(), -1);

        // A call between others fills the spare row, so the datagram under test lands on grid row
        // 2, which is log row 1.
        form.station().receive(call(Other, Third, "INDIVIDUAL", "ROUTINE", "POLLING"));
        form.station().receive(datagram);
        click(2);
        const QList<QPushButton *> buttons = ackButtons(form);
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->isEnabled(), i == button);
        // Log row 1 stays chosen only when one of the buttons fits the call.
        QCOMPARE(form.messagePage()->selectedRow(), button >= 0 ? 1 : -1);

        // The header row offers nothing and keeps the row chosen before.
        const QHeaderView *header = grid->horizontalHeader();
        // A press on the header turns every button off but keeps the earlier choice.
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(40, header->height() / 2));
        for (QPushButton *b : buttons)
            QVERIFY(!b->isEnabled());
        QCOMPARE(form.messagePage()->selectedRow(), button >= 0 ? 1 : -1);
    }
};

QTEST_MAIN(TestMessageLog)
#include "tst_message_log.moc"
