/*
 * Drives the station's main window through Qt Test. Each test builds a MainWindow over a temporary
 * program folder and checks its layout, settings round trips, single-instance socket and error
 * reports. Settings go into quillet.ini in that folder before the window is built, and init
 * deletes the file first so no test sees another's settings. A ModalScript must be set up before
 * the call that opens a box, and its problems() text is checked afterwards. That text reports
 * boxes that were expected but never came, or that came without being expected.
 */
#include "KeyboardWalk.h"
#include "ModalScript.h"
#include "Peer.h"
#include "StationFixture.h"
#include "TranslatedTexts.h"
#include "Widgets.h"
#include "core/config/IniFile.h"
#include "core/dsc/DscProtocol.h"
#include "core/dsc/UdpDscTransport.h"
#include "core/log/NatureOfDistress.h"
#include "core/station/Station.h"
#include "ui/AlarmPanels.h"
#include "ui/MainWindow.h"
#include "ui/MessagePage.h"
#include "ui/RadioPage.h"
#include "ui/SingleInstance.h"
#include "ui/StationColours.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/SetupDialog.h"
#include "ui/dialogs/StationMmsiDialog.h"
#include "ui/widgets/AlarmPanel.h"
#include "ui/widgets/MessageGrid.h"
#include "voice/VoiceEngine.h"
#include "voice/VoiceReceiver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

// Qt Test runs each private slot as one test, with init before every one of them; an extra slot
// named name_data supplies rows for that slot.
class TestMainWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Every window built from environment() reads and writes its settings in this file.
    QString iniPath() const { return m_dir.filePath("quillet.ini"); }
    // Truncate replaces whatever an earlier write left. A QVERIFY inside a helper returns only
    // from the helper, so the test records the failure and carries on from the call.
    void writeIni(const QByteArray &bytes)
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // 20 pixels below the top and from the right edge of the primary screen. The
    // frame is only known once the window is up, so its width may move the
    // left edge by a frame's thickness.
    StationEnvironment environment() const
    {
        // Program and start folder both point at the shared folder, so the station finds the files
        // initTestCase installed and keeps its ini beside them.
        StationEnvironment e;
        e.setProgramFolder(m_dir.path());
        e.setStartFolder(m_dir.path());
        return e;
    }
    // On a screen 1920 wide the target is 1900, so frameGeometry().right() + 1 may lie anywhere
    // from 1896 to 1904; the top must be exactly 20.
    static bool atTopRight(const QWidget &w)
    {
        const int right = QGuiApplication::primaryScreen()->geometry().width() - 20;
        return w.pos().y() == 20 && qAbs(w.frameGeometry().right() + 1 - right) <= 4;
    }

private slots:
    // Installed once for all tests; the tests themselves only create or delete quillet.ini.
    void initTestCase() { install_station_files(m_dir.path()); }
    // Tests that need settings write them after this, and the rest start with the "not found" box.
    void init() { QFile::remove(iniPath()); }

    // The station's socket is the user's alone: a listener another account
    // planted in the shared temporary folder, under the name stations once
    // used, stops no start; a runtime folder others can enter is passed
    // over for a private one.
    void aStationsSocketIsTheUsersAlone_data()
    {
        // Permission bits given to XDG_RUNTIME_DIR.
        QTest::addColumn<int>("runtimeMode"); // -1: no runtime folder
        QTest::addColumn<bool>("inRuntime");
        QTest::newRow("private runtime folder") << 0700 << true;
        QTest::newRow("runtime folder others can enter") << 0755 << false;
        QTest::newRow("no runtime folder") << -1 << false;
    }
    void aStationsSocketIsTheUsersAlone()
    {
        QFETCH(int, runtimeMode);
        QFETCH(bool, inRuntime);
        QTemporaryDir runtime, temp;
        // The scope guard puts both variables back on any exit from the test, including a failed
        // QVERIFY.
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR");
        auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
            qputenv("TMPDIR", oldTemp);
        });
        // TMPDIR points at a fresh folder, so both the planted listener and the per-user fallback
        // folder land where the test can inspect them.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        if (runtimeMode < 0)
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // With -1 the unused runtime folder still gets a valid mode: std::max(-1, 0700) gives
        // 0700, and std::max(0755, 0700) keeps 0755.
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), mode_t(std::max(runtimeMode, 0700))) == 0);
        QString display = qEnvironmentVariable("DISPLAY");
        // Every character outside letters, digits, '.', '_' and '-' becomes '_', so a DISPLAY of
        // ":0" gives "_0".
        display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        QLocalServer planted;
        QVERIFY(planted.listen(QStringLiteral("%1/quillet-%2-%3").arg(temp.path()).arg(::getuid()).arg(display)));

        SingleInstance first(QStringLiteral("quillet"));
        // The expected parent is the runtime folder when only the user can enter it, and otherwise
        // a quillet-<uid> folder inside TMPDIR.
        const QString folder = inRuntime ? runtime.path() : temp.path() + QStringLiteral("/quillet-%1").arg(::getuid());
        QVERIFY2(first.socketName().startsWith(folder + u'/'), qPrintable(first.socketName()));
        struct stat st;
        // Whichever folder is chosen must carry exactly mode 0700, owner access only.
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & 0777) == 0700);
        QVERIFY(!first.anotherIsRunning());
        // The same name in one session must find the first instance's socket.
        SingleInstance second(QStringLiteral("quillet"));
        QVERIFY(second.anotherIsRunning());
    }

    void startsWithDefaultsAndTheLayout()
    {
        // The box is expected because init removed quillet.ini.
        ModalScript script;
        script.message("File quillet.ini not found !");
        MainWindow form(environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));

        QCOMPARE(form.windowTitle(), QString("DSC - Quillet"));
        // The client height is split between the central widget and the status bar, so both are
        // added together.
        QCOMPARE(form.centralWidget()->height() + form.statusBar()->height(), MainWindow::ClientHeight);
        QCOMPARE(form.width(), MainWindow::ClientWidth);
        QVERIFY(atTopRight(form));
        QCOMPARE(form.pages()->currentWidget(), form.messagePage());
        QCOMPARE(form.pages()->tabText(0), QString(" DSC Messages  "));
        QCOMPARE(form.pages()->tabText(1), QString("VHF Radio"));
        // -1 means nothing is logged yet.
        QCOMPARE(form.station().log().lastLoggedRow(), -1);
        QCOMPARE(form.station().channelSelector().row(), 16);

        // Grid: 12 columns, widths summing to 820.
        MessageGrid *grid = form.messagePage()->grid();
        QCOMPARE(grid->model()->columnCount(), 12);
        // One header row plus the spare empty data row the grid keeps before the first call.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->width(), 830);
        // The page tabs are 10 px wider than the grid they hold: 840 against 830.
        QCOMPARE(form.pages()->width(), 840);
        const QStringList headers{"",       "Received", "From",      "To",       "Format", "Category", "Informations",
                                  "Nature", "Latitude", "Longitude", "POS Time", "CH"};
        for (int c = 0; c < 12; ++c) {
            // cell() takes the column first and the row second; row 0 is the header row.
            QCOMPARE(grid->cell(c, 0), headers[c]);
            QVERIFY(!grid->isColumnHidden(c));
        }

        QCOMPARE(form.statusText(0), QString(" MMSI = 274111001"));
        QCOMPARE(form.statusText(1), QString(" GROUP = 027411101"));
        QCOMPARE(form.statusText(2), QString("LOCAL MODE"));
        QCOMPARE(form.radioPage()->receiveBindAddress(), QString("0.0.0.0"));
        // nature_text maps a two-digit code to its label: "00" gives "-" and "11" gives "MOB".
        QCOMPARE(nature_text("00"), QString("-"));
        QCOMPARE(nature_text("11"), QString("MOB"));

        AlarmPanels *alarms = form.alarmPanels();
        const QList<std::tuple<AlarmPanel *, QColor, QColor>> panels{
            {alarms->panel(AlarmClass::Distress), station_colours::Distress, station_colours::DistressFlash},
            {alarms->panel(AlarmClass::Routine), station_colours::Routine, station_colours::RoutineFlash},
            {alarms->panel(AlarmClass::Request), station_colours::Request, station_colours::RequestFlash},
            {alarms->panel(AlarmClass::Report), station_colours::Report, station_colours::ReportFlash}};
        // Relative luminance, as the contrast guidelines define it.
        auto luminance = [](const QColor &c) {
            // Linearises one sRGB channel given in the range 0 to 1.
            auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        for (const auto &[panel, colour, flash] : panels) {
            QCOMPARE(panel->color(), colour);
            QCOMPARE(panel->size(), QSize(90, 24));
            // The two halves of a flash differ by more than hue.
            const double a = luminance(colour), b = luminance(flash);
            // The contrast ratio must reach 3. White against black has luminances 1 and 0, which
            // gives 1.05 / 0.05 = 21.
            QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0, qPrintable(panel->objectName()));
        }
        // The acknowledgement buttons and the stop button start disabled, because no call has been
        // received yet to answer or silence.
        for (const char *name :
             {"spb_distAck", "spb_RoutineACK", "spb_testAck", "spb_pollAck", "spb_PosAck", "spb_posRepAck", "btn_stop"})
            QVERIFY2(!form.findChild<QPushButton *>(name)->isEnabled(), name);
        // Every call button must exist, be enabled and keep the fixed 75×25 size.
        for (const char *name : {"spb_routine", "spb_group", "spb_safety", "spb_urgency", "spb_distress", "spb_posreq",
                                 "spb_posrep", "spbpoll", "spb_test"}) {
            auto *b = form.findChild<QPushButton *>(name);
            QVERIFY2(b && b->isEnabled() && b->size() == QSize(75, 25), name);
        }
        // Each flash timer is idle at start and already set to 300 ms.
        for (QTimer *t :
             {form.alarmPanels()->timer(AlarmClass::Distress), form.alarmPanels()->timer(AlarmClass::Routine),
              form.alarmPanels()->timer(AlarmClass::Request), form.alarmPanels()->timer(AlarmClass::Report)})
            QVERIFY(!t->isActive() && t->interval() == 300);
    }

    // As a keyboard-only user and a screen reader meet each page: every
    // control reached by Tab, named, and no picture acting as a button.
    void everyControlIsReachedByTabAndNamed()
    {
        ModalScript script;
        script.message("File quillet.ini not found !");
        MainWindow form(environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QWidget *page : {static_cast<QWidget *>(form.messagePage()), static_cast<QWidget *>(form.radioPage())}) {
            form.pages()->setCurrentWidget(page);
            QVERIFY(keyboard_walk::tabChain(&form).size() >= 10); // the walk itself goes round
            // keyboard_walk::faults returns its findings as text lines, and the page passes only
            // if the list is empty.
            const QStringList faults = keyboard_walk::faults(&form);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        }
    }

    void positionRoundTrip_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<int>("position"); // [radio] position at the next start
        QTest::addColumn<QByteArray>("handEdit");
        // position is the [radio] key read at the second start; handEdit is a settings line
        // written by hand before that start.
        QTest::newRow("normal, restored") << false << 1 << QByteArray();
        QTest::newRow("minimised, restored minimised") << true << 1 << QByteArray();
        QTest::newRow("restore off: top right") << false << 0 << QByteArray();
        QTest::newRow("hand-edited enabled 0") << false << 1 << QByteArray("Form1.enabled=0");
    }
    void positionRoundTrip()
    {
        QFETCH(bool, minimise);
        QFETCH(int, position);
        QFETCH(QByteArray, handEdit);
        writeIni("[radio]\nposition=0\n");
        {
            MainWindow form(environment());
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.move(37, 41);
            if (minimise)
                form.showMinimized();
            form.close();
        }
        IniFile ini(iniPath(), "settings");
        // -5 stands in for a missing key, so a key that was not written fails its compare. These
        // single-key reads take Form1.* from the settings section the file was opened with.
        QCOMPARE(ini.readInteger("Form1.windowState", -5), minimise ? 1 : 0);
        QCOMPARE(ini.readInteger("Form1.left", -5), 37);
        QCOMPARE(ini.readInteger("Form1.top", -5), 41);
        QCOMPARE(ini.readInteger("Form1.enabled", -5), -1);
        QCOMPARE(ini.readInteger("Form1.docked", -5), 0);
        QCOMPARE(ini.readString("radio", "position", ""), QString("0")); // other keys untouched

        IniFile(iniPath()).writeInteger("radio", "position", position);
        if (!handEdit.isEmpty())
            IniFile(iniPath()).writeString("settings", handEdit.split('=')[0], handEdit.split('=')[1]);
        MainWindow again(environment());
        again.show();
        // position=1 brings back the saved 37,41, and position=0 falls back to the top right
        // corner.
        if (position == 1)
            QCOMPARE(again.pos(), QPoint(37, 41));
        else
            QVERIFY(atTopRight(again));
        // The window comes back minimised only when it was closed minimised and restoring is on.
        QCOMPARE(again.isMinimized(), minimise && position == 1);
        QVERIFY(again.isEnabled()); // never restored disabled: it could not even be closed
    }

    void farOffPositionComesBackWithinReach()
    {
        // Each stored value is the extreme of a 32-bit int, left and height at the top of the
        // range and top and width at the bottom.
        writeIni("[radio]\nposition=1\n[settings]\nForm1.left=2147483647\nForm1.top=-2147483648\n"
                 "Form1.width=-2147483648\nForm1.height=2147483647\nForm1.enabled=0\n");
        MainWindow form(environment());
        form.show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        // Its title bar and some of its width on the screen, its size its own, enabled.
        QVERIFY2(
            frame.intersected(screen).width() >= 100 && frame.top() >= screen.top() && frame.top() < screen.bottom(),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(form.width(), int(MainWindow::ClientWidth));
        QVERIFY(form.isEnabled());
    }

    // An installed station's first start asks for the station's MMSI, with
    // this PC's own as the suggestion; it can be skipped. Later starts do not ask.
    void installedFirstStartAsksForTheMmsi_data()
    {
        QTest::addColumn<bool>("given");
        // kept is the MMSI expected in the station and in its file after the first start.
        QTest::addColumn<QString>("kept");
        QTest::newRow("given") << true << "211000777";
        QTest::newRow("skipped") << false << "274111001";
    }

    void installedFirstStartAsksForTheMmsi()
    {
        QFETCH(bool, given);
        QFETCH(QString, kept);
        QTemporaryDir root;
        // Installed layout: a bin folder for the program and share/quillet for its data, which
        // isInstalled then recognises.
        QVERIFY(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("share/quillet"));
        QFile::copy(QStringLiteral(QUILLET_SOURCE_DIR "/resources/channels.ini"),
                    root.filePath("share/quillet/channels.ini"));
        // Whether each variable was set is kept as well, so one that was unset is unset again
        // rather than left set to an empty value.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME"),
                   hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME"), data = qgetenv("XDG_DATA_HOME");
        // Redirects the per-user folders into the temporary root, so the settings file lands at
        // config/quillet/quillet.ini there.
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
        StationEnvironment installed;
        installed.setProgramFolder(root.filePath("bin/"));
        installed.setStartFolder(root.filePath("bin/"));
        QVERIFY(installed.isInstalled());
        {
            ModalScript script;
            QString suggested;
            // Records the suggested text, then types another MMSI. Only acceptance keeps the typed
            // text; a rejected dialog leaves 274111001.
            script.dialog<StationMmsiDialog>([&](StationMmsiDialog &d) {
                suggested = d.mmsiEdit()->text();
                d.mmsiEdit()->setText(QStringLiteral("211000777"));
                return given ? QDialog::Accepted : QDialog::Rejected;
            });
            MainWindow form(installed);
            QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
            // The suggestion is derived from this machine's unique id and must be nine digits
            // starting "274".
            QCOMPARE(suggested, StationSettings::suggestedMmsi(QSysInfo::machineUniqueId()));
            QVERIFY(suggested.size() == 9 && suggested.startsWith(QLatin1String("274")));
            QCOMPARE(form.station().settings().stationMmsi.str(), kept);
        }
        // The answer is saved, so the second start below reads it instead of asking.
        QCOMPARE(IniFile(root.filePath("config/quillet/quillet.ini")).readString("radio", "mmsi", QString()), kept);
        {
            // No handler is registered, so any box that opens is reported in problems().
            ModalScript none; // the file is there: nothing asked
            MainWindow again(installed);
            QVERIFY2(none.problems().isEmpty(), qPrintable(none.problems()));
            QCOMPARE(again.station().settings().stationMmsi.str(), kept);
        }
        hadConfig ? qputenv("XDG_CONFIG_HOME", config) : qunsetenv("XDG_CONFIG_HOME");
        hadData ? qputenv("XDG_DATA_HOME", data) : qunsetenv("XDG_DATA_HOME");
    }

    // The station's boxes carry the program's name, not its command's.
    void messageBoxesAreTitledDscQuillet()
    {
        ModalScript script;
        // Registers "x" as the one message box expected.
        script.message("x");
        modal::show_message(QStringLiteral("x"));
        // seenTitles collects the title of each box the script handled.
        QCOMPARE(script.seenTitles, QStringList{"DSC Quillet"});
    }

    // On a large screen the log grows with the window; at its least size the
    // station keeps its layout. No caption of the call and acknowledgement
    // buttons is cut, and the buttons of a row line up.
    void logGrowsWithTheWindow()
    {
        // A saved MMSI keeps the "not found" box from opening.
        writeIni("[radio]\nmmsi=274111001\n");
        MainWindow form(environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MessageGrid *grid = form.messagePage()->grid();
        // Taken at the least size, before any resize.
        const QRect gridAtLeast = grid->geometry();
        auto *callFrame = form.messagePage()->findChild<QGroupBox *>("AdvGroupBox1");
        auto *ackFrame = form.messagePage()->findChild<QGroupBox *>("AdvGroupBox3");
        const int framesAtLeast = callFrame->y();
        // Distance from the page tabs' right edge to the report panel's right edge; keeping it
        // fixed means the panels follow the window's right side.
        auto panelsGap = [&form] {
            return form.pages()->geometry().right() - form.alarmPanels()->panel(AlarmClass::Report)->geometry().right();
        };
        const int gap = panelsGap();
        QCOMPARE(gridAtLeast, QRect(4, 4, 830, 318));
        QCOMPARE(ackFrame->y(), framesAtLeast);
        // All the extra room goes to the log: 830×318 becomes 1130×518, and both frames move 200
        // px down.
        form.resize(form.width() + 300, form.height() + 200);
        // QTRY waits for the layout, which settles only after the resize events have been handled.
        QTRY_COMPARE(grid->height(), gridAtLeast.height() + 200);
        QCOMPARE(grid->width(), gridAtLeast.width() + 300);
        QCOMPARE(callFrame->y(), framesAtLeast + 200);
        QCOMPARE(ackFrame->y(), framesAtLeast + 200);
        QCOMPARE(panelsGap(), gap); // right of the page tabs still
        form.resize(form.minimumSize());
        QTRY_COMPARE(grid->geometry(), gridAtLeast);

        // The log's words whole in their columns: an information word, a format.
        const QFontMetrics cells(grid->font());
        for (const auto &[column, words] :
             {std::pair{6, QStringList{"POS REQUEST", "POLLING ACK", "POS RPT ACK", "F3E/G3E TP", "TEST CALL"}},
              std::pair{4, QStringList{"INDIVIDUAL", "ALLSHIPS"}}, std::pair{5, QStringList{"DISTRESS", "URGENCY"}}})
            for (const QString &word : words)
                QVERIFY2(cells.horizontalAdvance(word) + 8 <= grid->colWidth(column), qPrintable(word));
        for (QGroupBox *frame : {callFrame, ackFrame}) {
            QMap<int, QList<int>> rows; // a row's tops, by the row's place
            for (QPushButton *b : frame->findChildren<QPushButton *>()) {
                // The caption and the button's margins.
                const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 12;
                QVERIFY2(needed <= b->width(),
                         qPrintable(QStringLiteral("%1: %2 of %3 px").arg(b->text()).arg(needed).arg(b->width())));
                // Tops are grouped in 20 px bands, so tops of 22 and 35 both fall in band 1;
                // inside a band every top must equal the first one's.
                rows[b->y() / 20].append(b->y());
            }
            for (const QList<int> &tops : rows)
                QVERIFY(std::all_of(tops.begin(), tops.end(), [&](int y) { return y == tops.first(); }));
        }
    }

    void droppedCallsAreShown()
    {
        // An empty file exists, so no "not found" box opens.
        writeIni("");
        MainWindow form(environment());
        // The English texts supply the plural forms compared below.
        translated_texts::InLanguage english("en"); // the plural forms
        QVERIFY(english.loaded());
        // Emitting the transport's signal directly stands in for calls arriving too fast, with no
        // traffic needed.
        emit form.station().transport().datagramsDropped(1);
        QCOMPARE(form.statusBar()->toolTip(), QString("1 call lost: it came faster than the station could log it."));
        emit form.station().transport().datagramsDropped(12);
        QCOMPARE(form.statusBar()->toolTip(),
                 QString("12 calls lost: they came faster than the station could log them."));
    }

    void showRadioPicksTheRadioPage()
    {
        // show_radio=1 makes the VHF Radio page the first one shown.
        writeIni("[radio]\nshow_radio=1\n");
        MainWindow form(environment());
        form.show();
        QCOMPARE(form.pages()->currentWidget(), form.radioPage());
    }

    void bindIndexBeyondTheListLeavesNoAddress()
    {
        // Index 40 lies past the list of addresses, which leaves the box with no selection and the
        // address empty.
        writeIni("[AudioBind]\nBindToIndex=40\n");
        MainWindow form(environment());
        QCOMPARE(form.radioPage()->bindAddresses->currentIndex(), -1);
        QCOMPARE(form.radioPage()->receiveBindAddress(), QString());
    }

    void setupAbortStillReloads()
    {
        writeIni("[radio]\nmmsi=211000001\n");
        MainWindow form(environment());
        form.show();
        ModalScript script;
        // The file changes while the dialog is open; mode 1 must then show up as NETWORK MODE.
        script.dialog<SetupDialog>([this](SetupDialog &dialog) {
            // Edited by hand while the dialog is open.
            IniFile(iniPath()).writeString("radio", "mmsi", "244000002");
            IniFile(iniPath()).writeInteger("radio", "mode", 1);
            dialog.abortButton->click();
            return int(QDialog::Rejected);
        });
        // Runs the dialog through the handler above and returns once the handler is done.
        form.editSettings();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(form.statusText(0), QString(" MMSI = 244000002"));
        QCOMPARE(form.statusText(2), QString("NETWORK MODE"));
        QVERIFY(form.isEnabled());
    }

    void setupSaveRebindsTheVoiceReceiver()
    {
        // As in the test before, an index past the list leaves the receiver bound with an empty
        // address.
        writeIni("[AudioBind]\nBindToIndex=40\n");
        MainWindow form(environment());
        form.show();
        QCOMPARE(form.voice().receiver().bindAddress(), QString()); // nothing selected: every address
        QVERIFY(form.voice().receiver().isActive());
        ModalScript script;
        script.dialog<SetupDialog>([](SetupDialog &dialog) {
            dialog.saveButton->click();
            // Returns whatever result clicking Save gave the dialog.
            return dialog.result();
        });
        form.editSettings();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QCOMPARE(form.voice().receiver().bindAddress(), QString("0.0.0.0"));
        QVERIFY(form.voice().receiver().isActive());
        // Saving stores index 0, the entry whose address is 0.0.0.0.
        QCOMPARE(IniFile(iniPath()).readInteger("AudioBind", "BindToIndex", -5), 0);
    }

    void aboutShowsTheBuildVersion()
    {
        writeIni("");
        MainWindow form(environment());
        ModalScript script;
        QString version;
        script.dialog<AboutDialog>([&version](AboutDialog &box) {
            version = box.versionLabel->text();
            return int(QDialog::Accepted);
        });
        form.showAbout();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(QRegularExpression("^Version = \\d+\\.\\d+\\.\\d+\\.\\d+$").match(version).hasMatch(),
                 qPrintable(version));
    }

    void unwritableFileDoesNotStopTheClose()
    {
        // The folder vanishes under the station: the close reports and goes on.
        QTemporaryDir gone;
        // A second, fresh folder this test can remove without touching the shared one.
        install_station_files(gone.path());
        StationEnvironment there;
        there.setProgramFolder(gone.path());
        ModalScript script;
        script.message("File quillet.ini not found !");
        // Built on the heap so it can be closed and deleted before problems() is checked.
        auto *form = new MainWindow(there);
        form->show();
        // Read before the folder goes, for the text of the expected write error.
        const QString path = form->station().settingsPath();
        // With the folder gone, the settings cannot be written when the window closes.
        gone.remove();
        script.message("Unable to write to " + path);
        form->close();
        delete form;
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
    }

    void heldPortIsReportedAndTheWindowWorksOn()
    {
        // Another server takes the DSC receive port first, so the station's own bind fails.
        UdpServer other(dsc::ReceivePort);
        other.activate();
        writeIni("");
        ModalScript script;
        // The window must report the port in use in a box and still come up.
        script.message(UdpServer::addressInUseText());
        MainWindow form(environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(!form.station().transport().isReceiving());
        // It can still send.
        PeerListener listener(9400);
        static_cast<UdpDscTransport &>(form.station().transport()).client().send("localhost", 9400, "still here");
        // drain() returns the payloads received so far, expected here to be the single datagram.
        QCOMPARE(listener.drain(), QStringList{"still here"});
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
