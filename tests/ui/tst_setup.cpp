/*
 * Tests the Setup dialog against a quillet.ini kept in a temporary directory that initTestCase
 * fills with the station files. Each test writes the file's bytes, then runSetup registers a
 * scripted act and any expected messages with ModalScript, builds a SetupDialog from the loaded
 * settings, runs it through the modal seam and returns what the script reports, which must be
 * empty. readIni then compares the bytes on disk, so an unchanged file shows that closing wrote
 * nothing. m_path points the dialog at another file for the one test that needs a save to fail,
 * and is cleared again before that test's checks.
 */
#include "KeyboardWalk.h"
#include "ModalScript.h"
#include "StationFixture.h"
#include "core/config/IniFile.h"
#include "ui/dialogs/SetupDialog.h"
#include "ui/widgets/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TestSetup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path; // the settings file the dialog edits, when not iniPath()

    // The settings file lives in the temporary directory, so every test starts from whatever the
    // previous test left there unless it calls writeIni.
    QString iniPath() const { return m_dir.filePath("quillet.ini"); }
    void writeIni(const QByteArray &bytes)
    {
        QFile::remove(iniPath());
        if (bytes == "<none>")
            return;
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readIni()
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Shows a new dialog through the modal seam and lets act drive it.
    // Messages expected while act runs come in `during`.
    QString runSetup(ModalScript &script, const std::function<int(SetupDialog &)> &act, const QStringList &during = {})
    {
        // The act is registered before the dialog runs, and the messages expected during the act
        // are added after it in the order given.
        script.dialog<SetupDialog>(act);
        for (const QString &text : during)
            script.message(text);
        const QString path = m_path.isEmpty() ? iniPath() : m_path;
        // Settings load from the same path the store writes back to, so a save lands in the file
        // the dialog showed.
        SetupDialog dialog(StationSettings::load(path), storing_in(path));
        modal::exec_dialog(dialog);
        return script.problems();
    }
    // As the station's window keeps what Setup chose: in its settings file.
    static SetupDialog::Store storing_in(const QString &path)
    {
        // Only the Setup part of the settings is saved, and the store returns whatever save
        // returns.
        return [path](StationSettings &chosen) { return chosen.save(path, StationSettings::Part::Setup); };
    }

private slots:
    // Runs once, before any test, so every test finds the station files in m_dir.
    void initTestCase() { install_station_files(m_dir.path()); }

    void showsWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // mmsi|group|mode index|lat|lon|utc|N or S|E or W|position|radio|bind index
        QTest::addColumn<QString>("shown");
        // lat label|lon label|utc label
        QTest::addColumn<QString>("labels");
        // Shown as the station runs: its defaults for missing keys, the value
        // in use for one out of range.
        QTest::newRow("no file: the station's defaults")
            << QByteArray("<none>") << "274111001|027411101|0|41|9|0|N|E|0|0|0"
            << "41|9|0";
        // Values out of range show as the station uses them: latitude 95 as 43, UTC -20 as -12,
        // mode 5 as index 1, bind index 77 as 0, and lower-case n as N.
        QTest::newRow("out of range and odd values") << QByteArray(
            "[radio]\nmmsi=211000001\ngroup=021100001\nmode=5\nposition=1\nshow_radio=1\n"
            "[gps_setup]\nGPS_LAT=95\nGPS_LON=-4\nUTC=-20\nGPS_NS=n\nGPS_EW=E\n[AudioBind]\nBindToIndex=77\n")
                                                     << "211000001|021100001|1|43|9|-12|N|E|1|1|0"
                                                     << "43|9|-12";
        // A negative mode leaves the mode selection at -1, so nothing is chosen, and the
        // lower-case e reads as E.
        QTest::newRow("negative mode selects nothing")
            << QByteArray("[radio]\nmode=-3\n[gps_setup]\nGPS_EW=e\n") << "274111001|027411101|-1|41|9|0|N|E|0|0|0"
            << "41|9|0";
        // With all three at zero the bars read 0, but their labels keep the initial texts 00, 000
        // and 0 until a bar moves.
        QTest::newRow("zeros keep the initial labels")
            << QByteArray("[gps_setup]\nGPS_LAT=0\nGPS_LON=0\nUTC=0\n") << "274111001|027411101|0|0|0|0|N|E|0|0|0"
            << "00|000|0";
    }
    void showsWhatTheFileHolds()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, shown);
        QFETCH(QString, labels);
        writeIni(ini);
        const QStringList e = shown.split('|');
        const QStringList l = labels.split('|');
        ModalScript script;
        // Without a file the dialog raises the not-found message, which the script must expect.
        if (ini == "<none>")
            script.message("File quillet.ini not found !");
        const QString problems = runSetup(script, [&](SetupDialog &d) {
            // QCOMPARE and QVERIFY return from the enclosing function when they fail, which only
            // works in a void function, so the checks sit in an inner lambda while the outer one
            // returns the dialog's result.
            [&] {
                QCOMPARE(d.windowTitle(), QString("Quillet Configuration Tool"));
                QCOMPARE(d.size(), QSize(771, 342));
                QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
                QCOMPARE(d.mmsiEdit->text(), e[0]);
                QCOMPARE(d.groupEdit->text(), e[1]);
                QCOMPARE(d.modeIndex(), e[2].toInt());
                QCOMPARE(d.latitudeBar->value(), e[3].toInt());
                QCOMPARE(d.longitudeBar->value(), e[4].toInt());
                QCOMPARE(d.utcBar->value(), e[5].toInt());
                QCOMPARE(d.northButton->isChecked(), e[6] == "N");
                QCOMPARE(d.southButton->isChecked(), e[6] == "S");
                QCOMPARE(d.eastButton->isChecked(), e[7] == "E");
                QCOMPARE(d.westButton->isChecked(), e[7] == "W");
                QCOMPARE(d.savePositionBox->isChecked(), e[8] == "1");
                QCOMPARE(d.showRadioBox->isChecked(), e[9] == "1");
                QCOMPARE(d.bindAddressBox->currentIndex(), e[10].toInt());
                QCOMPARE(d.bindAddressBox->currentText(), QString("0.0.0.0"));
                QCOMPARE(d.latitudeValue->text(), l[0]);
                QCOMPARE(d.longitudeValue->text(), l[1]);
                QCOMPARE(d.utcValue->text(), l[2]);
                // Focus starts on Abort, so pressing Enter at once does not save.
                QCOMPARE(d.focusWidget(), d.abortButton);
                // Moving a bar away and back shows the plain number.
                d.latitudeBar->setValue(5);
                // Moving the bar away to 5 and back replaces the initial label text, so in the
                // zero row 00 turns into 0.
                d.latitudeBar->setValue(e[3].toInt());
                QCOMPARE(d.latitudeValue->text(), e[3]);
            }();
            return int(QDialog::Rejected);
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(readIni(), ini); // closing without Save writes nothing
    }

    void saveWritesEveryKey_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // A new file uses lower-case keys under gps_setup and puts a blank line between its
        // sections.
        QTest::newRow("no file: created with the station's values")
            << QByteArray("<none>")
            << QByteArray(
                   "[radio]\nmmsi=274111001\ngroup=027411101\nmode=0\nposition=0\nshow_radio=0\n\n"
                   "[gps_setup]\ngps_lat=41\ngps_lon=9\nutc=0\ngps_NS=N\ngps_EW=E\n\n[AudioBind]\nBindToIndex=0\n");
        // The file keeps its CRLF line ends, its comment line and the unknown key distressed. Mode
        // -3 and latitude 95 are written as used (-1 and 43), n becomes N, the missing position
        // and show_radio keys are added at the end of [radio], and [AudioBind] is appended after a
        // blank line.
        QTest::newRow("existing spellings updated, comments kept")
            << QByteArray("; classroom 3\r\n[radio]\r\nmmsi=211000001\r\ngroup=021100001\r\nmode=-3\r\ndistressed=1\r\n"
                          "[gps_setup]\r\nGPS_LAT=95\r\nGPS_LON=12\r\nUTC=2\r\nGPS_NS=n\r\nGPS_EW=W\r\n")
            << QByteArray("; classroom 3\r\n[radio]\r\nmmsi=211000001\r\ngroup=021100001\r\nmode=-1\r\ndistressed=1\r\n"
                          "position=0\r\nshow_radio=0\r\n[gps_setup]\r\nGPS_LAT=43\r\nGPS_LON=12\r\nUTC=2\r\n"
                          "GPS_NS=N\r\nGPS_EW=W\r\n\r\n[AudioBind]\r\nBindToIndex=0\r\n");
    }
    void saveWritesEveryKey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        writeIni(before);
        ModalScript script;
        if (before == "<none>")
            script.message("File quillet.ini not found !");
        bool closed = false;
        const QString problems = runSetup(script, [&](SetupDialog &d) {
            d.saveButton->click();
            // Checked inside the act, right after the click, because the dialog is a local of
            // runSetup and no longer exists once runSetup returns.
            closed = !d.isVisible() && d.result() == QDialog::Accepted;
            return d.result();
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(closed);
        QCOMPARE(readIni(), after);
    }

    // As a keyboard-only user and a screen reader meet it: every control,
    // the alarm sound and the language among them, reached by Tab and named.
    void everyControlIsReachedByTabAndNamed()
    {
        // The dialog is shown directly, without the modal seam or a script, because this test only
        // walks its controls.
        writeIni("[radio]\nmmsi=211000001\n");
        SetupDialog dialog(StationSettings::load(iniPath()), storing_in(iniPath()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QWidget *> chain = keyboard_walk::tabChain(&dialog);
        // Both boxes must be in the Tab chain, not only be present in the dialog.
        QVERIFY(chain.contains(dialog.alarmSoundBox) && chain.contains(dialog.languageBox));
        // The position and the UTC difference are set by the keys as well.
        for (QScrollBar *bar : {dialog.latitudeBar, dialog.longitudeBar, dialog.utcBar}) {
            QVERIFY2(chain.contains(bar), qPrintable(bar->objectName()));
            bar->setFocus();
            const int before = bar->value();
            // One press of the Right arrow must raise each bar by one, which shows the value can
            // be set from the keyboard.
            QTest::keyClick(bar, Qt::Key_Right);
            QCOMPARE(bar->value(), before + 1);
        }
        const QStringList faults = keyboard_walk::faults(&dialog);
        // Every fault keyboard_walk reports for the dialog is listed in the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    void abortRestoresTheFieldsAndWritesNothing()
    {
        const QByteArray ini = "[radio]\nmmsi=211000001\n";
        writeIni(ini);
        ModalScript script;
        QString shownAtClose;
        const QString problems = runSetup(script, [&](SetupDialog &d) {
            d.mmsiEdit->setText("999999999");
            d.latitudeBar->setValue(12);
            // Abort puts the edited fields back to the loaded values before the dialog closes, so
            // the MMSI reads 211000001 again at close.
            d.abortButton->click();
            shownAtClose = d.mmsiEdit->text();
            return d.result();
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(shownAtClose, QString("211000001"));
        QCOMPARE(readIni(), ini);
    }

    void masksTakeDigitsAndRefuseUnfilledPositions()
    {
        writeIni("[radio]\nmmsi=211000001\n");
        ModalScript script;
        const QString problems =
            runSetup(script,
                     [&](SetupDialog &d) {
                         [&] {
                             d.groupEdit->setFocus();
                             d.groupEdit->selectAll();
                             QTest::keyClicks(d.groupEdit, "ab12"); // the leading 0 is fixed; letters are refused
                             QCOMPARE(d.groupEdit->text(), QString("012"));
                             // Only three of the nine positions are filled, so Save must refuse
                             // and raise MaskEdit::refusalText, which is passed below as a message
                             // expected during the act.
                             QVERIFY(!d.groupEdit->isComplete());
                             d.saveButton->click();
                             QVERIFY(d.isVisible()); // refused: nothing written, the dialog stays
                             // Escape returns the field to its loaded value, here the station's
                             // default group 027411101 because the file sets none, and leaves the
                             // dialog open.
                             QTest::keyClick(d.groupEdit, Qt::Key_Escape);
                             QCOMPARE(d.groupEdit->text(), QString("027411101"));
                             QVERIFY(d.isVisible());
                         }();
                         return int(QDialog::Rejected);
                     },
                     {MaskEdit::refusalText()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(readIni(), QByteArray("[radio]\nmmsi=211000001\n"));
    }

    void failedSaveKeepsTheDialogOpen()
    {
        writeIni("<none>");
        // The temporary directory exists but its subdirectory missing does not, so a save to
        // m_path fails.
        QTemporaryDir gone;
        m_path = gone.path() + "/missing/quillet.ini";
        ModalScript script;
        // Settings load from m_path, which does not exist, so the not-found message comes before
        // the dialog opens.
        script.message("File quillet.ini not found !");
        bool stillOpen = false;
        const QString problems = runSetup(script,
                                          [&](SetupDialog &d) {
                                              d.saveButton->click();
                                              stillOpen = d.isVisible();
                                              return int(QDialog::Rejected);
                                          },
                                          {"Unable to write to " + m_path});
        // Cleared before the checks, because a failed check returns at once and would leave later
        // tests editing the unwritable path.
        m_path.clear();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(stillOpen);
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
