// Renders the station's windows to PNG files in the folder given as the
// first argument, headless (QT_QPA_PLATFORM=offscreen).
#include "core/config/StationSettings.h"
#include "core/env/Translation.h"
#include "core/station/Station.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/SessionRecord.h"
#include "instructor/ChannelActivityModel.h"
#include "instructor/ChannelsPage.h"
#include "instructor/ChartPage.h"
#include "instructor/ChartView.h"
#include "instructor/DebriefPage.h"
#include "instructor/ExercisePage.h"
#include "instructor/InstructorWindow.h"
#include "instructor/RosterModel.h"
#include "instructor/StationsPage.h"
#include "instructor/TrafficPage.h"
#include "ui/AlarmPanels.h"
#include "ui/MainWindow.h"
#include "ui/ManualWindow.h"
#include "ui/MessagePage.h"
#include "ui/Modal.h"
#include "ui/RadioPage.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/AudioDeviceDialog.h"
#include "ui/dialogs/ClassroomServerDialog.h"
#include "ui/dialogs/ConfirmAckDialog.h"
#include "ui/dialogs/DestinationMmsiDialog.h"
#include "ui/dialogs/DistressAckDialog.h"
#include "ui/dialogs/DistressAlertDialog.h"
#include "ui/dialogs/ManualPositionDialog.h"
#include "ui/dialogs/NavigationDialog.h"
#include "ui/dialogs/PositionReplyDialog.h"
#include "ui/dialogs/RoutineAckDialog.h"
#include "ui/dialogs/RoutineCallDialog.h"
#include "ui/dialogs/SetupDialog.h"
#include "ui/look/IcebergStyle.h"
#include "ui/widgets/AlarmPanel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <tuple>

// Renders the widget into a PNG at path and prints "wrote" or "FAILED" with the path on stdout.
// Callers AND the result into a running ok flag, so one failed image makes the program exit with 1
// but every later screen is still written.
static bool save(QWidget &w, const QString &path)
{
    // Pending show, layout and paint events are handled first, so the grab shows the state set
    // just before the call rather than an older one.
    QCoreApplication::processEvents();
    // QPixmap::save picks the image format from the path's extension, which is .png for every
    // caller here.
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The instructor's console, a page each, with a little of a classroom in it.
static bool instructorScreens(const StationEnvironment &environment, const QString &out, const QDir &bin)
{
    bool ok = true;
    // 1100x640 is also the size restored after the chart captures, so the traffic, stations,
    // channels, exercise and debrief pages all come out at one size.
    InstructorWindow console(environment);
    console.resize(1100, 640);
    console.show();
    // Each row pairs a sender with a datagram that is fed to the classroom monitor as if heard
    // from it. In the second row TXMMSI and RXMMSI are the first row's swapped, and the fifth row
    // likewise answers the fourth.
    const char *const calls[][2] = {
        {"10.0.0.12",
         "TXMMSI=211000002,RXMMSI=274111001,FORMAT=INDIVIDUAL  ,CATEGORY=ROUTINE     ,INFO1=F3E/G3E TP  ,"
         "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=72,COMPLY=N"},
        {"10.0.0.11",
         "TXMMSI=274111001,RXMMSI=211000002,FORMAT=INDIVIDUAL  ,CATEGORY=ROUTINE     ,INFO1=ABLE        ,"
         "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=72,COMPLY=N"},
        {"10.0.0.5",
         "TXMMSI=269070001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS    ,CATEGORY=-           ,INFO1=-           ,"
         "DANGER=03,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,EW=E,TIME=10:42,CH=16,COMPLY=N"},
        {"10.0.0.13",
         "TXMMSI=233000003,RXMMSI=002275300,FORMAT=INDIVIDUAL  ,CATEGORY=SAFETY      ,INFO1=TEST CALL   ,"
         "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N"},
        {"10.0.0.1",
         "TXMMSI=002275300,RXMMSI=233000003,FORMAT=INDIVIDUAL  ,CATEGORY=SAFETY      ,INFO1=TEST ACK    ,"
         "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N"}};
    // Each C-string pair is wrapped as a QByteArray datagram and a QLatin1String source before
    // hear() is called.
    for (const auto &[source, datagram] : calls)
        console.monitor().hear(QByteArray(datagram), QLatin1String(source));
    QTableView *traffic = console.trafficPage()->table;
    // Setting the current index at row 2, column 2 of the table's model puts a selection in the
    // capture.
    traffic->setCurrentIndex(traffic->model()->index(2, 2));
    ok &= save(console, out + QStringLiteral("/instructor_traffic.png"));
    {
        // The relay drill on the chart: the coast station with its A1
        // circle, the ship in distress beyond it, the trainee between, their
        // tracks, the trainee selected with its range rings.
        SeaWorld world;
        // GeoPosition::parse is dereferenced without a check, so every position string passed to
        // this lambda must parse.
        auto vessel = [](const char *mmsi, const char *name, const char *where, double course, double speed,
                         double antenna, bool coast) {
            Vessel v;
            v.mmsi = QLatin1String(mmsi);
            v.name = QLatin1String(name);
            v.position = *GeoPosition::parse(QLatin1String(where));
            v.course = course;
            v.speed = speed;
            v.antenna = antenna;
            v.coast = coast;
            return v;
        };
        // Only the first vessel has coast set, so the stepping loop below leaves it fixed and
        // moves the other two.
        world.vessels = {vessel("002275300", "Quillet Radio", "43 00.000N 007 00.000E", 0, 0, 60, true),
                         vessel("227000123", "Marie Claire", "42 25.000N 007 00.000E", 200, 3, 10, false),
                         vessel("274111001", "Sea Swallow", "42 38.000N 007 00.000E", 90, 6, 15, false)};
        console.pages()->setCurrentWidget(console.chartPage());
        // Each of the 30 steps moves a ship by a sixtieth of its speed along its course. The
        // vessel at speed 6 on course 90 thus travels 30 × 0.1 = 3 speed units in all. setWorld
        // runs after every step, so the chart is handed each intermediate position, not only the
        // last one.
        for (int minute = 0; minute < 30; ++minute) {
            for (Vessel &v : world.vessels)
                if (!v.coast)
                    v.position = v.position.movedBy(v.course, v.speed / 60);
            console.chartPage()->setWorld(world);
        }
        // Selection is by MMSI string; this one belongs to the third vessel.
        console.chartPage()->chart()->select(QStringLiteral("274111001"));
        // Each size gives a file named by its width: instructor_chart_1920.png and
        // instructor_chart_1366.png.
        for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
            console.resize(size);
            // A nested event loop that the timer quits after 100 ms lets the resize and relayout
            // finish. Only then does fitToWorld see the chart's new size.
            QEventLoop settle;
            QTimer::singleShot(100, &settle, &QEventLoop::quit);
            settle.exec();
            console.chartPage()->chart()->fitToWorld();
            ok &= save(console, out + QStringLiteral("/instructor_chart_%1.png").arg(size.width()));
        }
        // A fixed area from two corner points replaces the fitted view for the third chart
        // capture.
        console.chartPage()->chart()->showArea(QRectF(QPointF(-6, 35), QPointF(17, 45)));
        ok &= save(console, out + QStringLiteral("/instructor_chart_wmed.png"));
        // Size, an empty world and page 0 are restored, so the chart's state does not carry into
        // the later pages.
        console.resize(1100, 640);
        console.chartPage()->setWorld(SeaWorld());
        console.pages()->setCurrentIndex(0);
    }
    // Row 0's Name column is set through setData with Qt::EditRole, the role a user's edit in a
    // table view goes through.
    console.roster()->setData(console.roster()->index(0, RosterModel::Name), QStringLiteral("Sea Swallow"),
                              Qt::EditRole);
    console.pages()->setCurrentWidget(console.stationsPage());
    ok &= save(console, out + QStringLiteral("/instructor_stations.png"));
    // Channel 16 is left with an open spurt and a reported level. Channel 72's spurt is started
    // and then ended, so the page has both kinds to show.
    console.activity()->spurtStarted(QStringLiteral("16"), QStringLiteral("274111001"));
    console.activity()->level(QStringLiteral("16"), 9000);
    console.activity()->spurtStarted(QStringLiteral("72"), QStringLiteral("211000002"));
    console.activity()->spurtEnded(QStringLiteral("72"));
    console.pages()->setCurrentWidget(console.channelsPage());
    ok &= save(console, out + QStringLiteral("/instructor_channels.png"));
    // The exercise file is read from the exercises folder beside the executable. The call's result
    // is not checked.
    console.openExercise(bin.filePath(QStringLiteral("exercises/distress-drill.toml")));
    console.pages()->setCurrentWidget(console.exercisePage());
    ok &= save(console, out + QStringLiteral("/instructor_exercise.png"));

    // The scratch folder and the record in it are deleted when this function returns, which is
    // after openRecord has read the file.
    QTemporaryDir scratch;
    const QString recordPath = scratch.filePath(QStringLiteral("drill.quillet"));
    {
        // The record lives in its own block and is closed before addOverride below opens the same
        // file by path. It is built in the order create, exam, events, calls, spurts, close.
        SessionRecord record;
        record.create(recordPath, QStringLiteral("Distress drill: fire aboard Marie Claire"), 1);
        // Every event, call and spurt time below is t0 plus an offset in milliseconds.
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
        Expectation e;
        e.id = QStringLiteral("acknowledged");
        e.text = QStringLiteral("A distress acknowledgement within 5 minutes of the alert");
        e.kind = QStringLiteral("distress_ack");
        e.after = QStringLiteral("mayday");
        // 300000 ms is the 5 minutes named in the expectation's text.
        e.withinMs = 300000;
        e.points = 2;
        // An exam: two trainees on the roster, a fault, the instructor's word on one result.
        Exercise exam;
        exam.title = QStringLiteral("Distress drill: fire aboard Marie Claire");
        exam.expectations = {e};
        exam.trainees = {{QStringLiteral("Anna Rossi"), QStringLiteral("274111001"), {}},
                         {QStringLiteral("Ben Kaur"), QStringLiteral("211000002"), {}}};
        Fault longTalk;
        longTalk.kind = QStringLiteral("long_on_16");
        longTalk.limitMs = 10000;
        longTalk.text = QStringLiteral("talked on channel 16 longer than 10 s");
        exam.faults = {longTalk};
        record.addExam(exam);
        record.addEvent({t0 + 30000, QStringLiteral("inject"), QStringLiteral("mayday"), QString()});
        // Columns are sender MMSI, call kind, simulated flag and seconds after t0.
        const char *const rows[][4] = {{"227000123", "distress", "1", "30"},
                                       {"274111001", "distress_ack", "0", "95"},
                                       {"211000002", "routine", "0", "160"},
                                       {"002275300", "distress_ack", "1", "210"},
                                       {"211000002", "position_request", "0", "260"}};
        for (const auto &r : rows) {
            RecordedCall c;
            c.from = QLatin1String(r[0]);
            c.kind = QLatin1String(r[1]);
            // Only a flag whose first character is '1' counts as simulated; "0" and anything else
            // read as false.
            c.simulated = r[2][0] == '1';
            // For example "95" gives t0 + 95 × 1000 = t0 + 95000 ms.
            c.atMs = t0 + QByteArray(r[3]).toLongLong() * 1000;
            // The source ends in the sender MMSI's last character, so 274111001 gets a source
            // ending in 1 and 002275300 one ending in 0.
            c.source = QStringLiteral("10.0.0.%1").arg(c.from.right(1));
            record.addCall(c);
        }
        // Each tuple is talker, start in seconds after t0, and length in seconds. The first spurt
        // runs from t0+100000 to t0+112000 ms, i.e. 12 s. Two of the three spurts last longer than
        // the fault's 10000 ms limit, while the 8 s one does not.
        for (const auto &[talker, start, length] :
             {std::tuple{"274111001", 100, 12}, std::tuple{"002275300", 225, 17}, std::tuple{"211000002", 280, 8}}) {
            RecordedSpurt s;
            s.channel = QStringLiteral("16");
            s.talker = QLatin1String(talker);
            s.startMs = t0 + start * 1000;
            s.endMs = s.startMs + length * 1000;
            record.addSpurt(s);
        }
        record.close();
    }
    // The override names the second trainee's MMSI and the expectation id "acknowledged" from
    // above, marks it "met", and carries 2 points, the same value as e.points.
    SessionRecord::addOverride(recordPath,
                               {QStringLiteral("211000002"), QStringLiteral("acknowledged"), QStringLiteral("met"), 2,
                                QStringLiteral("acknowledged by voice on 16, as a ship should"),
                                QDateTime::currentMSecsSinceEpoch(), QStringLiteral("R. Bianchi")});
    QString error;
    // On failure openRecord returns false and leaves a message in error. That message is not
    // printed, but it clears ok.
    ok &= console.openRecord(recordPath, &error);
    console.pages()->setCurrentWidget(console.debriefPage());
    ok &= save(console, out + QStringLiteral("/instructor_debrief.png"));
    return ok;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("DSC Quillet"));
    // Absolute: the station makes its message folder the working directory.
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens")).absolutePath();
    // mkpath creates any missing parent folders too. Its result is not checked; a failure shows up
    // later as FAILED lines.
    QDir().mkpath(out);
    // A second argument: the language to render in ("it"); else English.
    translation::install(app, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en"),
                         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations/")});
    // The style is applied after the translator is installed and before any window exists, so
    // every widget below is built with it.
    iceberg_style::apply(app);

    // A station of its own in a scratch folder, with no messages in the way.
    QTemporaryDir folder;
    StationEnvironment environment;
    environment.setProgramFolder(folder.path());
    const QDir bin(QCoreApplication::applicationDirPath());
    // Only plain files at the top of example and coast are copied, since entryList(QDir::Files)
    // lists no subfolders. The scratch folder starts empty, so QFile::copy never meets an existing
    // target.
    QFile::copy(bin.filePath(QStringLiteral("channels.ini")), folder.filePath(QStringLiteral("channels.ini")));
    QDir(folder.path()).mkdir(QStringLiteral("example"));
    for (const QString &name : QDir(bin.filePath(QStringLiteral("example"))).entryList(QDir::Files))
        QFile::copy(bin.filePath(QStringLiteral("example/") + name),
                    folder.filePath(QStringLiteral("example/") + name));
    QDir(folder.path()).mkdir(QStringLiteral("coast"));
    for (const QString &name : QDir(bin.filePath(QStringLiteral("coast"))).entryList(QDir::Files))
        QFile::copy(bin.filePath(QStringLiteral("coast/") + name), folder.filePath(QStringLiteral("coast/") + name));
    // Each modal::Request gets the lambda's answer: QDialog::Rejected when r.dialog is set,
    // otherwise QMessageBox::Ok.
    modal::set_responder(
        [](const modal::Request &r) { return r.dialog ? int(QDialog::Rejected) : int(QMessageBox::Ok); });

    bool ok = true;
    MainWindow form(environment);
    form.show();
    // The order of the datagrams below matters. The ack dialogs later take log entry 0 (the
    // distress datagram) and entry 1 (the routine one).
    Station &station = form.station();
    // A little traffic, so the log shows its markers.
    for (const char *d :
         {"TXMMSI=269070001,RXMMSI=xxxxxxxxx,FORMAT=DISTRESS    ,CATEGORY=-           ,INFO1=-           ,"
          "DANGER=03,LATD=41,LATM=07,LATC=512,NS=N,LOND=009,LONM=33,LONC=048,EW=E,TIME=10:42,CH=16,COMPLY=N",
          "TXMMSI=211000002,RXMMSI=274111001,FORMAT=INDIVIDUAL  ,CATEGORY=ROUTINE     ,INFO1=F3E/G3E TP  ,"
          "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=72,COMPLY=N",
          "TXMMSI=274111001,RXMMSI=xxxxxxxxx,FORMAT=ALLSHIPS    ,CATEGORY=SAFETY      ,INFO1=F3E/G3E TP  ,"
          "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N",
          "TXMMSI=274111001,RXMMSI=233000003,FORMAT=INDIVIDUAL  ,CATEGORY=SAFETY      ,INFO1=POS REQUEST ,"
          "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99,CH=16,COMPLY=N",
          "TXMMSI=233000003,RXMMSI=274111001,FORMAT=INDIVIDUAL  ,CATEGORY=SAFETY      ,INFO1=POS REPORT  ,"
          "DANGER=00,LATD=43,LATM=27,LATC=123,NS=N,LOND=007,LONM=45,LONC=010,EW=E,TIME=10:40,CH=16,COMPLY=N"})
        station.receive(QByteArray(d));
    form.alarmPanels()->tick(AlarmClass::Distress); // one panel in its alarm colour
    ok &= save(form, out + QStringLiteral("/main_messages.png"));
    form.pages()->setCurrentWidget(form.radioPage());
    // Let the file lists read the folder.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    // Waiting 300 ms before the grab gives the radio page's file lists time to fill.
    ok &= save(form, out + QStringLiteral("/main_radio.png"));

    {
        // The dialog is scoped, so it is destroyed right after its capture. The same pattern holds
        // for each braced block below.
        SetupDialog setup(StationSettings::load(station.settingsPath()), {});
        setup.show();
        ok &= save(setup, out + QStringLiteral("/setup.png"));
    }
    {
        NavigationDialog navigation(NavigationSettings{}, &form);
        navigation.show();
        ok &= save(navigation, out + QStringLiteral("/navigation.png"));
    }
    {
        // On a sea whose GPS was lost: "NO GPS" in the status bar, and the
        // position asked for by hand.
        QDateTime now = QDateTime::currentDateTime();
        // The copied environment's clock returns now by reference. Changing now later changes the
        // time this window sees, and only this window.
        StationEnvironment seaEnvironment = environment;
        seaEnvironment.setClock([&now] { return now; });
        MainWindow sea(seaEnvironment);
        sea.show();
        SeaWorld world;
        Vessel own;
        // The own vessel takes the station's MMSI, trimmed, so that the world entry matches this
        // station.
        own.mmsi = sea.station().settings().stationMmsi.str().trimmed();
        own.position = *GeoPosition::parse(QStringLiteral("41 07.512N 009 33.048E"));
        world.vessels = {own};
        sea.station().setWorld(world);
        ok &= save(sea, out + QStringLiteral("/main_gps_fix.png"));
        world.vessels[0].gps = false;
        sea.station().setWorld(world);
        // The clock jumps one second past NoGpsAfterSeconds. The real 1.2 s wait then gives the
        // window's timers a chance to run and show the lost fix before the grab.
        now = now.addSecs(PositionSource::NoGpsAfterSeconds + 1);
        QEventLoop tick;
        QTimer::singleShot(1200, &tick, &QEventLoop::quit);
        tick.exec();
        ok &= save(sea, out + QStringLiteral("/main_no_gps.png"));
        // The manual-position dialog starts from the position the station holds after the fix was
        // lost.
        ManualPositionDialog manual(sea.station().position(), &sea);
        manual.show();
        ok &= save(manual, out + QStringLiteral("/manual_position.png"));
    }
    {
        // The fields and the result label are filled by hand. Nothing here opens a connection, so
        // the label text is only what is set.
        ClassroomServerDialog server(ClassroomServer(), {});
        server.serverEdit->setText(QStringLiteral("mqtts://classroom.example:8883"));
        server.roomEdit->setText(QStringLiteral("room1"));
        server.userEdit->setText(QStringLiteral("room1-anna"));
        server.passwordEdit->setText(QStringLiteral("sea-1"));
        server.resultLabel->setText(QStringLiteral("Connected to mqtts://classroom.example:8883, room room1."));
        server.show();
        ok &= save(server, out + QStringLiteral("/classroom_server.png"));
    }
    {
        // A station whose classroom server does not answer: the status bar.
        QTemporaryDir serverFolder;
        QFile::copy(folder.filePath(QStringLiteral("channels.ini")),
                    serverFolder.filePath(QStringLiteral("channels.ini")));
        // If the ini cannot be opened, nothing is written, and the window starts from channels.ini
        // alone.
        QFile ini(serverFolder.filePath(QStringLiteral("quillet.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[radio]\nmmsi=274111001\n[classroom]\nserver=mqtt://127.0.0.1:1\nroom=room1\n");
        ini.close();
        StationEnvironment serverEnvironment = environment;
        serverEnvironment.setProgramFolder(serverFolder.path());
        MainWindow offline(serverEnvironment);
        offline.show();
        QEventLoop wait;
        QTimer::singleShot(500, &wait, &QEventLoop::quit);
        // The 500 ms wait gives the station time to try the server named in the ini before the
        // status bar is captured.
        wait.exec();
        ok &= save(offline, out + QStringLiteral("/main_server_mode.png"));
    }
    {
        AboutDialog about(&form);
        about.show();
        ok &= save(about, out + QStringLiteral("/about.png"));
    }
    {
        // The Help menu as it drops down, and the manual it opens.
        QMenu *help = form.findChild<QMenu *>(QStringLiteral("Help1"));
        // The menu pops up at the main window's top-left corner, mapped to global coordinates.
        help->popup(form.mapToGlobal(QPoint(0, 0)));
        ok &= save(*help, out + QStringLiteral("/help_menu.png"));
        help->hide();
        // showFor returns the manual window. It is closed after capture rather than deleted here.
        ManualWindow *manual = ManualWindow::showFor(&form);
        ok &= save(*manual, out + QStringLiteral("/manual.png"));
        manual->close();
        // What a screen reader is told of the distress alarm above.
        QFile said(out + QStringLiteral("/alarm_text.txt"));
        // Thanks to &&, write runs only if open succeeded. ok holds only when more than zero bytes
        // of UTF-8 text plus a newline were written.
        ok &= said.open(QIODevice::WriteOnly)
              && said.write(form.alarmPanels()->panel(AlarmClass::Distress)->alarmText().toUtf8() + '\n') > 0;
    }
    // The call and acknowledgement dialogs, over the traffic above.
    auto dialog = [&](QDialog &d, const char *name) {
        d.show();
        ok &= save(d, out + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    {
        RoutineCallDialog d(&form);
        dialog(d, "input_routine");
    }
    {
        DestinationMmsiDialog d(&form);
        dialog(d, "input_mmsi");
    }
    {
        DistressAlertDialog d(&form);
        dialog(d, "input_distress_send");
    }
    {
        // Entry 0 is the first datagram received above, the distress alert.
        DistressAckDialog d(&form, station.log().entry(0).call());
        dialog(d, "input_distress_ack");
    }
    {
        // Entry 1 is the second datagram, the individual routine call.
        RoutineAckDialog d(&form, station.log().entry(1).call());
        dialog(d, "input_routine_ack");
    }
    {
        // The dialog gets a function, not a position, so drawFix runs only when the dialog calls
        // it. station outlives the dialog, which makes the reference capture usable.
        PositionReplyDialog d(&form, [&station] { return station.drawFix(); });
        dialog(d, "input_position_ack");
    }
    {
        ConfirmAckDialog d(ConfirmAckDialog::Polling, &form);
        dialog(d, "input_polling_ack");
    }
    {
        ConfirmAckDialog d(ConfirmAckDialog::Test, &form);
        dialog(d, "input_test_ack");
    }
    {
        ConfirmAckDialog d(ConfirmAckDialog::PositionReport, &form);
        dialog(d, "input_report_ack");
    }
    {
        // The audio dialog is looked up as a child the main window already holds, not built here.
        // It is only hidden afterwards because the window keeps it.
        auto *audio = form.findChild<AudioDeviceDialog *>();
        audio->show();
        ok &= save(*audio, out + QStringLiteral("/audio_config.png"));
        audio->hide();
    }
    // The instructor screens run last and share the same scratch environment and output folder.
    ok &= instructorScreens(environment, out, bin);
    // Exit status 0 only if every image, the alarm text and the record opening succeeded;
    // otherwise 1.
    return ok ? 0 : 1;
}
