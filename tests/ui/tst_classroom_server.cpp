// The classroom server as a trainee meets it: the setup dialog and its
// connection test, the station window in SERVER MODE, a broker that goes
// away and comes back. A private Mosquitto of the test's own.
#include "ModalScript.h"
#include "PrivateBroker.h"
#include "StationFixture.h"
#include "core/config/ClassroomServer.h"
#include "core/config/IniFile.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/ClassroomServerDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

namespace {
// The private broker is started on this port, and url() points the station at the same port.
constexpr quint16 Port = 18861;

QString url()
{
    return QStringLiteral("mqtt://127.0.0.1:%1").arg(Port);
}

// The user name and password here match one of the two accounts the broker is started with, so a
// station loading these keys can log in.
QByteArray classroomKeys()
{
    return QStringLiteral("[classroom]\nserver=%1\nroom=room1\nuser=anna\npassword=sea-1\n").arg(url()).toUtf8();
}
} // namespace

class TestClassroomServer : public QObject
{
    Q_OBJECT

private slots:
    // When no broker program is present, every test is skipped rather than failed. The broker then
    // starts once with two accounts: anna for the window and ben for the peer station.
    void initTestCase()
    {
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        QVERIFY(m_broker.start(Port, {"anna:sea-1", "ben:sea-2"}));
    }

    void dialogTestsTheKeysAsTypedAndSavesThem()
    {
        // The settings file holds a comment and a [radio] key, so the test can check that saving
        // the classroom keys leaves the rest of the file alone.
        StationFolder folder("; trainee 4\n[radio]\nmmsi=274111001\n");
        const QString path = folder.path() + "/quillet.ini";
        // The save callback writes the chosen settings to the same file the dialog was loaded
        // from.
        ClassroomServerDialog dialog(ClassroomServer::load(IniFile(path)),
                                     [&path](const ClassroomServer &chosen) { return chosen.save(path); });
        // The file has no [classroom] section yet, so the dialog shows the room "default".
        QCOMPARE(dialog.roomEdit->text(), QStringLiteral("default"));
        QCOMPARE(dialog.passwordEdit->echoMode(), QLineEdit::Password);
        dialog.serverEdit->setText(url());
        dialog.roomEdit->setText("room1");
        dialog.userEdit->setText("anna");
        // The spy is made before any click, so that no testFinished emission is missed.
        QSignalSpy finished(&dialog, &ClassroomServerDialog::testFinished);

        struct Case
        {
            const char *password;
            bool ok;
            QString said;
        };
        // The wrong password comes first, then the right one. After each test, the label must
        // start with the expected message, must never show the typed password, and the test button
        // must be usable again.
        const Case cases[] = {
            {"hunter2", false, url() + " refused the connection: wrong user name or password"},
            {"sea-1", true, "Connected to " + url() + ", room room1."},
        };
        for (const Case &c : cases) {
            dialog.passwordEdit->setText(c.password);
            dialog.testButton->click();
            QVERIFY(finished.wait(5000));
            // takeFirst empties the spy, so the next wait() waits for a new emission.
            const QList<QVariant> result = finished.takeFirst();
            QCOMPARE(result.at(0).toBool(), c.ok);
            QVERIFY2(dialog.resultLabel->text().startsWith(c.said), qPrintable(dialog.resultLabel->text()));
            QVERIFY(!dialog.resultLabel->text().contains(c.password));
            QVERIFY(dialog.testButton->isEnabled());
        }

        // A room that would reach into other rooms' topics is not saved.
        dialog.roomEdit->setText("room1/#");
        dialog.saveButton->click();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(dialog.resultLabel->text().startsWith("The room \"room1/#\""));
        // The rejected save must not have written anything, so the file still has no server in
        // use.
        QVERIFY(!ClassroomServer::load(IniFile(path)).inUse());

        dialog.roomEdit->setText("room1");
        dialog.saveButton->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ClassroomServer saved = ClassroomServer::load(IniFile(path));
        // All five saved fields are compared; the last one stays empty.
        QCOMPARE(saved, (ClassroomServer{url(), "room1", "anna", "sea-1", QString()}));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        // The file holds a password, so only its owner may read or write it (mode 0600).
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(IniFile(path).readString("radio", "mmsi", ""), QStringLiteral("274111001"));
    }

    // A window whose settings name the server: SERVER MODE, calls both
    // ways, the broker's loss said once and every send refused until it is
    // back; then taken out through the menu, the station is local again.
    void stationWindowThroughTheServer()
    {
        // Because these settings name a server, the window starts in SERVER MODE instead of local
        // mode.
        StationFolder folder("[radio]\nmmsi=274111001\n" + classroomKeys());
        MainWindow form(folder.environment());
        form.show();
        QCOMPARE(form.statusText(2), QStringLiteral("SERVER MODE"));
        QLabel *state = form.serverState();
        QVERIFY(state->isVisible());
        // The connection is made in the background, so the tooltip is polled until it reports the
        // room.
        QTRY_COMPARE_WITH_TIMEOUT(state->toolTip(), "Connected to " + url() + ", room room1", 5000);

        StationFolder peerFolder("[radio]\nmmsi=211000002\n");
        MqttConnection peerLink;
        // The peer is a second station that talks to room1 over its own MQTT link, logged in as
        // ben.
        Station peer(peerFolder.environment(), std::make_unique<MqttDscTransport>(&peerLink, "room1"));
        peer.configure();
        peer.startReceiving();
        // The spy is made before open(), so the connected signal cannot slip past it.
        QSignalSpy peerUp(&peerLink, &MqttConnection::connected);
        QString error;
        QVERIFY(peerLink.open({QUrl(url()), "ben", "sea-2", {}}, &error) && peerUp.wait(5000));
        QSignalSpy atWindow(&form.station(), &Station::callLogged), atPeer(&peer, &Station::callLogged);
        peer.send(call_builder::routine_call("211000002", "274111001", "72"));
        QTRY_COMPARE_WITH_TIMEOUT(atWindow.size(), 1, 5000);
        form.station().send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety));
        // The peer has logged two calls: the one it sent itself and the one from the window.
        QTRY_COMPARE_WITH_TIMEOUT(atPeer.size(), 2, 5000); // its own call and the window's

        {
            ModalScript modal;
            // Exactly one message starting with this text is expected. Any other message, or a
            // repeat of it, shows up in problems().
            modal.messageStartingWith("The classroom server cannot be used.\n" + url() + ": ");
            m_broker.stop();
            QTRY_VERIFY_WITH_TIMEOUT(state->toolTip().startsWith("Offline: " + url()), 5000);
            QVERIFY2(modal.problems().isEmpty(), qPrintable(modal.problems()));
            // During this pause the reconnect attempts fail as well, and they must not show the
            // message again.
            QTest::qWait(1500); // the retries fail alike, and are not said again
            QVERIFY2(modal.problems().isEmpty(), qPrintable(modal.problems()));
        }
        // While the broker is away, a send throws instead of being dropped without notice.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 form.station().send(call_builder::all_ships_call(call_builder::AllShipsKind::Safety)));

        // The broker is restarted with the same accounts, and the window reconnects by itself,
        // which may take up to ten seconds.
        QVERIFY(m_broker.start(Port, {"anna:sea-1", "ben:sea-2"}));
        QTRY_COMPARE_WITH_TIMEOUT(state->toolTip(), "Connected to " + url() + ", room room1", 10000);

        // Setup → Classroom server…, the server taken out.
        ModalScript modal;
        // This script answers the dialog that the menu item opens: it clears the server field,
        // saves, and hands back the dialog's result.
        modal.dialog<ClassroomServerDialog>([](ClassroomServerDialog &d) {
            d.serverEdit->clear();
            d.saveButton->click();
            return d.result();
        });
        // The menu action is found by its object name.
        QAction *item = form.findChild<QAction *>("ClassroomServer1");
        QVERIFY(item);
        item->trigger();
        QVERIFY2(modal.problems().isEmpty(), qPrintable(modal.problems()));
        QCOMPARE(form.statusText(2), QStringLiteral("LOCAL MODE"));
        QVERIFY(!state->isVisible());
        QVERIFY(!form.station().classroomConnection());
        // With no classroom connection left, the station listens on its local transport again.
        QVERIFY(form.station().transport().isReceiving()); // on UDP again
    }

private:
    // One broker lives for the whole test case and is shared by every test function.
    PrivateBroker m_broker;
};

QTEST_MAIN(TestClassroomServer)
#include "tst_classroom_server.moc"
