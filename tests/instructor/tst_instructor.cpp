// The instructor's console, offscreen, with real sockets. Run alone it
// sees its own traffic on this PC; run by netns_instructor.sh inside a
// network namespace (QUILLET_CLASSROOM_FIFO set) it first tells the script
// it listens, and two stations in namespaces of their own call each other
// and one talks: their calls appear with their addresses and markers, the
// talk with its talker and channel, and the recording holds them.
#include "ExamRecordFixture.h"
#include "KeyboardWalk.h"
#include "ModalScript.h"
#include "PrivateBroker.h"
#include "SoxTone.h"
#include "StationFixture.h"
#include "core/config/ClassroomServer.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "exercise/Assessment.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/Debrief.h"
#include "exercise/SessionRecord.h"
#include "instructor/ChannelActivityModel.h"
#include "instructor/ChartPage.h"
#include "instructor/ChartReplay.h"
#include "instructor/ChartView.h"
#include "instructor/DebriefPage.h"
#include "instructor/ExercisePage.h"
#include "instructor/InstructorSettings.h"
#include "instructor/InstructorWindow.h"
#include "instructor/OverrideDialog.h"
#include "instructor/RosterModel.h"
#include "instructor/ShipListModel.h"
#include "instructor/TimelineView.h"
#include "instructor/TrafficModel.h"
#include "instructor/TrafficPage.h"
#include "voice/VoiceEngine.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace {

// Empty when QUILLET_CLASSROOM_FIXTURE is unset and the test runs alone, and classroomAtAGlance
// then skips. Otherwise it is the path of the pipe that the slot writes "ready" to before the
// stations start sending.
QString fifo()
{
    return qEnvironmentVariable("QUILLET_CLASSROOM_FIFO");
}

// Scans the rows in order and returns the first whose call came from that MMSI, or -1 when none
// did. The slots poll it inside QTRY macros while the model fills, so ">= 0" means the station has
// been heard. A later row from the same sender is never returned.
int rowFrom(const TrafficModel &model, const QString &mmsi)
{
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.call(r).from == mmsi)
            return r;
    return -1;
}

} // namespace

// Each slot builds its own station folder, console window and, where it needs one, a private
// broker. The two broker slots use different ports (18881 and 18882), so no slot depends on what
// another left behind.
class TestInstructor : public QObject
{
    Q_OBJECT

private slots:
    // The console on a classroom server: a station's call and talk through
    // the broker reach it, and the coast station it plays answers there.
    void consoleThroughAClassroomServer()
    {
        // Without a local broker program the server-mode slots cannot run, so they are skipped
        // rather than failed.
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        PrivateBroker broker;
        // A password QSettings would write in its own escaped form.
        const QString password = QStringLiteral("ch\\a\"lk");
        // Two accounts: the console logs in as teacher with the password that holds a backslash
        // and a quote, and the trainee logs in as anna. The same string is compared again after
        // the console has rewritten its settings file.
        QVERIFY(broker.start(18881, {"teacher:" + password, "anna:sea-1"}));
        const QString url = QStringLiteral("mqtt://127.0.0.1:18881");
        // The console's own folder. Its instructor.ini is written by hand just below, before the
        // window is made and reads it.
        StationFolder folder("[radio]\nmmsi=274111001\n");
        {
            QFile ini(folder.path() + QStringLiteral("/instructor.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // mode=1 together with a server URL puts the console in server mode, which the label
            // check below expects to see with the URL and the room.
            ini.write(QStringLiteral("[classroom]\nmode=1\nserver=%1\nroom=room1\nuser=teacher\npassword=%2\n")
                          .arg(url, password)
                          .toUtf8());
        }
        InstructorWindow window(folder.environment());
        window.show();
        QVERIFY(window.findChild<QLabel *>("modeLabel")->text().contains("SERVER MODE, " + url + ", room room1"));
        QString error;
        // Listening must be started before the partner box is ticked and before any station sends,
        // or the console has no connection to hear the room on.
        QVERIFY2(window.startListening(&error), qPrintable(error));
        auto *partnerBox = window.exercisePage()->findChild<QCheckBox *>(QStringLiteral("partnerBox"));
        QVERIFY(partnerBox);
        // With this box ticked the console answers the trainee's test call itself. That answer is
        // the 002275300 row awaited further down.
        partnerBox->setChecked(true);

        // The trainee logs into the same room on the same broker with its own account, so its call
        // reaches the console through the server and not as a direct datagram.
        StationFolder traineeFolder(QStringLiteral("[radio]\nmmsi=274111001\n[classroom]\nserver=%1\nroom=room1\n"
                                                   "user=anna\npassword=sea-1\n")
                                        .arg(url)
                                        .toUtf8());
        Station trainee(traineeFolder.environment());
        trainee.configure();
        trainee.startReceiving();
        QSignalSpy up(trainee.classroomConnection(), &MqttConnection::connected);
        // The send below waits until the trainee's connection is up, so the call is not issued
        // before the trainee is connected.
        QVERIFY(up.wait(5000));
        // The console (and the coast station it plays) hears the room once
        // the broker has taken its subscriptions.
        MqttConnection *console = window.monitor().classroomConnection();
        QVERIFY(console);
        // A QSignalSpy only records signals emitted after it is made. The connection may already
        // be up by now, so the slot waits for the signal only when it is not.
        if (console->state() != MqttConnection::State::Connected) {
            QSignalSpy consoleUp(console, &MqttConnection::connected);
            QVERIFY(consoleUp.wait(5000));
        }
        QSignalSpy logged(&trainee, &Station::callLogged);
        // A test call from the trainee to the coast MMSI that the console plays.
        trainee.send(call_builder::individual_call("274111001", "002275300", call_builder::IndividualKind::Test));
        const TrafficModel &traffic = *window.trafficPage()->model();
        QTRY_VERIFY_WITH_TIMEOUT(rowFrom(traffic, "274111001") >= 0, 5000);
        // A call heard through the broker carries the server URL as its source, where a direct
        // datagram would carry an IP address.
        QCOMPARE(traffic.call(rowFrom(traffic, "274111001")).source, url);
        // The partner's test acknowledgement, through the same server.
        QTRY_VERIFY_WITH_TIMEOUT(rowFrom(traffic, "002275300") >= 0, 10000);
        // The trainee's log reaches two calls within 5 s, which shows the answer went back through
        // the same server.
        QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 2, 5000);

        // Talk on channel 16 (offset 16), heard on the console's channel page.
        QTemporaryDir dir;
        // The tone file is made in a temporary folder that lasts until the end of the slot.
        QVERIFY(make_tone_wav(dir.filePath("tone.wav"), 1000, 1.0));
        VoiceEngine talker;
        QSignalSpy voiceUp(&talker, &VoiceEngine::classroomVoiceConnected);
        // The voice engine joins through the trainee's own classroom server settings, so the talk
        // takes the same broker as the calls.
        talker.join(ClassroomLink(ClassroomSettings{0, 8090, 17000, trainee.settings().network.server}));
        QVERIFY(voiceUp.wait(5000));
        talker.setTalker(274111001);
        // 17016 is the base 17000 given in the join above plus the channel offset 16.
        talker.setPorts(0, 17016);
        QVERIFY(talker.transmitFile(dir.filePath("tone.wav")));
        const ChannelActivityModel &activity = *window.activity();
        // The channel page names the talker of channel 16 once the spurt arrives, within 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(activity.talker("16"), QStringLiteral("274111001"), 5000);

        // Naming a station writes the file again: the password stays as it was, for its owner only.
        RosterModel &roster = *window.roster();
        // The roster has a row for the trainee only because its call was heard. indexOf gives -1
        // otherwise, which the next check rejects.
        const int row = int(roster.mmsis().indexOf(QStringLiteral("274111001")));
        QVERIFY(row >= 0);
        // An edit of the Name column through the model is what makes the window write its settings
        // file again.
        QVERIFY(roster.setData(roster.index(row, RosterModel::Name), QStringLiteral("Blue Heron"), Qt::EditRole));
        const InstructorSettings kept = InstructorSettings::load(window.settingsPath());
        // Reloading the rewritten file must give back the exact password, with its backslash and
        // quote, and the new name alongside it.
        QCOMPARE(kept.network.server.password, password);
        QCOMPARE(kept.names.value("274111001"), QStringLiteral("Blue Heron"));
        // QFile::permissions sets the User flags too when the running user owns the file, so
        // "owner read and write only" shows up as these four flags.
        QCOMPARE(QFile::permissions(window.settingsPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // The instructor on the Chart page, by keyboard alone: the ship list
    // selects a trainee, Ctrl+Down moves it a mile at a time, and the other
    // trainee's station, which could not hear it 30 miles off, logs its
    // call once it is 5 miles off; Undo puts it back. The list says each
    // station's place and which coast stations it reaches.
    void theInstructorMovesAShipByKeyboard()
    {
        // As in the slot above, the chart needs a real broker so that the instructor's moves reach
        // the stations' worlds.
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        PrivateBroker broker;
        // Three accounts: the console and two trainees, each trainee with its own login.
        QVERIFY(broker.start(18882, {"teacher:t-1", "anna:sea-1", "ben:sea-2"}));
        const QString url = QStringLiteral("mqtt://127.0.0.1:18882");
        StationFolder folder("[radio]\nmmsi=274111001\n");
        {
            QFile ini(folder.path() + QStringLiteral("/instructor.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(QStringLiteral("[classroom]\nmode=1\nserver=%1\nroom=r\nuser=teacher\npassword=t-1\n")
                          .arg(url)
                          .toUtf8());
            QFile exercise(folder.path() + QStringLiteral("/sea.toml"));
            QVERIFY(exercise.open(QIODevice::WriteOnly));
            // A minute of latitude is a nautical mile. Ann is 10 miles north of the coast station
            // and Ben is 30 miles north of Ann, so 40 from the coast. That is why only Ann lists
            // the coast as in range.
            exercise.write(
                "[exercise]\ntitle = \"Chart\"\nduration = \"5m\"\n"
                "[[station]]\nname = \"Coast\"\nmmsi = \"002275300\"\nkind = \"coast\"\n"
                "position = \"40 50.000N 009 00.000E\"\n"
                "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\nposition = \"41 00.000N 009 00.000E\"\n"
                "[[trainee]]\nname = \"Ben\"\nmmsi = \"211000002\"\nposition = \"41 30.000N 009 00.000E\"\n");
        }
        InstructorWindow window(folder.environment());
        window.show();
        QString error;
        QVERIFY2(window.startListening(&error), qPrintable(error));
        // The folder is returned alongside its station so that it stays alive as long as the
        // station made from its environment.
        auto station = [&](const char *mmsi, const char *user, const char *password) {
            auto f = std::make_unique<StationFolder>(
                QStringLiteral("[radio]\nmmsi=%1\n[classroom]\nserver=%2\nroom=r\nuser=%3\npassword=%4\n")
                    .arg(QLatin1String(mmsi), url, QLatin1String(user), QLatin1String(password))
                    .toUtf8());
            auto s = std::make_unique<Station>(f->environment());
            s->configure();
            s->startReceiving();
            return std::make_pair(std::move(f), std::move(s));
        };
        auto [folderA, ann] = station("274111001", "anna", "sea-1");
        auto [folderB, ben] = station("211000002", "ben", "sea-2");
        // Both trainees must be connected before the exercise runs, so that each of them receives
        // the sea the run sends out.
        QTRY_VERIFY_WITH_TIMEOUT(ann->classroomConnection()->isConnected() && ben->classroomConnection()->isConnected(),
                                 5000);
        window.openExercise(folder.path() + QStringLiteral("/sea.toml"));
        QVERIFY(window.runExercise());
        // A station's world exists only once the running exercise's sea has reached it. Both must
        // be there before any ship is moved or any call is sent.
        QTRY_VERIFY_WITH_TIMEOUT(ann->world() && ben->world(), 5000);

        ChartPage *page = window.chartPage();
        window.pages()->setCurrentWidget(page);
        QTableView *ships = page->ships();
        const QAbstractItemModel *list = ships->model();
        // The list has one row per station of the exercise, in file order: the coast station, Ann,
        // then Ben.
        QTRY_COMPARE(list->rowCount(), 3);
        QStringList rows;
        for (int r = 0; r < list->rowCount(); ++r)
            rows << list->index(r, ShipListModel::Name).data().toString() + " | "
                        + list->index(r, ShipListModel::InRangeOf).data().toString();
        // The InRangeOf column names the coast stations each ship reaches. The coast row is
        // labelled as a coast station itself.
        QCOMPARE(rows, QStringList({"Coast | coast station", "Ann | Coast", "Ben | no coast station"}));

        // A routine call on channel 72 from Ann to Ben, sent once now and once again after the
        // move.
        const OutgoingCall call = call_builder::routine_call("274111001", "211000002", "72");
        ann->send(call);
        // A fixed wait, not a QTRY, because the check is that nothing arrives: a polling macro
        // would pass at once on the count of 0.
        QTest::qWait(500);
        QCOMPARE(ben->log().callCount(), 0); // 30 miles: out of range

        // Down the list to Ben, then to the chart: Ctrl+Down, 25 times.
        ships->setFocus();
        // Starting from the coast row, two presses of Down reach row 2, Ben, and the chart's
        // selection follows the list.
        ships->setCurrentIndex(list->index(0, 0));
        QTest::keyClick(ships, Qt::Key_Down);
        QTest::keyClick(ships, Qt::Key_Down);
        QCOMPARE(page->chart()->selected(), QString("211000002"));
        QVERIFY(page->chart()->accessibleDescription().startsWith("Selected: Ben, MMSI 211000002"));
        page->chart()->setFocus();
        // Each Ctrl+Down moves the ship one mile south: 41°30' minus 25' gives 41°05'N, which is 5
        // miles from Ann at 41°00'N.
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(page->chart(), Qt::Key_Down, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(ben->world()->find("211000002")->position.text() == "41 05.000N 009 00.000E", 5000);
        ann->send(call);
        // At 5 miles Ben's station now hears the same call it missed at 30.
        QTRY_COMPARE_WITH_TIMEOUT(ben->log().callCount(), 1, 5000);

        // Undo takes back the last move, a mile.
        QTest::keyClick(page->chart(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(ben->world()->find("211000002")->position.text() == "41 06.000N 009 00.000E", 5000);
        // The session is stopped before the stations and the broker are destroyed at the end of
        // the slot.
        window.session().stop();
    }

    // A record of a sea replayed on the Debrief page's chart: the ships
    // where they were at the slider's moment, with the stations' names and
    // kinds as the record keeps them, and a call's lines grey where it did
    // not reach. A record without a sea shows no replay.
    void theDebriefReplaysTheSea()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sea.quillet");
        qint64 t0 = 0;
        {
            SessionRecord record;
            record.create(path, "Sea", 1);
            // Every track sample and the call below are timed from the record's own start, read
            // back from it.
            t0 = record.startedMs();
            SeaWorld world;
            Vessel coast, ship;
            coast.mmsi = "002275300";
            coast.name = "Quillet Radio";
            coast.coast = true;
            coast.antenna = 60;
            coast.position = *GeoPosition::parse("43 00.000N 007 00.000E");
            ship.mmsi = "274111001";
            ship.position = *GeoPosition::parse("42 30.000N 007 00.000E");
            world.vessels = {coast, ship};
            // Ten samples one second apart. The ship moves one minute north each time, from
            // 42°30'N at sample 0 to 42°39'N at sample 9.
            for (int s = 0; s < 10; ++s) {
                world.atMs = t0 + s * 1000;
                world.vessels[1].position = *GeoPosition::parse(QStringLiteral("42 %1.000N 007 00.000E").arg(30 + s));
                record.addTrack(world);
            }
            RecordedCall call;
            // The call at 5 s lists the coast station as out of range, which the chart shows as a
            // line that did not reach.
            call.atMs = t0 + 5000;
            call.from = "274111001";
            call.call.TXMMSI = QStringLiteral("274111001");
            call.kind = "test";
            call.onSea = true;
            call.outOfRange = {"002275300"};
            record.addCall(call);
            record.close();
        }
        DebriefPage page;
        // The names passed here give the ship "Sea Swallow", since the record stores no name for
        // it. The coast station's kind comes from the record.
        page.showDebrief(Debrief::load(path), path, {{"274111001", "Sea Swallow"}});
        ChartReplay *replay = page.replay();
        QVERIFY(!replay->isHidden());
        // Ten samples give slider positions 0 to 9.
        QCOMPARE(replay->slider()->maximum(), 9);
        replay->slider()->setValue(6);
        const SeaWorld &shown = replay->chart()->world();
        QCOMPARE(shown.vessels.size(), 2);
        QVERIFY(shown.find("002275300")->coast);
        QCOMPARE(shown.find("274111001")->name, QString("Sea Swallow"));
        // Position 6 shows sample 6, 30 plus 6 minutes, so 42°36'N.
        QCOMPARE(shown.find("274111001")->position.text(), QString("42 36.000N 007 00.000E"));
        // The call of 5 s, to the coast station that did not hear it: grey.
        const QList<ChartView::CallLine> lines = replay->chart()->callLines();
        // At 6 s the 5 s call is already past, so its one line is drawn. At 1 s it has not been
        // made yet, and no line shows.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].from == "274111001" && lines[0].to == "002275300" && !lines[0].reached);
        replay->slider()->setValue(1);
        QVERIFY(replay->chart()->callLines().isEmpty());

        // The exam's PDF shows the sea on its class summary page, as an image.
        Assessment scores = Assessment::load(path);
        // "/Subtype /Image" marks an image object in a PDF. It appears only after the sea chart
        // has been handed to the scores.
        QVERIFY(!scores.pdf().contains("/Subtype /Image"));
        scores.setSeaChart(Debrief::load(path).seaImage());
        QVERIFY(scores.pdf().contains("/Subtype /Image"));

        // Without a sea: no replay.
        const QString plain = write_exam_record(dir.filePath("plain.quillet"));
        // The same page is shown a record without track samples, and the replay widget it showed
        // before is hidden again.
        page.showDebrief(Debrief::load(plain), plain, {});
        QVERIFY(replay->isHidden());
    }

    void classroomAtAGlance()
    {
        // This slot needs the script's stations in their own namespaces, so it runs only when the
        // pipe variable is set.
        if (fifo().isEmpty())
            QSKIP("run by netns_instructor.sh, with stations in network namespaces");
        StationFolder folder("[radio]\nmmsi=274111001\n");
        {
            QFile ini(folder.path() + QStringLiteral("/instructor.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // A name stored under [names] is shown in the roster for that MMSI once its station is
            // heard.
            ini.write("[classroom]\nmode=1\n[names]\n274111001=Blue Heron\n");
        }
        InstructorWindow window(folder.environment());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("DSC Quillet Instructor"));
        QString error;
        QVERIFY2(window.startListening(&error), qPrintable(error));
        const QString record = folder.path() + QStringLiteral("/class.quillet");
        // Recording starts before the stations are told to go, so that their calls and their talk
        // land in the record that is checked at the end.
        QVERIFY2(window.startRecording(record, &error), qPrintable(error));
        QVERIFY(window.recordingLabel()->text().contains(QStringLiteral("REC")));

        // The stations may start.
        QFile ready(fifo());
        // Opening a FIFO for writing waits until the script has it open for reading, so the
        // "ready" line is not written to nobody.
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.write("ready\n");
        ready.close();

        const TrafficModel &traffic = *window.trafficPage()->model();
        // Each station sits in its own namespace, so its source address tells the two apart: .2
        // for the first and .3 for the second.
        QTRY_VERIFY_WITH_TIMEOUT(rowFrom(traffic, "274111001") >= 0 && rowFrom(traffic, "211000002") >= 0, 20000);
        const RecordedCall &a = traffic.call(rowFrom(traffic, "274111001"));
        const RecordedCall &b = traffic.call(rowFrom(traffic, "211000002"));
        QCOMPARE(a.source, QStringLiteral("10.234.0.2"));
        QCOMPARE(b.source, QStringLiteral("10.234.0.3"));
        QCOMPARE(a.kind, QStringLiteral("routine"));
        QCOMPARE(a.channel, QStringLiteral("72"));
        QVERIFY(traffic.marker(rowFrom(traffic, "274111001")).shape != MarkerShape::None);
        QCOMPARE(window.roster()->data(window.roster()->index(0, RosterModel::Name), Qt::DisplayRole).toString(),
                 QStringLiteral("Blue Heron"));

        // Station a talks: its spurt shows its MMSI on its channel.
        const ChannelActivityModel &activity = *window.activity();
        // The first channel row's talker must be station a; that channel is kept so it can be
        // compared with the recorded spurt.
        QTRY_VERIFY_WITH_TIMEOUT(activity.rowCount() > 0
                                     && activity.talker(activity.index(0, 0).data().toString())
                                            == QStringLiteral("274111001"),
                                 20000);
        const QString channel = activity.index(0, 0).data().toString();
        // The slot waits for the talk to end so that the spurt is complete before recording stops.
        QTRY_VERIFY_WITH_TIMEOUT(!activity.isTalking(channel), 10000);

        // A hostile datagram: the largest there is, markup and control characters.
        QByteArray hostile = "TXMMSI=<b>bold</b>\x01\x1b[31m\nRXMMSI=<img src=x>\nFORMAT=INDIVIDUAL\n";
        // Padding to 65507 bytes makes the largest UDP payload over IPv4: 65535 minus the 8-byte
        // UDP header and the 20-byte IP header.
        hostile += QByteArray(65507 - hostile.size(), 'A');
        QUdpSocket sender;
        QCOMPARE(sender.writeDatagram(hostile, QHostAddress(QStringLiteral("10.234.0.1")), 8090), qint64(65507));
        // The hostile row is found either by its markup taken as the sender or by its datagram of
        // more than 60000 bytes, whichever the model shows.
        QTRY_VERIFY_WITH_TIMEOUT(
            rowFrom(traffic, QStringLiteral("<b>bold</b>")) >= 0 ||
                [&] {
                    for (int r = 0; r < traffic.rowCount(); ++r)
                        if (traffic.call(r).datagram.size() > 60000)
                            return true;
                    return false;
                }(),
            5000);
        // Only the padded datagram is this large, so the row found is the hostile one.
        int hostileRow = -1;
        for (int r = 0; r < traffic.rowCount(); ++r)
            if (traffic.call(r).datagram.size() > 60000)
                hostileRow = r;
        const QString shown = traffic.index(hostileRow, TrafficModel::From).data().toString();
        // The From column shows the sender with the control characters removed. The markup may
        // stay, as plain text.
        QVERIFY2(!shown.contains(QChar(1)) && !shown.contains(QChar(0x1b)), qPrintable(shown));
        QTableView *table = window.trafficPage()->table;
        table->setCurrentIndex(table->model()->index(hostileRow, TrafficModel::From));
        const QString raw = window.trafficPage()->datagramView->toPlainText();
        // The raw view keeps the markup as written, proving it is shown as text and not read as
        // tags, while control characters still do not reach it.
        QVERIFY(raw.startsWith(QStringLiteral("TXMMSI=<b>bold</b>")));
        QVERIFY(!raw.contains(QChar(1)) && !raw.contains(QChar(0x1b)));

        // An exercise from the window, at ten times the speed.
        const QString exercise = folder.path() + QStringLiteral("/x.toml");
        {
            QFile f(exercise);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A 20-second exercise with an inject at 5 s. At ten times the speed, the inject is
            // sent after about 0.5 s and the run ends after about 2 s, both well inside the 5 s
            // waits.
            f.write("[exercise]\ntitle = \"quick\"\nduration = \"20s\"\n"
                    "[[station]]\nname = \"Coast\"\nmmsi = \"002275301\"\n"
                    "[[inject]]\nid = \"t\"\nat = \"5s\"\nfrom = \"Coast\"\nkind = \"test\"\nto = \"274111001\"\n"
                    "[[expect]]\nid = \"ta\"\nkind = \"test_ack\"\nafter = \"t\"\nwithin = \"1m\"\n");
        }
        QVERIFY(window.openExercise(exercise));
        ExercisePage &page = *window.exercisePage();
        auto *injects = page.findChild<QTableWidget *>(QStringLiteral("injectTable"));
        QCOMPARE(injects->rowCount(), 1);
        page.findChild<QDoubleSpinBox *>(QStringLiteral("speedBox"))->setValue(10);
        QVERIFY(window.runExercise());
        // Column 5 of the inject table is its state, which turns to "sent" once the coast
        // station's call has gone out.
        QTRY_COMPARE_WITH_TIMEOUT(injects->item(0, 5)->text(), QStringLiteral("sent"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 5000);
        // The progress bar is expected to read 1000 once the run has ended.
        QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("exerciseProgress"))->value(), 1000);
        // The inject's call from coast 002275301 is heard like any other station's.
        QTRY_VERIFY(rowFrom(traffic, "002275301") >= 0);

        // Recording is stopped before the record is read, so that the debrief sees everything that
        // was written.
        window.stopRecording();
        const Debrief debrief = Debrief::load(record);
        QStringList from;
        for (const RecordedCall &c : debrief.calls())
            from << c.from;
        QVERIFY(from.contains("274111001") && from.contains("211000002") && from.contains("002275301"));
        QVERIFY(!debrief.spurts().isEmpty());
        QCOMPARE(debrief.spurts().first().talker, QStringLiteral("274111001"));
        QCOMPARE(debrief.spurts().first().channel, channel);
        // Each trainee of the record has one result.
        QCOMPARE(debrief.results().size(), debrief.trainees().size());

        QVERIFY2(window.openRecord(record, &error), qPrintable(error));
        // The boolean chooses the form: true writes the HTML debrief and false the CSV one.
        QVERIFY(window.exportDebrief(folder.path() + QStringLiteral("/d.html"), true, &error));
        QVERIFY(window.exportDebrief(folder.path() + QStringLiteral("/d.csv"), false, &error));
    }

    // An exam's record in the Debrief page: the chosen trainee's tasks and
    // talk, the talk played from the list, and the instructor's word given
    // through its dialog, kept in the record and shown at once.
    void instructorsWordOnAnExamRecord()
    {
        StationFolder folder;
        // The fixture's exam record holds one task that was missed and one talk spurt on channel
        // 16, as the row checks below show.
        const QString path = write_exam_record(folder.path() + QStringLiteral("/exam.quillet"));
        InstructorWindow window(folder.environment());
        QString error;
        QVERIFY2(window.openRecord(path, &error), qPrintable(error));
        DebriefPage *page = window.debriefPage();
        // With an exam open, its new controls too are reached by Tab and named.
        window.show();
        // The window must be exposed before its size or the keyboard walk is checked.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // It opens within the screen, however small or scaled (the test's screen is 800 × 800).
        const QRect room = window.screen()->availableGeometry();
        QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 × %2 on %3 × %4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(room.width())
                                .arg(room.height())));

        window.pages()->setCurrentWidget(page);
        // The keyboard walk reports each control on the page that Tab cannot reach or that has no
        // name.
        const QStringList pageFaults = keyboard_walk::faults(&window);
        QVERIFY2(pageFaults.isEmpty(), qPrintable(pageFaults.join(u'\n')));
        QTableWidget *items = page->itemTable();
        // Row 0 is the task and row 1 the talk.
        QCOMPARE(items->rowCount(), 2); // the task, then the talk
        QCOMPARE(items->item(0, 1)->text(), QStringLiteral("missed"));
        QCOMPARE(items->item(1, 0)->text(), QStringLiteral("Talk on channel 16"));
        auto *overrule = page->findChild<QPushButton *>(QStringLiteral("overrideButton"));
        auto *play = page->findChild<QPushButton *>(QStringLiteral("playSpurtButton"));
        QSignalSpy played(page, &DebriefPage::spurtChosen);
        items->setCurrentCell(1, 0);
        // On the talk row only Play is enabled; on the task row only the overrule button is.
        QVERIFY(play->isEnabled() && !overrule->isEnabled());
        {
            // This script sits in its own block so that it answers whatever box the play opens,
            // and is gone before the overrule script is set up.
            ModalScript anyAnswer; // without a loudspeaker playing says so; that is not what is tested here
            QTest::keyClick(items, Qt::Key_Return);
        }
        QCOMPARE(played.size(), 1);
        // The signal carries the spurt's index, here the first and only spurt.
        QCOMPARE(played.at(0).at(0).toInt(), 0);

        items->setCurrentCell(0, 0);
        QVERIFY(overrule->isEnabled() && !play->isEnabled());
        ModalScript script;
        QStringList dialogFaults;
        int noteWidth = 0;
        // The handler changes the result and the note only when the dialog opens with the task
        // still missed and no note, then accepts the dialog. The width is read while the dialog is
        // shown.
        script.dialog<OverrideDialog>([&dialogFaults, &noteWidth](OverrideDialog &d) {
            d.show();
            dialogFaults = keyboard_walk::faults(&d);
            noteWidth = d.noteEdit()->width();
            d.byEdit()->setText(QStringLiteral("R. Bianchi"));
            if (d.noteEdit()->text().isEmpty() && d.resultBox()->currentText() == QLatin1String("missed")) {
                d.resultBox()->setCurrentText(QStringLiteral("met"));
                d.noteEdit()->setText(QStringLiteral("called on 16 by voice instead"));
            }
            return int(QDialog::Accepted);
        });
        overrule->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY2(dialogFaults.isEmpty(), qPrintable(dialogFaults.join(u'\n')));
        // Accepting the word reloads the table but keeps the same row selected.
        QCOMPARE(items->currentRow(), 0); // the same row, shown again
        QCOMPARE(items->item(0, 1)->text(), QStringLiteral("met (instructor)"));
        // The overruled task now counts in full, and the trainee's score turns to passed.
        QCOMPARE(items->item(0, 2)->text(), QStringLiteral("2 / 2"));
        QVERIFY(items->item(0, 4)->text().startsWith(
            QStringLiteral("(instructor R. Bianchi) called on 16 by voice instead")));
        // A sentence of a note fits the field.
        QVERIFY2(noteWidth >= QFontMetrics(items->font())
                                  .horizontalAdvance(
                                      QStringLiteral("called on 16 by voice instead, as the coast station asked")),
                 qPrintable(QString::number(noteWidth)));
        auto *scores = page->findChild<QTableWidget *>(QStringLiteral("scoreTable"));
        QCOMPARE(scores->item(0, 3)->text(), QStringLiteral("passed"));
        SessionRecord reread;
        // A fresh read of the file proves the word was stored in the record, not only shown.
        reread.openToRead(path);
        QCOMPARE(reread.overrides().size(), 1);
        QCOMPARE(reread.overrides().first().result, QStringLiteral("met"));
        QCOMPARE(reread.overrides().first().by, QStringLiteral("R. Bianchi"));
        // At the console's opening size each table shows a screenful of rows.
        for (QTableWidget *table : {page->findChild<QTableWidget *>(QStringLiteral("resultTable")), items})
            QVERIFY2(table->viewport()->height() >= 8 * table->verticalHeader()->defaultSectionSize(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(table->objectName()).arg(table->viewport()->height())));
    }

    // Alone, on this PC: the same console without namespaces: a filter by
    // station and kind, a name kept for the next session, a broken
    // exercise's problems with their lines.
    // The debrief's timeline by keyboard: named lanes, the arrows choose a
    // talk spurt, Enter plays it, and a screen reader hears which.
    void timelineNamesStationsAndPlaysFromTheKeyboard()
    {
        // Two spurts by one talker on channel 72: one second long each and two seconds apart.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.quillet"));
        {
            SessionRecord record;
            record.create(path, QStringLiteral("t"), 1);
            const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
            for (int i = 0; i < 2; ++i) {
                RecordedSpurt s;
                s.channel = QStringLiteral("72");
                s.startMs = t0 + i * 2000;
                s.endMs = s.startMs + 1000;
                s.talker = QStringLiteral("235000111");
                s.audio = QByteArray(33 * 10, '\0');
                record.addSpurt(s);
            }
            record.close();
        }
        TimelineView view;
        view.setNames({{QStringLiteral("235000111"), QStringLiteral("Blue Heron")}});
        view.show(Debrief::load(path));
        // One lane per talker, named by MMSI; the name given above is used only in the spoken
        // description.
        QCOMPARE(view.lanes(), QStringList{QStringLiteral("235000111")});
        QSignalSpy played(&view, &TimelineView::spurtClicked);
        // Right moves to the second spurt; a second Right stays there, so Enter plays index 1.
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Right); // stays on the last
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.at(0).at(0).toInt(), 1);
        // The description counts spurts from 1 and says the talker's name before the MMSI.
        QVERIFY2(view.accessibleDescription().contains(QStringLiteral("talk spurt 2 of 2: Blue Heron 235000111")),
                 qPrintable(view.accessibleDescription()));
        QCOMPARE(view.focusPolicy(), Qt::StrongFocus);
    }

    // When an exercise ends, what was not met by then is missed; what was met stays.
    void unmetExpectationsAreMissedAtTheEnd()
    {
        // Two expectations with nothing set but their ids.
        Exercise x;
        for (const char *id : {"a", "b"}) {
            Expectation e;
            e.id = QLatin1String(id);
            x.expectations << e;
        }
        ExercisePage page;
        page.showExercise(x);
        page.markExpectation(QStringLiteral("a"), QStringLiteral("met by 274111001 after 3.0 s"));
        // Only the expectation that is still unmarked, b, turns to missed; a keeps its met text in
        // column 4.
        page.markUnmetMissed();
        auto *expectations = page.findChild<QTableWidget *>(QStringLiteral("expectationTable"));
        QCOMPARE(expectations->item(0, 4)->text(), QStringLiteral("met by 274111001 after 3.0 s"));
        QCOMPARE(expectations->item(1, 4)->text(), QStringLiteral("missed"));
    }

    // A record's file name says which lesson it was, in the lesson's own
    // letters, and a second record in the same second never meets the first.
    void recordFileNamesCarryTheTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start");
        // A name with no exercise open starts with plain "session". A title is lowered and each
        // run of spaces and marks becomes one hyphen, so "Distress drill: night / Ch 16" gives
        // "distress-drill-night-ch-16". Letters beyond ASCII are kept as they are.
        QTest::newRow("no exercise open") << QString() << "session-2";
        QTest::newRow("marks and spaces") << "Distress drill: night / Ch 16"
                                          << "session-distress-drill-night-ch-16-2";
        QTest::newRow("letters beyond ASCII")
            << QStringLiteral("Übung Notruf, Kanal 16") << QStringLiteral("session-übung-notruf-kanal-16-2");
    }
    void recordFileNamesCarryTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, start);
        StationFolder folder;
        InstructorWindow window(folder.environment());
        // The no-exercise row opens nothing, so the window keeps its default name.
        if (!title.isEmpty()) {
            const QString exercise = folder.path() + QStringLiteral("/x.toml");
            QFile f(exercise);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // An exercise holding only a title is enough for openExercise to accept it.
            f.write(QStringLiteral("[exercise]\ntitle = \"%1\"\n").arg(title).toUtf8());
            f.close();
            QVERIFY(window.openExercise(exercise));
        }
        const QString first = window.newRecordPath();
        QVERIFY2(QFileInfo(first).fileName().startsWith(start), qPrintable(first));
        QString error;
        QVERIFY2(window.startRecording(first, &error), qPrintable(error));
        window.stopRecording();
        const QString second = window.newRecordPath();
        // Both names are asked for within the same second, yet the second must differ from the
        // first, whose record now exists.
        QVERIFY(second != first);
        QVERIFY2(window.startRecording(second, &error), qPrintable(error));
        window.stopRecording();
    }

    // A flood of made-up MMSIs: the roster keeps the stations heard last,
    // the station filter a list of bounded length.
    void aFloodOfStationsIsBounded()
    {
        RosterModel roster;
        TrafficPage traffic;
        // Made-up MMSIs: "2" followed by i in eight digits, so every one is distinct.
        auto call = [](int i) {
            RecordedCall c;
            c.from = QStringLiteral("2%1").arg(i, 8, 10, QLatin1Char('0'));
            c.kind = QStringLiteral("routine");
            return c;
        };
        for (int i = 0; i < RosterModel::MaxStations; ++i) {
            roster.add(call(i));
            traffic.add(call(i));
        }
        // Hearing station 0 again makes it the most recently heard, moving it out of the oldest
        // block.
        roster.add(call(0)); // heard again: among the latest now
        roster.add(call(RosterModel::MaxStations));
        // Adding one station beyond MaxStations drops the DropBlock stations heard longest ago,
        // calls 1 to DropBlock, and adds the new one: MaxStations − DropBlock + 1 rows.
        QCOMPARE(roster.rowCount(), RosterModel::MaxStations - RosterModel::DropBlock + 1);
        const QStringList kept = roster.mmsis();
        QVERIFY(kept.contains(call(0).from) && kept.contains(call(RosterModel::MaxStations).from));
        QVERIFY(!kept.contains(call(1).from) && kept.contains(call(RosterModel::DropBlock + 1).from));
        const int row = int(kept.indexOf(call(0).from));
        // Station 0 keeps its count across the drop: two calls sent.
        QCOMPARE(roster.data(roster.index(row, RosterModel::CallsSent), Qt::DisplayRole).toInt(), 2);
        // The filter lists at most MaxListedStations stations, with "All stations" as the extra
        // entry.
        QCOMPARE(traffic.stationFilter->count(), TrafficPage::MaxListedStations + 1); // and "All stations"
    }

    // Stations left on one MMSI: the console says so once a second PC
    // appears, and the Stations page shows both addresses.
    void twoPcsSendingAsOneMmsiAreSaid()
    {
        StationFolder folder;
        InstructorWindow window(folder.environment());
        const OutgoingCall call = call_builder::individual_call(
            QStringLiteral("274111001"), QStringLiteral("002275300"), call_builder::IndividualKind::Test);
        const QByteArray datagram =
            datagram_text(call.writer, call.call, QStringLiteral("274111001"), KeyOrder::Standard).toLatin1();
        QSignalSpy shared(window.roster(), &RosterModel::sharedMmsi);
        // Two datagrams from each address: repeats from the same address add nothing, and the
        // second address is what makes the MMSI shared.
        for (const char *address : {"10.0.0.2", "10.0.0.2", "10.0.0.3", "10.0.0.3"})
            window.monitor().hear(datagram, QLatin1String(address));
        // The second datagram from .3 does not raise the signal again.
        QCOMPARE(shared.size(), 1);
        QVERIFY(window.findChild<QLabel *>("eventLabel")
                    ->text()
                    .contains(QLatin1String("Two stations send as MMSI 274111001: 10.0.0.2, 10.0.0.3")));
        const QModelIndex address = window.roster()->index(0, RosterModel::Address);
        QCOMPARE(address.data().toString(), QStringLiteral("10.0.0.2, 10.0.0.3"));
        // The address cell also carries a tooltip.
        QVERIFY(!address.data(Qt::ToolTipRole).toString().isEmpty());
    }

    // A distress alert sent through the classroom server in a simulated
    // ship's name shows the topic it came under; a trainee's own call not.
    void aCallUnderAnotherTopicIsMarked()
    {
        StationFolder folder;
        InstructorWindow window(folder.environment());
        const PositionFix fix;
        const OutgoingCall alert = call_builder::distress_alert(QStringLiteral("269070001"), QStringLiteral("01"), fix);
        const OutgoingCall test = call_builder::individual_call(
            QStringLiteral("274111001"), QStringLiteral("002275300"), call_builder::IndividualKind::Test);
        const QString server = QStringLiteral("mqtt://10.0.0.1:1883");
        // Both calls are heard from the server under topic 274111001. The alert is sent as
        // 269070001, which differs from the topic, so its source names the topic. The test call's
        // sender matches the topic, so it does not.
        for (const OutgoingCall &c : {alert, test})
            window.monitor().hear(datagram_text(c.writer, c.call, c.call.TXMMSI.str(), KeyOrder::Standard).toLatin1(),
                                  server, -1, QStringLiteral("274111001"));
        const QAbstractItemModel &traffic = *window.trafficPage()->table->model();
        QCOMPARE(traffic.index(0, TrafficModel::Source).data().toString(), server + " (topic 274111001)");
        QCOMPARE(traffic.index(1, TrafficModel::Source).data().toString(), server);
    }

    void filtersNamesAndProblems()
    {
        StationFolder folder;
        InstructorWindow window(folder.environment());
        ClassroomMonitor &monitor = window.monitor();
        // Either a polling call or a routine call on channel 72 to the coast station, from the
        // given MMSI.
        auto datagram = [](const QString &from, bool poll) {
            const OutgoingCall call =
                poll ? call_builder::individual_call(from, QStringLiteral("002275300"),
                                                     call_builder::IndividualKind::Polling)
                     : call_builder::routine_call(from, QStringLiteral("002275300"), QStringLiteral("72"));
            return datagram_text(call.writer, call.call, from, KeyOrder::Standard).toLatin1();
        };
        monitor.hear(datagram(QStringLiteral("274111001"), false), QStringLiteral("10.0.0.2"));
        monitor.hear(datagram(QStringLiteral("211000002"), true), QStringLiteral("10.0.0.3"));
        monitor.hear(datagram(QStringLiteral("274111001"), true), QStringLiteral("10.0.0.2"));
        TrafficPage &traffic = *window.trafficPage();
        QCOMPARE(traffic.table->model()->rowCount(), 3);
        // The station filter keeps the two calls from 274111001. Adding the polling kind leaves
        // one, and going back to All stations (index 0) leaves the two polling calls.
        traffic.stationFilter->setCurrentIndex(traffic.stationFilter->findData(QStringLiteral("274111001")));
        QCOMPARE(traffic.table->model()->rowCount(), 2);
        traffic.kindFilter->setCurrentIndex(traffic.kindFilter->findData(QStringLiteral("polling")));
        QCOMPARE(traffic.table->model()->rowCount(), 1);
        traffic.stationFilter->setCurrentIndex(0);
        QCOMPARE(traffic.table->model()->rowCount(), 2);

        RosterModel &roster = *window.roster();
        QCOMPARE(roster.rowCount(), 2);
        // Row 0 is 274111001, heard first, with its two calls.
        QCOMPARE(roster.data(roster.index(0, RosterModel::CallsSent), Qt::DisplayRole).toInt(), 2);
        QVERIFY(roster.setData(roster.index(1, RosterModel::Name), QStringLiteral("Sea Swallow"), Qt::EditRole));
        // A second window on the same folder shows the name given in the first once that station
        // is heard, so the name was saved.
        InstructorWindow again(folder.environment());
        again.monitor().hear(datagram(QStringLiteral("211000002"), true), QStringLiteral("10.0.0.3"));
        QCOMPARE(again.roster()->data(again.roster()->index(0, RosterModel::Name), Qt::DisplayRole).toString(),
                 QStringLiteral("Sea Swallow"));

        const QString broken = folder.path() + QStringLiteral("/broken.toml");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[exercise]\ntitle = \"b\"\n[[inject]]\nid = \"a\"\nat = \"later\"\n");
        f.close();
        QVERIFY(!window.openExercise(broken));
        auto *problems = window.exercisePage()->findChild<QListWidget *>(QStringLiteral("problemList"));
        QVERIFY(problems->count() >= 1);
        QVERIFY2(problems->item(0)->text().startsWith(QStringLiteral("line 3, column 1: ")),
                 qPrintable(problems->item(0)->text()));
        // An exercise with problems cannot be run.
        QVERIFY(!window.exercisePage()->findChild<QPushButton *>(QStringLiteral("runButton"))->isEnabled());

        // Every control has a name a screen reader says.
        window.show();
        QStringList unnamed;
        int controls = 0;
        for (int page = 0; page < window.pages()->count(); ++page) {
            window.pages()->setCurrentIndex(page);
            for (QWidget *w : window.findChildren<QWidget *>()) {
                // These widget types count as controls that a screen reader must name.
                const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                                     || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                                     || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
                // Parts of a control (a spin box's line edit) speak through it.
                QWidget *parent = w->parentWidget();
                // Hidden widgets and the inner parts of views, spin boxes and combo boxes are
                // skipped, since their parent speaks for them.
                if (!control || !w->isVisibleTo(&window) || qobject_cast<QAbstractItemView *>(parent)
                    || qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent))
                    continue;
                ++controls;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                           w->objectName());
            }
        }
        // Widgets outside the pages are met on every pass, so the same unnamed widget would
        // otherwise be listed once per page.
        unnamed.removeDuplicates();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // More than ten controls guards against a loop that found nothing and so passed without
        // checking anything.
        QVERIFY(controls > 10);
        // And each page as a keyboard-only user meets it.
        for (int page = 0; page < window.pages()->count(); ++page) {
            window.pages()->setCurrentIndex(page);
            const QStringList faults = keyboard_walk::faults(&window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        }
    }
};

// QTEST_MAIN, not the GUI-less form, since these slots make widgets and windows.
QTEST_MAIN(TestInstructor)
#include "tst_instructor.moc"
