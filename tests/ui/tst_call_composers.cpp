/*
 * Drives each call composer of the main window and checks the DSC datagrams it sends. The tests
 * also cover dialog titles and tab order, MMSI entry rules, keyboard-only use, the own distress
 * alert and its cancellation, manual positions without GPS, UTC conversion, the ranges of the
 * random position draws, and a refused send. fixEnvironment pins the clock and cycles a fixed list
 * of draws. StationIni gives our MMSI 274111001, a group, a distressed ID of 269070001, data port
 * 9000 and a GPS of 41 N 9 E with utc=1. Sent datagrams are collected by PeerListener objects: the
 * first on port 9000, and a second one on 8091 for calls without a position or on 9001 otherwise.
 * Dialogs and message boxes are answered by ModalScript handlers registered before the click that
 * opens them.
 */
#include "ModalScript.h"
#include "Peer.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "Widgets.h"
#include "core/config/StationSettings.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/PositionFix.h"
#include "core/station/Station.h"
#include "core/text/Ascii.h"
#include "ui/MainWindow.h"
#include "ui/MessagePage.h"
#include "ui/dialogs/DestinationMmsiDialog.h"
#include "ui/dialogs/DistressAlertDialog.h"
#include "ui/dialogs/ManualPositionDialog.h"
#include "ui/dialogs/RoutineCallDialog.h"
#include "ui/widgets/FixedDialog.h"
#include "ui/widgets/MessageGrid.h"
#include "ui/widgets/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Minutes 07 and 33, thousandths 512 and 048, in the order they are drawn,
// at 11:42:30 local time; counts the draws.
void fixEnvironment(StationEnvironment &environment, int *drawn = nullptr)
{
    // With utc=1 from StationIni, this local 11:42:30 becomes TIME=10:42 in every datagram that
    // carries a position.
    environment.setClock([] { return QDateTime(QDate(2026, 12, 11), QTime(11, 42, 30)); });
    // The cycle 7, 512, 33, 48 yields LATM=07, LATC=512, LONM=33 and LONC=048 when drawn in that
    // order. It repeats, so every later fix gets the same values.
    auto draws = std::make_shared<QList<int>>(QList<int>{7, 512, 33, 48});
    environment.setDraw([draws, drawn](int) {
        // Counting is optional. nineCalls uses it to prove that a call which is not sent takes no
        // position fix.
        if (drawn)
            ++*drawn;
        const int v = draws->takeFirst();
        draws->append(v);
        return v;
    });
}

// The group, distressed ID and GPS entries are what the group, distress and position report rows
// below expect to see in their datagrams.
const QByteArray StationIni = "[radio]\nmmsi=274111001\ngroup=027411101\ndistressed=269070001\ndata_port=9000\n"
                              "[gps_setup]\nGPS_LAT=41\nGPS_LON=9\nGPS_NS=N\nGPS_EW=E\nutc=1\n";

// Types into the destination field, picks an item, presses a button.
template <typename Dialog>
std::function<int(Dialog &)> answer(const QString &typed, int item, const char *button)
{
    // The returned handler types into the MMSI field, then clicks a channel item only for
    // RoutineCallDialog and only when item >= 0. Finally it presses the button found by object
    // name and returns the dialog's result.
    return [typed, item, button](Dialog &d) {
        QTest::keyClicks(d.mmsiEdit, typed);
        // if constexpr keeps the channelGroup access out of instantiations for dialog types that
        // have no channel group.
        if constexpr (std::is_same_v<Dialog, RoutineCallDialog>) {
            if (item >= 0)
                d.channelGroup->item(item)->click();
        }
        // The template keyword is needed because d has a dependent type.
        d.template findChild<QPushButton *>(button)->click();
        return d.result();
    };
}

} // namespace

class TestCallComposers : public QObject
{
    Q_OBJECT

private slots:
    void nineCalls_data()
    {
        QTest::addColumn<QString>("button");
        // For dialog rows the plan is "MMSI|channel or nature item|button"; for the safety and
        // urgency rows it is yes or no for the confirmation box.
        QTest::addColumn<QString>("plan");    // what the user does in the dialog
        QTest::addColumn<QString>("message"); // a message box expected on the way, if any
        QTest::addColumn<QString>("sent");    // the first datagram, standard order; empty: nothing
        QTest::addColumn<QString>("second");  // "alternate" or "standard" order of the second

        const char *plain = ",DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,";
        // Builds a position-less call: the head passed through dots(), then the shared fields,
        // then the given channel with COMPLY=N.
        auto call = [plain](const char *head, const char *ch) {
            return dots(head) + QLatin1String(plain) + QStringLiteral("CH=%1,COMPLY=N").arg(QLatin1String(ch));
        };
        // Channel item 1 of the routine dialog gives CH=06.
        QTest::newRow("routine, channel 6")
            << "spb_routine"
            << "269070001|1|spb_send"
            << ""
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,INFO1=F3E/G3E·TP··,"
                    "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=06,COMPLY=N")
            << "alternate";
        QTest::newRow("routine, quit") << "spb_routine"
                                       << "269070001|1|btn_quit"
                                       << ""
                                       << ""
                                       << "";
        // Channel item 8 gives CH=72.
        QTest::newRow("group, channel 72")
            << "spb_group"
            << "027411101|8|spb_send"
            << ""
            << call("TXMMSI=274111001,RXMMSI=027411101,FORMAT=GROUP·······,CATEGORY=ROUTINE·····,INFO1=F3E/G3E·TP··",
                    "72")
            << "alternate";
        // A group MMSI with two leading zeros is accepted, and channel item 0 gives CH=16.
        QTest::newRow("group, two leading zeros")
            << "spb_group"
            << "002341001|0|spb_send"
            << ""
            << call("TXMMSI=274111001,RXMMSI=002341001,FORMAT=GROUP·······,CATEGORY=ROUTINE·····,INFO1=F3E/G3E·TP··",
                    "16")
            << "alternate";
        // Our own MMSI is rejected as a group with a message box after the dialog, and nothing is
        // sent.
        QTest::newRow("group, not a group MMSI") << "spb_group"
                                                 << "274111001|0|spb_send"
                                                 << "274111001 Is not a valid GROUP MMSI !"
                                                 << ""
                                                 << "";
        // The question's text, including its "\n\r", must match exactly.
        QTest::newRow("safety, yes")
            << "spb_safety"
            << "yes"
            << "Do you want to send a\n\rDSC SAFETY ALERT to ALLSHIPS ?"
            << call("TXMMSI=274111001,RXMMSI=xxxxxxxxx,FORMAT=ALLSHIPS····,CATEGORY=SAFETY······,INFO1=F3E/G3E·TP··",
                    "16")
            << "alternate";
        QTest::newRow("urgency, no") << "spb_urgency"
                                     << "no"
                                     << "Do you want to send a\n\rDSC URGENCY ALERT to ALLSHIPS ?"
                                     << ""
                                     << "";
        QTest::newRow("urgency, yes")
            << "spb_urgency"
            << "yes"
            << "Do you want to send a\n\rDSC URGENCY ALERT to ALLSHIPS ?"
            << call("TXMMSI=274111001,RXMMSI=xxxxxxxxx,FORMAT=ALLSHIPS····,CATEGORY=URGENCY·····,INFO1=F3E/G3E·TP··",
                    "16")
            << "alternate";
        QTest::newRow("position request")
            << "spb_posreq"
            << "269070001|-1|spb_send"
            << ""
            << call("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,INFO1=POS·REQUEST·",
                    "16")
            << "alternate";
        QTest::newRow("polling")
            << "spbpoll"
            << "269070001|-1|spb_send"
            << ""
            << call("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=ROUTINE·····,INFO1=POLLING·····",
                    "16")
            << "alternate";
        QTest::newRow("test, quit") << "spb_test"
                                    << "269070001|-1|btn_quit"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("test")
            << "spb_test"
            << "269070001|-1|spb_send"
            << ""
            << call("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,INFO1=TEST·CALL···",
                    "16")
            << "alternate";
        // The report carries the drawn fix and TIME=10:42 from the pinned clock. Because it
        // contains LATD=41, its second datagram is expected on 9001.
        QTest::newRow("position report")
            << "spb_posrep"
            << "269070001|-1|spb_send"
            << ""
            << dots("TXMMSI=274111001,RXMMSI=269070001,FORMAT=INDIVIDUAL··,CATEGORY=SAFETY······,INFO1=POS·REPORT··,"
                    "DANGER=00,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,EW=E,TIME=10:42,CH=16,COMPLY=N")
            << "alternate";
        // The alert is sent under the distressed ID from StationIni. Nature item 2 gives
        // DANGER=03, and its second datagram keeps the standard key order.
        QTest::newRow("distress, flooding")
            << "spb_distress"
            << "-|2|spb_send"
            << ""
            << dots("TXMMSI=269070001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS····,CATEGORY=-···········,INFO1=-···········,"
                    "DANGER=03,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,EW=E,TIME=10:42,CH=16,COMPLY=N")
            << "standard";
        QTest::newRow("distress, quit") << "spb_distress"
                                        << "-|2|btn_quit"
                                        << ""
                                        << ""
                                        << "";
    }
    void nineCalls()
    {
        QFETCH(QString, button);
        QFETCH(QString, plan);
        QFETCH(QString, message);
        QFETCH(QString, sent);
        QFETCH(QString, second);
        StationFolder folder(StationIni);
        int drawn = 0;
        fixEnvironment(folder.environment(), &drawn);
        // The three listeners cover port 9000 for the first datagram and both possible ports for
        // the second.
        MainWindow form(folder.environment()); // not shown: its receiver is off, and the test listens on every port
        PeerListener first(9000), plainSecond(8091), otherSecond(9001);

        ModalScript script;
        QPointer<QDialog> shown;
        const QStringList steps = plan.split('|');
        if (button == "spb_safety" || button == "spb_urgency") {
            script.message(message, plan == "yes" ? QMessageBox::Yes : QMessageBox::No);
        } else {
            // The dialog is remembered in a QPointer, so the test can later prove it was deleted
            // once closed.
            auto remember = [&shown](QDialog &d) { shown = &d; };
            const int item = steps[1].toInt();
            const char *press = steps[2] == "spb_send" ? "spb_send" : "btn_quit";
            if (button == "spb_routine" || button == "spb_group") {
                // Routine and group calls share RoutineCallDialog; only the typed MMSI and the
                // channel item differ.
                script.dialog<RoutineCallDialog>([=](RoutineCallDialog &d) {
                    remember(d);
                    return answer<RoutineCallDialog>(steps[0], item, press)(d);
                });
            } else if (button == "spb_distress") {
                // The distress dialog has no MMSI field; the item picks the nature of distress
                // instead.
                script.dialog<DistressAlertDialog>([=](DistressAlertDialog &d) {
                    remember(d);
                    d.natureGroup->item(item)->click();
                    d.findChild<QPushButton *>(press)->click();
                    return d.result();
                });
            } else {
                // Position request, polling, test and position report all use
                // DestinationMmsiDialog, with no channel choice.
                script.dialog<DestinationMmsiDialog>([=](DestinationMmsiDialog &d) {
                    remember(d);
                    return answer<DestinationMmsiDialog>(steps[0], item, press)(d);
                });
            }
            // A message such as the invalid group warning is expected after the dialog has closed.
            if (!message.isEmpty())
                script.message(message);
        }
        form.findChild<QPushButton *>(button)->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // A null QPointer means the dialog object was destroyed, not merely hidden.
        QVERIFY(shown.isNull()); // every dialog is released

        // Nothing may reach any of the three ports, and no position draw may have happened.
        if (sent.isEmpty()) {
            QCOMPARE(first.drain(), QStringList());
            QCOMPARE(plainSecond.drain(), QStringList());
            QCOMPARE(otherSecond.drain(), QStringList());
            QCOMPARE(drawn, 0); // no fix taken for a call not sent
            return;
        }
        // Every sent row expects a datagram of the same 191-character length, so a change in any
        // padded field width shows up here.
        QCOMPARE(sent.size(), 191);
        QCOMPARE(first.drain(), QStringList{sent});
        // A datagram carrying the GPS position contains LATD=41. Only position-less calls send
        // their second datagram to 8091, and the others use 9001.
        const bool plainWriter = !sent.contains("LATD=41");
        PeerListener &secondPort = plainWriter ? plainSecond : otherSecond;
        // The second datagram is the same call, either with its keys in alternate order or
        // unchanged in standard order.
        QCOMPARE(secondPort.drain(), QStringList{second == "alternate" ? alternate_order(sent) : sent});
    }

    // A trainee without a mouse: Tab to TEST, Enter, the MMSI, Enter sends;
    // then the arrows choose a received test call and its answer is offered.
    void keyboardAloneCallsAndAcknowledges()
    {
        StationFolder folder(StationIni);
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::setActiveWindow(&form);
        PeerListener first(9000);

        auto *test = child<QPushButton>(form, "spb_test");
        // Presses Tab at most 60 times until the TEST button has focus. Keys go to the window if
        // nothing is focused yet.
        for (int i = 0; i < 60 && QApplication::focusWidget() != test; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), test);
        ModalScript script;
        // If the MMSI field does not have focus, the handler rejects the dialog so that nothing is
        // sent, rather than typing into another widget.
        script.dialog<DestinationMmsiDialog>([](DestinationMmsiDialog &d) {
            QApplication::setActiveWindow(&d);
            if (QApplication::focusWidget() != d.mmsiEdit)
                return int(QDialog::Rejected); // the keys would not reach the field
            QTest::keyClicks(QApplication::focusWidget(), "269070001");
            // Return in the field must send the call once the nine digits are in.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            return d.result();
        });
        // Return on the focused TEST button opens the dialog, so the whole call is made without
        // the mouse.
        QTest::keyClick(test, Qt::Key_Return);
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        const QStringList sent = first.drain();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().contains("RXMMSI=269070001") && sent.first().contains("TEST"));

        // A test call comes in, then another call: the arrows go back to the test call.
        form.station().receive(ascii_encode(datagram_text(
            DscWriter::Plain, sample_call("269070001", "274111001", "INDIVIDUAL", "SAFETY", "TEST CALL", "00"),
            "269070001", KeyOrder::Standard)));
        // A second call, a safety call to all ships from 244000003, arrives after the test call.
        form.station().receive(ascii_encode(datagram_text(
            DscWriter::Plain, sample_call("244000003", "xxxxxxxxx", "ALLSHIPS", "SAFETY", "F3E/G3E TP", "00"),
            "244000003", KeyOrder::Standard)));
        auto *testAck = child<QPushButton>(form, "spb_testAck");
        // With no row chosen yet, the test acknowledgement is disabled.
        QVERIFY(!testAck->isEnabled());
        MessageGrid *grid = form.messagePage()->grid();
        grid->setFocus(Qt::TabFocusReason);
        // Waits until the grid's current row (1-based) agrees with its model index before any
        // arrow keys are pressed.
        QTRY_COMPARE(grid->currentIndex().row() + 1, grid->currentGridRow());
        int testRow = 1; // the test call from 269070001 (our own call, heard back, comes last)
        // Scans column 2 from grid row 1 for the first row whose sender is 269070001.
        while (testRow < grid->rowCount() && grid->cell(2, testRow) != QLatin1String("269070001"))
            ++testRow;
        // Presses Up at most ten times until the test call's row is current.
        for (int i = 0; i < 10 && grid->currentGridRow() > testRow; ++i)
            QTest::keyClick(grid, Qt::Key_Up);
        QCOMPARE(grid->currentGridRow(), testRow);
        QVERIFY(testAck->isEnabled());
        // Down moves to the next row, the all-ships safety call, so the acknowledgement must
        // become disabled again.
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(!testAck->isEnabled()); // a safety call to all ships is not answered
        // Tab leaves the log.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
    }

    void transmitFollowsTheLengthOfTheText()
    {
        StationFolder folder(StationIni);
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        ModalScript script;
        script.dialog<DestinationMmsiDialog>([](DestinationMmsiDialog &d) {
            // The checks sit in a void lambda, because QCOMPARE returns from the function it is in
            // and the handler must return an int.
            [&] {
                QCOMPARE(d.windowTitle(), QString("DSC Quillet — TEST CALL"));
                QCOMPARE(d.size(), QSize(263, 149));
                // The letter is dropped, so "26907a000" leaves "26907000". Eight digits are not
                // enough for Transmit.
                QTest::keyClicks(d.mmsiEdit, "26907a000");
                QCOMPARE(d.mmsiEdit->text(), QString("26907000")); // digits only
                QVERIFY(!d.transmitButton->isEnabled());
                QTest::keyClicks(d.mmsiEdit, "15");
                // Of "15", only the 1 fits, because the field holds nine digits at most. Transmit
                // is enabled exactly at nine.
                QCOMPARE(d.mmsiEdit->text(), QString("269070001")); // nine at most
                QVERIFY(d.transmitButton->isEnabled());
                // Back to eight digits disables Transmit; retyping the ninth enables it again.
                QTest::keyClick(d.mmsiEdit, Qt::Key_Backspace);
                QVERIFY(!d.transmitButton->isEnabled());
                QTest::keyClick(d.mmsiEdit, '1');
                QVERIFY(d.transmitButton->isEnabled());
                // Clear empties the field and disables Transmit.
                d.clearButton->click();
                QVERIFY(d.mmsiEdit->text().isEmpty() && !d.transmitButton->isEnabled());
            }();
            // Quitting sends nothing, so this test listens on no port.
            d.quitButton->click();
            return d.result();
        });
        child<QPushButton>(form, "spb_test")->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
    }

    void callCarriesNothingOfTheOneBefore()
    {
        StationFolder folder(StationIni);
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        PeerListener first(9000), second(8091), otherSecond(9001);
        ModalScript script;
        script.dialog<DistressAlertDialog>([](DistressAlertDialog &d) {
            // Nature item 6 is picked, so the distress alert carries its own DANGER value and a
            // drawn position.
            d.natureGroup->item(6)->click();
            d.transmitButton->click();
            return d.result();
        });
        script.message("Do you want to send a\n\rDSC SAFETY ALERT to ALLSHIPS ?", QMessageBox::Yes);
        child<QPushButton>(form, "spb_distress")->click();
        // The safety call is made right after the alert, in the same window.
        child<QPushButton>(form, "spb_safety")->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        const QString safety =
            dots("TXMMSI=274111001,RXMMSI=xxxxxxxxx,FORMAT=ALLSHIPS····,CATEGORY=SAFETY······,INFO1=F3E/G3E·TP··,"
                 "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N");
        const QStringList sent = first.drain();
        QCOMPARE(sent.size(), 2);
        // The alert is sent under the distressed ID from StationIni.
        QVERIFY(sent[0].startsWith("TXMMSI=269070001")); // the distress alert
        // The safety datagram must carry the position-less fields and CH=16, with nothing left
        // over from the alert's nature or position.
        QCOMPARE(sent[1], safety);
        // Only the safety call is expected on 8091. The alert carries a position, so its second
        // datagram goes to 9001, which is not read here.
        QCOMPARE(second.drain(), QStringList{alternate_order(safety)});
    }

    // A screen reader says which call a dialog makes: its title names it.
    // The routine call's keys go in the order the call is made.
    void callDialogsNameTheirCall_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("routine") << "spb_routine"
                                 << "DSC Quillet — ROUTINE CALL";
        QTest::newRow("group") << "spb_group"
                               << "DSC Quillet — GROUP CALL";
        QTest::newRow("distress") << "spb_distress"
                                  << "DSC Quillet — DISTRESS ALERT";
        QTest::newRow("position request") << "spb_posreq"
                                          << "DSC Quillet — POS REQUEST";
        QTest::newRow("position report") << "spb_posrep"
                                         << "DSC Quillet — POS REPORT";
        QTest::newRow("polling") << "spbpoll"
                                 << "DSC Quillet — POLLING";
        QTest::newRow("test") << "spb_test"
                              << "DSC Quillet — TEST CALL";
    }

    void callDialogsNameTheirCall()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        StationFolder folder(StationIni);
        MainWindow form(folder.environment());
        ModalScript script;
        QString shown;
        QStringList tabs;
        // Handling the FixedDialog type catches every composer's dialog, whatever its subclass.
        script.dialog<FixedDialog>([&](FixedDialog &d) {
            shown = d.windowTitle();
            if (auto *routine = qobject_cast<RoutineCallDialog *>(&d)) {
                QApplication::setActiveWindow(&d);
                // The window is activated and the field focused, so keystrokes and Tab act as they
                // would for a user.
                routine->mmsiEdit->setFocus();
                QTest::keyClicks(routine->mmsiEdit, "269070001"); // Transmit takes the focus once it can send
                // Two Tab presses are recorded as "transmit", "channel" for a channel radio
                // button, or the focused widget's name. Routine and group dialogs must give
                // channel then transmit.
                for (int i = 0; i < 2; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QWidget *w = QApplication::focusWidget();
                    tabs << (w == routine->transmitButton ? QStringLiteral("transmit")
                             : w && w->parentWidget() == routine->channelGroup
                                 ? QStringLiteral("channel")
                                 : (w ? w->objectName() : QStringLiteral("none")));
                }
            }
            // Every dialog is rejected, so nothing is sent.
            return int(QDialog::Rejected);
        });
        form.findChild<QPushButton *>(button)->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(shown, title);
        if (button == "spb_routine" || button == "spb_group")
            QCOMPARE(tabs, (QStringList{"channel", "transmit"}));
    }

    // The own vessel's alert from the Distress menu, under the station's own
    // MMSI, and its cancellation: a distress acknowledgement of its own MMSI
    // with the alert's nature, position and time, once the trainee confirms;
    // then what to say on 16. Declined, nothing goes out.
    void ownDistressAndItsCancellation_data()
    {
        QTest::addColumn<bool>("confirmed");
        // The row named "cancelled" confirms the cancellation (true); "kept" declines it.
        QTest::newRow("cancelled") << true;
        QTest::newRow("kept") << false;
    }

    void ownDistressAndItsCancellation()
    {
        QFETCH(bool, confirmed);
        StationFolder folder(StationIni);
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        PeerListener first(9000), second(8091), otherSecond(9001);
        ModalScript script;
        script.dialog<DistressAlertDialog>([](DistressAlertDialog &d) {
            // Item 2 gives DANGER=03 in the alert, as checked below.
            d.natureGroup->item(2)->click(); // flooding
            d.transmitButton->click();
            return d.result();
        });
        // The confirmation is expected after the alert, when the cancel action is triggered.
        script.message("Cancel the distress alert of 274111001? Every station is told by DSC that it was false.",
                       confirmed ? QMessageBox::Yes : QMessageBox::No);
        // The spoken-text instruction appears only after confirming, and it is matched by its
        // beginning only.
        if (confirmed)
            script.messageStartingWith("Now say on channel 16: \"All stations, all stations, all stations, this is "
                                       "274111001, MMSI 274111001. Cancel my distress alert of ");
        form.findChild<QAction *>("OwnDistress1")->trigger();
        form.findChild<QAction *>("CancelDistress1")->trigger();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        const QStringList sent = first.drain();
        QCOMPARE(sent.size(), confirmed ? 2 : 1);
        // From the menu, the alert is sent under our own MMSI, not the distressed ID from
        // StationIni.
        QVERIFY2(sent[0].startsWith(dots("TXMMSI=274111001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS····")),
                 qPrintable(sent[0]));
        QVERIFY(sent[0].contains(QLatin1String("DANGER=03")));
        if (!confirmed)
            return;
        // The cancellation is a distress acknowledgement addressed to our own MMSI.
        QVERIFY2(sent[1].startsWith(dots("TXMMSI=274111001,RXMMSI=274111001,FORMAT=ALLSHIPS····,CATEGORY=DISTRESS····,"
                                         "INFO1=DIST·ACK····")),
                 qPrintable(sent[1]));
        // Cuts from "DANGER=" up to, but not including, ",CH=", which is the nature, position and
        // time of a datagram.
        auto alertPart = [](const QString &datagram) {
            const qsizetype from = datagram.indexOf(QLatin1String("DANGER="));
            return datagram.mid(from, datagram.indexOf(QLatin1String(",CH=")) - from);
        };
        // The cancellation must repeat exactly the nature, position and time that the alert
        // carried.
        QCOMPARE(alertPart(sent[1]), alertPart(sent[0]));
    }

    // The GPS lost on the exercise's sea: the status bar says "NO GPS", a
    // position report asks for the position by hand first, and carries what
    // the trainee entered with the time it was entered; or no position when
    // the trainee declines; or nothing at all when they cancel.
    void withoutGpsTheTraineeGivesThePosition_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("carried"); // empty: nothing sent
        // The typed 42 11.500N 008 21.000W becomes LATD=42, LATM=11, LATC=500, LOND=008, LONM=21,
        // LONC=000, EW=W. The pinned 11:42:30 at utc=1 gives TIME=10:42.
        QTest::newRow("entered") << int(QDialog::Accepted)
                                 << "LATD=42,LATM=11,LATC=500,NS=N,LOND=008,LONM=21,"
                                    "LONC=000,EW=W,TIME=10:42";
        QTest::newRow("declined") << int(ManualPositionDialog::WithoutPosition)
                                  << "LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99";
        // A rejected position dialog ends the report; no MMSI dialog follows and nothing is sent.
        QTest::newRow("cancelled") << int(QDialog::Rejected) << "";
    }
    void withoutGpsTheTraineeGivesThePosition()
    {
        QFETCH(int, choice);
        QFETCH(QString, carried);
        StationFolder folder(StationIni);
        QDateTime now(QDate(2026, 12, 11), QTime(11, 42, 30));
        // The clock lambda reads now by reference, so moving now forward also moves the station's
        // time.
        folder.environment().setClock([&now] { return now; });
        MainWindow form(folder.environment());
        PeerListener first(9000), second(8091), otherSecond(9001);
        SeaWorld world;
        Vessel own;
        own.mmsi = "274111001";
        // The world's position differs from the one typed below, so the carried fields prove that
        // the trainee's entry is used.
        own.position = *GeoPosition::parse("42 10.000N 008 20.000W");
        own.gps = false;
        world.vessels = {own};
        form.station().setWorld(world);
        auto *gpsState = form.findChild<QLabel *>("GpsState");
        QVERIFY(!gpsState->text().contains("NO GPS"));
        // Moving one second past PositionSource::NoGpsAfterSeconds is enough for the status to
        // switch to NO GPS, which QTRY_VERIFY polls for.
        now = now.addSecs(PositionSource::NoGpsAfterSeconds + 1);
        QTRY_VERIFY(gpsState->text().startsWith("NO GPS"));
        QVERIFY(!gpsState->isHidden());

        ModalScript script;
        QString reason;
        // The handler records the reason shown, fills in a position and closes the dialog with the
        // row's return code.
        script.dialog<ManualPositionDialog>([choice, &reason](ManualPositionDialog &d) {
            reason = d.reasonLabel->text();
            d.setPosition(*GeoPosition::parse("42 11.500N 008 21.000W"));
            d.done(choice);
            return choice;
        });
        // The MMSI dialog is expected only when the report goes ahead, after the position dialog
        // has closed.
        if (!carried.isEmpty())
            script.dialog<DestinationMmsiDialog>(answer<DestinationMmsiDialog>("269070001", 0, "spb_send"));
        form.findChild<QPushButton *>("spb_posrep")->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(reason.startsWith("NO GPS:"));
        const QStringList sent = first.drain();
        if (carried.isEmpty()) {
            QCOMPARE(sent, QStringList());
            return;
        }
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent[0].contains(carried), qPrintable(sent[0]));
        // After a manual entry, the GPS label shows the typed position and the UTC time it was
        // entered.
        if (choice == QDialog::Accepted)
            QVERIFY(gpsState->text().contains("MANUAL 42 11.500N 008 21.000W AT 10:42 UTC"));
    }

    void positionTimeIsUtc_data()
    {
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("time");
        // 11:42 local at +1 gives 10:42.
        QTest::newRow("east") << QTime(11, 42) << 1 << "10:42";
        // 00:30 at +2 goes back across midnight to 22:30.
        QTest::newRow("across midnight") << QTime(0, 30) << 2 << "22:30";
        // 21:05 at −5 goes forward across midnight to 02:05.
        QTest::newRow("west") << QTime(21, 5) << -5 << "02:05";
        QTest::newRow("none") << QTime(0, 0) << 0 << "00:00";
    }
    void positionTimeIsUtc()
    {
        QFETCH(QTime, clock);
        QFETCH(int, offset);
        QFETCH(QString, time);
        QCOMPARE(utc_time_text(QDateTime(QDate(2026, 1, 1), clock), offset), time);
    }

    void drawsStayInRange()
    {
        StationEnvironment environment;
        // A fixed seed makes the 2000 draws the same on every run.
        environment.seed(7);
        const StationSettings settings;
        for (int i = 0; i < 2000; ++i) {
            const PositionFix fix = PositionFix::draw(settings, environment);
            // Drawn minutes never exceed 58 and thousandths never exceed 998.
            QVERIFY(fix.latm.str().toInt() <= 58 && fix.lonm.str().toInt() <= 58);
            QVERIFY(fix.latc.str().toInt() <= 998 && fix.lonc.str().toInt() <= 998);
            // Minutes and thousandths together always take five characters; for example "07" and
            // "512".
            QCOMPARE(fix.latm.size() + fix.latc.size(), 5);
        }
    }

    void refusedSendReportsAndReleasesTheDialog()
    {
        // data_port 65535: the second datagram would go to port 0, which is refused.
        StationFolder folder(QByteArray(StationIni).replace("9000", "65535"));
        fixEnvironment(folder.environment());
        MainWindow form(folder.environment());
        // The first datagram still goes out on 65535 and must arrive here once.
        PeerListener first(65535);
        QPointer<QDialog> shown;
        ModalScript script;
        script.dialog<DistressAlertDialog>([&shown](DistressAlertDialog &d) {
            shown = &d;
            d.transmitButton->click();
            return d.result();
        });
        script.message("Unable to send a message"); // the socket layer's words
        child<QPushButton>(form, "spb_distress")->click();
        // On failure, the messages actually seen are printed along with the problems.
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems() + " / " + script.seenMessages.join(",")));
        // The dialog must be destroyed even though the send reported an error.
        QVERIFY(shown.isNull());
        QCOMPARE(first.drain().size(), 1);
    }
};

QTEST_MAIN(TestCallComposers)
#include "tst_call_composers.moc"
