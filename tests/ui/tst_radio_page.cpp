// The radio page: channel selection and its display, the receive indicator,
// push-to-talk without a microphone.
#include "ModalScript.h"
#include "StationFixture.h"
#include "Widgets.h"
#include "core/station/Station.h"
#include "ui/MainWindow.h"
#include "ui/RadioPage.h"
#include "ui/widgets/PushToTalkButton.h"
#include "voice/AudioDevices.h"
#include "voice/MicrophoneInput.h"
#include "voice/VoiceEngine.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

// Every test except the last builds a MainWindow over a StationFolder and checks the radio page
// through its public widgets and the voice engine's receiver and sender. The last test drives a
// PushToTalkButton on its own in a bare QWidget.
class TestRadioPage : public QObject
{
    Q_OBJECT

private slots:
    void channelSelection()
    {
        // With base_port 18000 the voice port is the base plus the selected row, so the starting
        // row 16 gives 18016 for both the receiver and the sender.
        StationFolder folder("[radio]\nbase_port=18000\n");
        MainWindow form(folder.environment());
        form.show();
        QCOMPARE(form.station().channelSelector().row(), 16);
        QCOMPARE(form.radioPage()->channelLabel->text(), QString("16"));
        QCOMPARE(form.radioPage()->modeLabel->text(), QString("SIM"));
        QCOMPARE(int(form.voice().receiver().port()), 18016);
        QCOMPARE(int(form.voice().sender().port()), 18016);

        // Each entry gives a button, the row it must select and the text the channel label must
        // then show. The label is not the row: row 40 shows 72 and row 6 shows 06. Down from row 6
        // gives 5 and up from 48 gives 49, so the arrows step by one row.
        const QList<std::tuple<QPushButton *, int, QString>> presses{{form.radioPage()->shortcutButtons[2], 40, "72"},
                                                                     {form.radioPage()->shortcutButtons[0], 6, "06"},
                                                                     {form.radioPage()->downButton, 5, "05"},
                                                                     {form.radioPage()->channel16Button, 16, "16"},
                                                                     {form.radioPage()->shortcutButtons[5], 52, "84"},
                                                                     {form.radioPage()->shortcutButtons[1], 9, "09"},
                                                                     {form.radioPage()->shortcutButtons[3], 45, "77"},
                                                                     {form.radioPage()->shortcutButtons[4], 48, "80"},
                                                                     {form.radioPage()->upButton, 49, "81"}};
        for (const auto &[button, row, shown] : presses) {
            button->click();
            QCOMPARE(form.station().channelSelector().row(), row);
            QCOMPARE(form.radioPage()->channelLabel->text(), shown);
            // The port follows the row on every press, so row 52 gives 18052.
            QCOMPARE(int(form.voice().receiver().port()), 18000 + row);
            QCOMPARE(int(form.voice().sender().port()), 18000 + row);
            QVERIFY(form.voice().receiver().isActive()); // reopened on the new port
        }
        // The arrows wrap between rows 1 and 56: down from 1 lands on 56, and up from 56 returns
        // to 1.
        form.station().channelSelector().select(1);
        form.radioPage()->downButton->click();
        QCOMPARE(form.station().channelSelector().row(), 56);
        form.radioPage()->upButton->click();
        QCOMPARE(form.station().channelSelector().row(), 1);
    }

    void portOutOfRangeIsSaidOnceAndTheChannelStaysSilent()
    {
        // 2147483000 plus row 16 is 2147483016, far above 65535, so no port can be opened. The
        // expected text names both the port and the row.
        StationFolder folder("[radio]\nbase_port=2147483000\n");
        ModalScript script;
        script.messageStartingWith("Voice port 2147483016 of channel row 16 is outside 1 to 65535");
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(!form.voice().receiver().isActive()); // never bound to some other port
        // Row 17 is just as far out of range. The test needs script.problems() to stay empty after
        // this second channel as well, so the message must not come a second time.
        form.radioPage()->upButton->click();
        QVERIFY(!form.voice().receiver().isActive());
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // A refused port leaves the receiver's port at 0 rather than at any earlier value.
        QCOMPARE(form.voice().receiver().port(), quint16(0));
    }

    void oneDigitChannelIsPaddedOnlyAtStart()
    {
        StationFolder folder;
        QFile ini(folder.path() + "/channels.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The table maps row 16 to the text 6. The startup display pads it to 06, while a later
        // selection of the same row shows it as 6.
        ini.write("[channels]\n16=6\n216=SIM\n");
        ini.close();
        MainWindow form(folder.environment());
        form.show();
        QCOMPARE(form.radioPage()->channelLabel->text(), QString("06"));
        form.radioPage()->channel16Button->click();
        QCOMPARE(form.radioPage()->channelLabel->text(), QString("6"));
    }

    void startsWithoutTheTable()
    {
        StationFolder folder;
        // With channels.ini removed, the window must raise the two messages below when it starts
        // and then keep working.
        QFile::remove(folder.path() + "/channels.ini");
        ModalScript script;
        script.message("Load channels.ini failed!\r\nNo such file or directory")
            .message("Please check installation path.");
        MainWindow form(folder.environment());
        form.show();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(form.radioPage()->channelLabel->text(), QString()); // empty display, and on it goes
        // Without base_port the port is 17000 plus the row: 17016 for row 16 here, and 17040 for
        // row 40 after shortcut 2.
        QCOMPARE(int(form.voice().receiver().port()), 17016);
        QVERIFY(form.voice().receiver().isActive());
        form.radioPage()->shortcutButtons[2]->click();
        QCOMPARE(int(form.voice().receiver().port()), 17040);
    }
    void receiveIndicatorFollowsThePackets()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        form.show();
        // The radio page must be the current tab and the window exposed, because a widget on a
        // hidden page is never isVisible().
        form.pages()->setCurrentWidget(form.radioPage());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.voice().receiver().isActive());
        QVERIFY(!form.radioPage()->receiveIndicator->isVisible());

        QUdpSocket talker;
        // One packet is built once and sent unchanged on every tick.
        const QByteArray packet = voice_packet::build(3, 0, 0, QByteArray(33, '\0'));
        QElapsedTimer sinceLast;
        int sent = 0;
        QTimer every40ms;
        QEventLoop talking;
        // Twenty datagrams 40 ms apart go to the row-16 port, a burst of about 800 ms. sinceLast
        // restarts on each send, so afterwards it measures the time since the last packet.
        QObject::connect(&every40ms, &QTimer::timeout, [&] {
            talker.writeDatagram(packet, QHostAddress::LocalHost, 17016);
            sinceLast.start();
            if (++sent == 20) {
                every40ms.stop();
                talking.quit();
            }
        });
        every40ms.start(40);
        talking.exec();
        // The indicator must still be on after the whole burst, so no gap between packets turned
        // it off.
        QVERIFY(form.radioPage()->receiveIndicator->isVisible()); // on without flicker through the burst
        QVERIFY(form.radioPage()->receiveTimer->isActive());

        QEventLoop off;
        QTimer watch;
        // Polling every 5 ms catches the moment the indicator hides. The 2 s single shot ends the
        // wait if it never hides, and the check below then fails.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!form.radioPage()->receiveIndicator->isVisible())
                off.quit();
        });
        watch.start(5);
        QTimer::singleShot(2000, &off, &QEventLoop::quit);
        off.exec();
        const qint64 after = sinceLast.elapsed();
        QVERIFY2(!form.radioPage()->receiveIndicator->isVisible(), "the indicator stayed on");
        // One to two ticks of 200 ms after the last packet, give or take scheduling.
        QVERIFY2(after >= 180 && after <= 480, qPrintable(QString::number(after)));
    }

    // However the key is held, a microphone that fails ends transmit before
    // its box takes the keyboard, and reception goes on.
    void pushToTalkWithoutMicrophone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("space") << "space";
        QTest::newRow("F8 elsewhere in the window") << "F8";
    }

    void pushToTalkWithoutMicrophone()
    {
        // The test needs a machine without a recording device, so that opening the microphone
        // fails and its message appears. With a device present the test is skipped.
        if (audio_devices::input_count() > 0)
            QSKIP("this machine has a recording device; the sound server test covers push-to-talk");
        QFETCH(QString, how);
        StationFolder folder;
        MainWindow form(folder.environment());
        form.show();
        form.pages()->setCurrentWidget(form.radioPage());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PushToTalkButton *key = form.radioPage()->pushToTalk;
        ModalScript script;
        bool offTheAirFirst = false;
        // The callback runs when the message is shown, so offTheAirFirst records whether the key
        // was already released and the transmit indicator already hidden at that moment.
        script.message("Please check audio source (microphone) !",
                       [&] { offTheAirFirst = !key->isHeld() && !form.radioPage()->transmitIndicator->isVisible(); });
        if (how == QLatin1String("mouse")) {
            QTest::mousePress(key, Qt::LeftButton);
        } else if (how == QLatin1String("space")) {
            key->setFocus();
            QTest::keyPress(key, Qt::Key_Space);
        } else {
            // F8 is pressed on the up button, not on the key, to show that it keys transmit from
            // anywhere in the window.
            form.radioPage()->upButton->setFocus();
            QTest::keyPress(form.radioPage()->upButton, Qt::Key_F8);
        }
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(offTheAirFirst);
        QVERIFY(!key->isHeld());
        QVERIFY(form.voice().receiver().isActive()); // reception goes on
        // The microphone that failed to open must not be left active.
        QVERIFY(!form.voice().microphone().isActive());
    }

    // A hold ends when the release cannot come: the window loses the
    // keyboard, or the key held by Space or the mouse loses the focus.
    void pushToTalkEndsWhenTheKeyIsLost_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("lost");
        QTest::newRow("F8, window deactivated") << "F8"
                                                << "window";
        QTest::newRow("space, window deactivated") << "space"
                                                   << "window";
        QTest::newRow("space, focus moved") << "space"
                                            << "focus";
        QTest::newRow("mouse, window hidden") << "mouse"
                                              << "hidden";
    }

    void pushToTalkEndsWhenTheKeyIsLost()
    {
        QFETCH(QString, how);
        QFETCH(QString, lost);
        // A bare window holding only the key and one other button keeps MainWindow and the voice
        // engine out of this test.
        QWidget window;
        auto *key = new PushToTalkButton(&window);
        auto *other = new QPushButton(QStringLiteral("other"), &window);
        // Placed below the key so that the two buttons do not overlap.
        other->move(0, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spy counts talkReleased, so the test can require exactly one release for the lost
        // hold.
        QSignalSpy released(key, &PushToTalkButton::talkReleased);
        key->setFocus();
        // F8 goes to the other button while the key has the focus, so the hold does not depend on
        // which widget gets the press.
        if (how == QLatin1String("F8"))
            QTest::keyPress(other, Qt::Key_F8);
        else if (how == QLatin1String("space"))
            QTest::keyPress(key, Qt::Key_Space);
        else
            QTest::mousePress(key, Qt::LeftButton);
        QVERIFY(key->isHeld());
        if (lost == QLatin1String("window")) {
            // WindowDeactivate is sent directly to the window, so it loses activation without
            // another window having to take it.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(&window, &deactivate);
        } else if (lost == QLatin1String("focus")) {
            other->setFocus();
        } else {
            window.hide();
        }
        QVERIFY(!key->isHeld());
        // Exactly one talkReleased, so the lost hold is reported once and not again.
        QCOMPARE(released.size(), 1);
    }
};

QTEST_MAIN(TestRadioPage)
#include "tst_radio_page.moc"
