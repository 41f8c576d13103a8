/*
 * Exercises the radio page's message library: it plays, transmits, stops, renames and trashes WAV
 * files in the station's message folder, and checks its file list, folder tree, drive list and
 * status panel. Each test builds a StationFolder and a MainWindow over its environment, then
 * clicks the library's buttons directly. Any message box or file dialog is answered by a
 * ModalScript prepared before the click that opens it. Results are read from the voice engine's
 * stages (file source, speaker, encoder, sender and receiver), from status panel 3, and from
 * idle(), which describes the library at rest. Playback and transmission end on their own, and
 * runUntilStopped waits for that by watching the player timer.
 */
#include "ModalScript.h"
#include "RunFor.h"
#include "SoxTone.h"
#include "StationFixture.h"
#include "Tone.h"
#include "VoiceListener.h"
#include "WavSamples.h"
#include "ui/MainWindow.h"
#include "ui/MessageLibraryPanel.h"
#include "ui/RadioPage.h"
#include "voice/AudioDevices.h"
#include "voice/GsmCodecStage.h"
#include "voice/SpeakerOutput.h"
#include "voice/VoiceEngine.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"
#include "voice/WavFileSource.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Runs the event loop until the player's timer stops by itself.
bool runUntilStopped(MainWindow &form, int limitMs)
{
    // A local event loop keeps timers and sockets running while the test waits.
    QEventLoop loop;
    QTimer check;
    // Polls every 10 ms and leaves the loop as soon as the player timer has stopped.
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!form.radioPage()->library()->playerTimer->isActive())
            loop.quit();
    });
    check.start(10);
    // Caps the wait at limitMs; whichever timer fires first ends the loop.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // False means the limit passed while the player was still running.
    return !form.radioPage()->library()->playerTimer->isActive();
}

void select(MainWindow &form, const QString &name)
{
    // The library is given an absolute path inside the message folder, so name must be a bare file
    // name.
    form.radioPage()->library()->selectFile(form.messageFolder() + "/" + name);
}

bool idle(const MainWindow &form)
{
    // At rest means every library button except Stop is enabled and the channel frame can be used
    // again.
    return form.radioPage()->library()->playButton->isEnabled() && !form.radioPage()->library()->stopButton->isEnabled()
           && form.radioPage()->library()->transmitButton->isEnabled()
           && form.radioPage()->library()->renameButton->isEnabled()
           && form.radioPage()->library()->trashButton->isEnabled() && form.radioPage()->channelFrame->isEnabled();
}

} // namespace

class TestAudioLibrary : public QObject
{
    Q_OBJECT

private slots:
    void badFilesPlayNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a WAV") << QByteArray("this is not audio at all, only words");
        QTest::newRow("empty") << QByteArray();
        // The length 16 is needed because the literal contains zero bytes, and without it
        // QByteArray would stop at the first one. The bytes end right after the "fmt " chunk tag.
        QTest::newRow("header only") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    }
    void badFilesPlayNothing()
    {
        QFETCH(QByteArray, bytes);
        StationFolder folder;
        // The file goes into the example subfolder, which is where select() finds it through
        // messageFolder().
        QFile f(QString(folder.path() + "/example") + "/broken.wav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        MainWindow form(folder.environment());
        form.show();
        select(form, "broken.wav");
        // The user is told which file and why, and the library is at rest at once.
        const QString refused = "Unable to play " + folder.path() + "/example/broken.wav: ";
        ModalScript script;
        // Two refusals are expected in order, the first from Play and the second from Transmit,
        // each beginning with the path.
        script.messageStartingWith(refused).messageStartingWith(refused);
        form.radioPage()->library()->playButton->click();
        // A refused file must not leave the file source running, and the library must be idle
        // immediately, with no timer left running.
        QVERIFY(!form.voice().fileSource().isActive());
        QVERIFY(idle(form));
        QVERIFY(!form.radioPage()->library()->playerTimer->isActive());
        form.radioPage()->library()->transmitButton->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        // The first message must be longer than its prefix, so a reason follows the path.
        QVERIFY(script.seenMessages[0].size() > refused.size()); // and why
        QVERIFY(idle(form));
        // A refused transmission must not stop reception or disable push-to-talk.
        QVERIFY(form.voice().receiver().isActive() && form.radioPage()->pushToTalk->isEnabled());
    }

    void nothingSelected()
    {
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        ModalScript script;
        // Each of the four buttons must raise the same message once, in the order they are clicked
        // below.
        for (int i = 0; i < 4; ++i)
            script.message("Please select an audio file !");
        for (QPushButton *b : {form.radioPage()->library()->playButton, form.radioPage()->library()->transmitButton,
                               form.radioPage()->library()->renameButton, form.radioPage()->library()->trashButton})
            b->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(idle(form) && !form.radioPage()->library()->playerTimer->isActive());
    }

    void transmitIsHeardOnTheChannel()
    {
        StationFolder folder;
        // A 1000 Hz tone lasting 1.2 s, short enough to end well within the 4 s wait below.
        QVERIFY(make_tone_wav(QString(folder.path() + "/example") + "/tone.wav", 1000, 1.2));
        MainWindow form(folder.environment());
        form.voice().setTransmitDestination(QHostAddress::LocalHost); // never a broadcast on this machine
        form.show();
        // Another station on channel 16, recording what it would play.
        QTemporaryDir dir;
        // The listener records what it receives into heard.wav in a temporary folder, which is
        // read back after the transmission.
        VoiceListener other(17016, dir.filePath("heard.wav"));
        VoiceReceiver &receiver = other.receiver;
        QVERIFY(receiver.open());

        select(form, "tone.wav");
        form.radioPage()->library()->transmitButton->click();
        // Transmitting starts the encoder and sender and pauses our own receiver; push-to-talk and
        // the channel frame stay locked until it ends.
        QVERIFY(form.voice().encoder().isActive() && form.voice().sender().isActive());
        QVERIFY(!form.voice().receiver().isActive()); // the sender does not listen meanwhile
        QVERIFY(!form.radioPage()->pushToTalk->isEnabled() && !form.radioPage()->channelFrame->isEnabled());
        // Gives the status panel time to show BROADCAST before it is read.
        run_for(300);
        QCOMPARE(form.statusText(3), QString("BROADCAST"));
        QVERIFY(!form.radioPage()->transmitIndicator->isHidden());
        QVERIFY(runUntilStopped(form, 4000));
        QCOMPARE(form.statusText(3), QString("STOPPED"));
        QVERIFY(idle(form));
        QVERIFY(form.voice().receiver().isActive() && form.radioPage()->pushToTalk->isEnabled()
                && form.radioPage()->transmitIndicator->isHidden());
        // Lets the last packets reach the listener before its recording is closed.
        run_for(200);
        receiver.close();
        int rate = 0;
        const QVector<short> heard = read_wav(dir.filePath("heard.wav"), &rate);
        // On failure the message reports the sample count and rate, plus the amplitude at 1000 Hz
        // and at 700 Hz and 1450 Hz for comparison.
        QVERIFY2(has_tone(heard, rate, 1000, 2000),
                 qPrintable(QStringLiteral("%1 samples at %2 Hz; 1000 Hz at %3, 700 Hz at %4, 1450 Hz at %5")
                                .arg(heard.size())
                                .arg(rate)
                                .arg(tone_amplitude(heard, rate, 1000))
                                .arg(tone_amplitude(heard, rate, 700))
                                .arg(tone_amplitude(heard, rate, 1450))));
    }

    void stopDuringTransmission()
    {
        StationFolder folder;
        // A 3 s tone, so the transmission is still running when Stop is pressed after 300 ms.
        QVERIFY(make_tone_wav(QString(folder.path() + "/example") + "/tone.wav", 1000, 3));
        MainWindow form(folder.environment());
        form.voice().setTransmitDestination(QHostAddress::LocalHost);
        form.show();
        select(form, "tone.wav");
        form.radioPage()->library()->transmitButton->click();
        run_for(300);
        form.radioPage()->library()->stopButton->click();
        QVERIFY(form.voice().receiver().isActive()); // reception resumes at once
        QVERIFY(!form.voice().encoder().isActive());
        QVERIFY(idle(form));
        QVERIFY(!form.radioPage()->pushToTalk->isEnabled()); // until the next tick
        // Driving the library's tick by hand re-enables push-to-talk without waiting for the
        // timer.
        form.radioPage()->library()->tick();
        QVERIFY(form.radioPage()->pushToTalk->isEnabled());
        QCOMPARE(form.statusText(3), QString("STOPPED"));
    }

    void playToTheEnd()
    {
        if (audio_devices::find(-1, false).isNull())
            QSKIP("no playback device: scripts/test starts a sound server");
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        // mayday.wav is selected before short.wav is created inside the folder that is already
        // shown.
        select(form, "mayday.wav");
        // The shortest way to the end: a file of its own, half a second long.
        QVERIFY(make_tone_wav(QString(folder.path() + "/example") + "/short.wav", 440, 0.5));
        select(form, "short.wav");
        form.radioPage()->library()->playButton->click();
        QVERIFY(form.voice().fileSource().isActive() && form.voice().fileSpeaker().isActive());
        QVERIFY(!form.radioPage()->channelFrame->isEnabled() && form.radioPage()->library()->stopButton->isEnabled());
        run_for(150);
        QCOMPARE(form.statusText(3), QString("PLAY"));
        QVERIFY(runUntilStopped(form, 3000));
        QCOMPARE(form.statusText(3), QString("STOPPED"));
        QVERIFY(idle(form));
    }

    void renameNeverOverwrites()
    {
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        const QString example = QString(folder.path() + "/example");
        // The original bytes are read first, so the file found under its new name can be proved
        // identical.
        const QByteArray panPan = [&] {
            QFile f(example + "/pan_pan.wav");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Each call prepares its own script for the save dialog, selects pan_pan.wav and presses
        // Rename. It returns the script's problems, so an empty string means every expected step
        // happened.
        auto renameTo = [&](const QString &name, bool accept) {
            ModalScript script;
            script.dialog<QFileDialog>([&](QFileDialog &d) {
                // QCOMPARE returns from the function it is written in, so the checks sit in a void
                // lambda that the int-returning handler calls.
                [&] {
                    QCOMPARE(d.objectName(), QString("SaveDialog1"));
                    QCOMPARE(QDir(d.directory()).absolutePath(), QDir(example).absolutePath());
                    QCOMPARE(d.defaultSuffix(), QString("wav"));
                }();
                d.selectFile(name);
                if (!accept)
                    return int(QDialog::Rejected);
                // As the user would: the name typed, then the Save button.
                if (auto *edit = d.findChild<QLineEdit *>("fileNameEdit"))
                    edit->setText(name);
                // Calling accept directly closes the dialog as Save would, after the name has also
                // been typed into the file name field.
                QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
                return d.result();
            });
            // radio_check.wav already exists, so accepting that name must end in this message and
            // leave pan_pan.wav in place.
            if (name == "radio_check.wav" && accept)
                script.message("Unable to create new audio file.");
            select(form, "pan_pan.wav");
            form.radioPage()->library()->renameButton->click();
            return script.problems();
        };
        QCOMPARE(renameTo("radio_check.wav", true), QString()); // exists: refused
        QVERIFY(QFile::exists(example + "/pan_pan.wav"));
        QCOMPARE(renameTo("pan_pan_copy.wav", false), QString()); // cancelled
        QVERIFY(QFile::exists(example + "/pan_pan.wav") && !QFile::exists(example + "/pan_pan_copy.wav"));
        QCOMPARE(renameTo("urgency.wav", true), QString());
        QVERIFY(!QFile::exists(example + "/pan_pan.wav"));
        QFile moved(example + "/urgency.wav");
        QVERIFY(moved.open(QIODevice::ReadOnly));
        // The moved file must hold exactly the bytes read before the rename.
        QCOMPARE(moved.readAll(), panPan);
    }

    void everyFileIsOneAccessibleItem()
    {
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        QListView *list = form.radioPage()->library()->fileList;
        // The folder is read in the background.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 4);
        // The list's accessible interface must expose each file as one child whose Name is the
        // file name.
        QAccessibleInterface *files = QAccessible::queryAccessibleInterface(list);
        QVERIFY(files);
        QStringList names;
        for (int i = 0; i < files->childCount(); ++i)
            names << files->child(i)->text(QAccessible::Name);
        // Sorting makes the check independent of the order the model lists the files in.
        names.sort();
        QCOMPARE(names, QStringList({"mayday.wav", "pan_pan.wav", "radio_check.wav", "securite.wav"}));
    }

    // The folders shown are the messages', not the program's own beside them
    // (its translations), and the drives are volumes, not the system's mounts.
    void foldersAndDrivesAreTheTrainees()
    {
        StationFolder folder("[radio]\n", true);
        // The translations folder is created in the station folder, beside example, and must not
        // become the tree's root.
        QVERIFY(QDir(folder.path()).mkdir("translations"));
        MainWindow form(folder.environment());
        form.show();
        MessageLibraryPanel *library = form.radioPage()->library();
        QTreeView *tree = library->findChild<QTreeView *>("DirectorySel");
        // canonicalPath resolves links and relative parts, so both sides are compared as real
        // paths.
        QCOMPARE(QDir(library->findChild<QFileSystemModel *>()->filePath(tree->rootIndex())).canonicalPath(),
                 QDir(form.messageFolder()).canonicalPath());
        QComboBox *drives = library->findChild<QComboBox *>("driveSel");
        // Each drive entry is checked against each system mount prefix; the failing entry is
        // printed.
        for (int i = 0; i < drives->count(); ++i)
            for (const char *system : {"/proc", "/sys", "/dev", "/run/netns", "/run/user"})
                QVERIFY2(!drives->itemText(i).startsWith(QLatin1String(system)), qPrintable(drives->itemText(i)));
    }

    void lastStatusPanelShowsItsWholeWord()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<QLabel *>("StatusPanel3");
        // Each word the panel can show must fit inside its contents width in the panel's own font.
        for (const QString word : {"STOPPED", "BROADCAST", "PLAY"}) {
            panel->setText(word);
            QVERIFY2(panel->fontMetrics().horizontalAdvance(word) <= panel->contentsRect().width(), qPrintable(word));
        }
    }

    void trashWithoutADataFolderYet()
    {
        // The user's data folder does not exist yet: the file still reaches the
        // desktop's trash, and nothing appears beside it.
        QTemporaryDir home;
        const QString data = home.path() + "/not-yet";
        // Set before the window is built, so the desktop trash is looked for under this
        // not-yet-existing data folder ($XDG_DATA_HOME/Trash in the freedesktop layout).
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        ModalScript script;
        script.message("Are you sure you want to move \"mayday.wav\" to the Trash?", QMessageBox::Yes);
        select(form, "mayday.wav");
        form.radioPage()->library()->trashButton->click();
        // Restored right after the click and before the checks, so a failing check does not leave
        // the variable set for later tests.
        qunsetenv("XDG_DATA_HOME");
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(QFile::exists(data + "/Trash/files/mayday.wav"));
        QVERIFY(!QFile::exists(folder.path() + "/example/mayday.wav"));
        // The trash must not create any folder inside the message folder.
        QCOMPARE(QDir(folder.path() + "/example").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void trashGoesToTheDesktopTrash()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        StationFolder folder("[radio]\n", true);
        MainWindow form(folder.environment());
        form.show();
        const QString question = "Are you sure you want to move \"securite.wav\" to the Trash?";
        {
            ModalScript declined;
            // Answering No must leave the file where it is.
            declined.message(question, QMessageBox::No);
            select(form, "securite.wav");
            form.radioPage()->library()->trashButton->click();
            QVERIFY2(declined.problems().isEmpty(), qPrintable(declined.problems()));
            QVERIFY(QFile::exists(QString(folder.path() + "/example") + "/securite.wav"));
        }
        ModalScript script;
        script.message(question, QMessageBox::Yes);
        select(form, "securite.wav");
        form.radioPage()->library()->trashButton->click();
        QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
        QVERIFY(!QFile::exists(QString(folder.path() + "/example") + "/securite.wav"));
        // With Yes, the file must move into the Trash/files folder under XDG_DATA_HOME.
        QVERIFY(QFile::exists(home.path() + "/Trash/files/securite.wav"));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(TestAudioLibrary)
#include "tst_audio_library.moc"
