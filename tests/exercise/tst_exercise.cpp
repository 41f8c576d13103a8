// Exercise files, a run at speed against a station that answers one of two
// injects, the record it leaves, and the debrief of it.
#include "ExamRecordFixture.h"
#include "StationFixture.h"
#include "Tone.h"
#include "WavSamples.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/DscProtocol.h"
#include "core/dsc/PositionFix.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/sea/SeaWorld.h"
#include "core/speech/SpokenProcedure.h"
#include "core/station/Station.h"
#include "exercise/Assessment.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/ClassroomSession.h"
#include "exercise/CoastStationRules.h"
#include "exercise/Debrief.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRunner.h"
#include "exercise/ExpectationTracker.h"
#include "exercise/SpurtAudio.h"
#include "exercise/VariantDraw.h"
#include "exercise/VoiceRecorder.h"
#include "voice/GsmCodec.h"
#include "voice/SpeechRecognizer.h"
#include "voice/TranscriptPacket.h"
#include "voice/VoicePacket.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUdpSocket>
#include <cmath>

namespace {
const QByteArray Head = "[exercise]\ntitle = \"t\"\n";
const QByteArray Coast = "[[station]]\nname = \"Coast\"\nmmsi = \"002275300\"\n";

// Returns the file's bytes, or an empty array when it cannot be opened. The damaged-record test
// compares this with what it wrote, to show the file was not touched.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An exam's record as a run would write it: calls and talk at seconds from
// its start. The record is closed when it goes.
class ExamRecordWriter
{
public:
    // Creates a new record at path with the exam's title and speed, stores the exam, then reads
    // back "started_ms". Every later time is taken as an offset from that value, so the tests
    // never depend on the wall clock.
    ExamRecordWriter(const QString &path, const Exercise &exam, double speed)
    {
        m_record.create(path, exam.title, speed);
        m_record.addExam(exam);
        m_started = m_record.meta(QStringLiteral("started_ms")).toLongLong();
    }
    // The destructor closes the record. A writer in its own scope is therefore finished before
    // Assessment or Debrief loads the file.
    ~ExamRecordWriter() { m_record.close(); }
    // Records a call atS seconds after the record's start. simulated marks a call sent by the
    // exercise rather than by a trainee.
    void call(const QString &from, const QString &to, const QString &kind, qint64 atS, const QString &channel = {},
              bool simulated = false)
    {
        RecordedCall c;
        c.atMs = m_started + atS * 1000;
        c.from = from;
        c.to = to;
        c.kind = kind;
        c.channel = channel;
        // Only a routine acknowledgement carries the information ABLE. Every other kind leaves it
        // empty.
        c.information = kind == QLatin1String("routine_ack") ? QStringLiteral("ABLE") : QString();
        c.simulated = simulated;
        m_record.addCall(c);
    }
    // Records a talk spurt that starts atS seconds after the start and lasts the given number of
    // seconds.
    void talk(const QString &talker, const QString &channel, qint64 atS, qint64 seconds)
    {
        RecordedSpurt s;
        s.channel = channel;
        s.startMs = m_started + atS * 1000;
        s.endMs = s.startMs + seconds * 1000;
        s.talker = talker;
        m_record.addSpurt(s);
    }
    void event(const QString &kind, const QString &ref, qint64 atS)
    {
        // Adds an event at atS seconds after the start, of the given kind and with ref naming what
        // it refers to, such as an inject id.
        m_record.addEvent({m_started + atS * 1000, kind, ref, QStringLiteral("x")});
    }

private:
    // The open record that each helper writes to.
    SessionRecord m_record;
    // Milliseconds since the epoch at which the record started, as read from its meta table.
    qint64 m_started = 0;
};

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    // Every .toml in the source tree's exercises folder must load without problems and contain
    // stations and expectations. The count of 5 means that adding or removing an example requires
    // changing this number.
    void shippedExamplesPassTheCheck()
    {
        const QDir folder(QStringLiteral(QUILLET_SOURCE_DIR "/exercises"));
        const QStringList files = folder.entryList({QStringLiteral("*.toml")});
        QCOMPARE(files.size(), 5);
        for (const QString &name : files) {
            const ExerciseFile file = ExerciseFile::load(folder.filePath(name));
            QVERIFY2(file.ok(), qPrintable(file.problemText()));
            QVERIFY(!file.exercise().stations.isEmpty() && !file.exercise().expectations.isEmpty());
        }
    }

    // Every routine call a lesson expects must be one a trainee can compose
    // (a channel the station offers) and one its partner accepts.
    void shippedLessonsCanBePassed()
    {
        // The channel codes a trainee can choose when composing a routine call, converted with
        // channel_code into the form that expectations use.
        QStringList composable;
        for (QLatin1StringView c : dsc::RoutineCallChannels)
            composable << dsc::channel_code(c);
        // A configured default station, needed only for default_working_channels when an exercise
        // station lists no channels of its own.
        StationFolder folder;
        Station station(folder.environment());
        station.configure();
        const QDir dir(QStringLiteral(QUILLET_SOURCE_DIR "/exercises"));
        for (const QString &name : dir.entryList({QStringLiteral("*.toml")})) {
            const Exercise exercise = ExerciseFile::load(dir.filePath(name)).exercise();
            for (const Expectation &x : exercise.expectations) {
                // Only expectations that name a channel are checked. Voice and relay expectations
                // are skipped, since their channel is for talk, not a proposal.
                if (x.channel.isEmpty() || x.kind == QLatin1String("voice")
                    || x.kind == QLatin1String("relay")) // talk is no proposal
                    continue;
                const QString where = name + u' ' + x.id + u' ' + x.channel;
                QVERIFY2(composable.contains(x.channel), qPrintable(where + " cannot be proposed"));
                // An expectation's "to" may name a station by MMSI or by name, so both are
                // compared. Each matching station must work the expected channel.
                for (const SimulatedStationProfile &s : exercise.stations)
                    if (s.mmsi == x.to || s.name == x.to) {
                        const QStringList working = s.workingChannels.isEmpty()
                                                        ? coast_station_rules::default_working_channels(station)
                                                        : s.workingChannels;
                        QVERIFY2(working.contains(x.channel), qPrintable(where + " is refused by " + s.name));
                    }
            }
        }
    }

    // Each row is a broken file, the line number its problem must be reported at, and a fragment
    // of the message. A row passes only if both "path:line:" and the fragment appear in
    // problemText.
    void brokenFilesNameTheirLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("not TOML") << QByteArray("[exercise\ntitle = \"t\"\n") << 1 << "expected ']'";
        QTest::newRow("no exercise table") << Coast << 1 << "[exercise]";
        QTest::newRow("misspelt key") << Head + "titel = \"u\"\n" << 3 << "unknown key \"titel\"";
        QTest::newRow("MMSI of eight digits") << Head + "[[station]]\nname = \"C\"\nmmsi = \"00227530\"\n"
                                              << 5 << "nine digits";
        QTest::newRow("answers a kind it cannot") << Head + Coast + "answers = [\"test\", \"dance\"]\n" << 6 << "dance";
        QTest::newRow("two stations of one name")
            << Head + Coast + "[[station]]\nname = \"Coast\"\nmmsi = \"002275301\"\n"
            << 7 << "a second station";
        QTest::newRow("time that is none") << Head + Coast
                                                  + "[[inject]]\nid = \"a\"\nat = \"soon\"\nfrom = \"Coast\"\n"
                                                    "kind = \"test\"\nto = \"274111001\"\n"
                                           << 8 << "must be a time";
        QTest::newRow("inject from nobody") << Head + Coast
                                                   + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Nobody\"\n"
                                                     "kind = \"test\"\nto = \"274111001\"\n"
                                            << 9 << "names no [[station]]";
        QTest::newRow("unknown kind") << Head + Coast
                                             + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\nkind = \"tset\"\n"
                                      << 10 << "\"kind\" must be";
        QTest::newRow("individual call without to") << Head + Coast
                                                           + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\n"
                                                             "kind = \"polling\"\n"
                                                    << 6 << "needs \"to\"";
        // The sea's keys.
        QTest::newRow("a position of 61 minutes") << Head + Coast + "position = \"41 61.000N 009 00.000E\"\n"
                                                  << 6 << "degrees and minutes";
        QTest::newRow("power of 5 W") << Head + Coast + "position = \"41N 009E\"\npower = \"5W\"\n" << 7 << "\"25W\"";
        QTest::newRow("a course on no position") << Head + Coast + "course = 90\n" << 3 << "needs \"position\"";
        QTest::newRow("a range that fades after it stops")
            << Head + "[range]\nvoice_clean = 0.9\nvoice_unreadable = 0.8\n"
            << 3 << "voice_clean <";
        QTest::newRow("a move to nowhere")
            << Head + Coast + "[[inject]]\nid = \"m\"\nat = 5\nkind = \"move\"\nto = \"274111001\"\n"
            << 6 << "a \"move\" needs";
        QTest::newRow("a GPS lost by a station and a trainee at once")
            << Head + Coast
                   + "[[inject]]\nid = \"g\"\nat = 5\nkind = \"gps_loss\"\nfrom = \"Coast\"\nto = \"274111001\"\n"
            << 6 << "one of them";
        QTest::newRow("a call that moves") << Head + Coast
                                                  + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\n"
                                                    "kind = \"test\"\nto = \"274111001\"\ncourse = 90\n"
                                           << 12 << "belongs to a change of the sea";
        // An exam's keys.
        QTest::newRow("task of an unknown kind") << Head + "[[task]]\nid = \"a\"\nkind = \"sing\"\nwithin = 60\n"
                                                 << 5 << "\"kind\" must be";
        QTest::newRow("fault of an unknown kind") << Head + "[[fault]]\nkind = \"shouting\"\n"
                                                  << 4 << "\"kind\" must be";
        QTest::newRow("negative duration") << Head + "[[fault]]\nkind = \"long_on_16\"\nseconds = -5\n"
                                           << 5 << "must be a time";
        QTest::newRow("absurd duration") << Head + "[[task]]\nid = \"a\"\nkind = \"test\"\nwithin = 100000\n"
                                         << 6 << "at most 24 hours";
        QTest::newRow("roster MMSI of eight digits") << Head + "[[trainee]]\nname = \"Ann\"\nmmsi = \"27411100\"\n"
                                                     << 5 << "nine digits";
        QTest::newRow("pass mark beyond 100") << Head + "[exam]\npass_mark = 140\n" << 4 << "from 0 to 100";
        QTest::newRow("variant of a field its inject lacks")
            << Head + Coast
                   + "[[inject]]\nid = \"t\"\nat = 1\nfrom = \"Coast\"\nkind = \"test\"\nto = \"274111001\"\n"
                     "[[variant]]\ninject = \"t\"\nchannel = \"72\"\n"
            << 14 << "has no \"channel\" to vary";
        QTest::newRow("variants per trainee without a roster") << Head + "[exam]\nvariants = \"per trainee\"\n"
                                                               << 3 << "need the roster";
        QByteArray roster;
        for (int i = 0; i <= ExerciseFile::MaxTrainees; ++i)
            roster += "[[trainee]]\nname = \"T\"\nmmsi = \"" + QByteArray::number(274100000 + i) + "\"\n";
        QTest::newRow("a roster larger than an exam room") << Head + roster << 3 << "at most 200";
        // Files that would run, and score nonsense.
        QTest::newRow("trainee played by the exercise")
            << Head + Coast + "[[trainee]]\nname = \"Ann\"\nmmsi = \"002275300\"\n"
            << 8 << "not a trainee's";
        QTest::newRow("variant calling from a trainee's MMSI")
            << Head + Coast
                   + "[[inject]]\nid = \"t\"\nat = 1\nfrom = \"Coast\"\nkind = \"test\"\nto = \"274111001\"\n"
                     "[[variant]]\ninject = \"t\"\nmmsi = \"274111002\"\n"
                     "[[trainee]]\nname = \"Ben\"\nmmsi = \"274111002\"\n"
            << 12 << "a trainee's";
        QTest::newRow("variant position past the date line")
            << Head + Coast
                   + "[[inject]]\nid = \"m\"\nat = 1\nfrom = \"Coast\"\nkind = \"distress\"\n"
                     "[[variant]]\ninject = \"m\"\nposition = \"89N 180E\"\n"
            << 13 << "whole degrees";
        QTest::newRow("every task worth nothing")
            << Head + "[[task]]\nid = \"a\"\nkind = \"test\"\nwithin = 60\npoints = 0\n"
            << 3 << "worth 0 points";
        // Hostile files: nesting that would run the parser out of stack, and
        // times beyond a day (which once overflowed).
        QTest::newRow("long dotted key") << Head + QByteArray(35000 * 2, 'a').replace("aa", "a.") + " = 1\n"
                                         << 3 << "nests deeper than 64";
        // The same deep dotted name, this time as a table header.
        QTest::newRow("deep header") << Head + "[" + QByteArray(35000 * 2, 'a').replace("aa", "a.") + "a]\n"
                                     << 3 << "nests deeper than 64";
        // 35000 nested empty arrays.
        QTest::newRow("deep arrays") << Head + "x = " + QByteArray(35000, '[') + QByteArray(35000, ']') + "\n"
                                     << 3 << "nests deeper than 64";
        // Every form of string a title can take, then a deep key: the scan
        // must end each string where the parser does, or the key slips past.
        const QByteArray deepKey = QByteArray(35000 * 2, 'a').replace("aa", "a.") + " = 1\n";
        // Each TOML string form paired with its name. A wrong end to the string in the depth scan
        // would let the deep key that follows slip past unchecked.
        const std::pair<const char *, QByteArray> strings[] = {
            {"basic", "\"x\""},
            {"basic with escapes", "\"a\\\"b\\\\\""},
            {"literal", "'x\\'"},
            {"multi-line basic", "\"\"\"x\ny\"\"\""},
            {"multi-line basic, one quote more", "\"\"\"x\"\"\"\""},
            {"multi-line basic, two quotes more", "\"\"\"x\"\"\"\"\""},
            {"multi-line basic, escaped quotes", "\"\"\"a\\\"\"\"b\"\"\""},
            {"multi-line basic, line-ending backslash", "\"\"\"a \\\nb\"\"\""},
            {"multi-line literal", "'''x\n'y'''"},
            {"multi-line literal, one quote more", "'''x''''"},
            {"multi-line literal, two quotes more", "'''x'''''"},
        };
        for (const auto &[form, string] : strings)
            QTest::newRow(form) << "[exercise]\ntitle = " + string + "\n" + deepKey << 3 + int(string.count('\n'))
                                << "nests deeper than 64";
        // 18446744073709552 seconds, taken as milliseconds, would be just past 2^64
        // (18446744073709552000 against about 1.8446744073709551616e19). It must still be refused
        // as more than 24 hours.
        QTest::newRow("duration past 64 bits")
            << QByteArray("[exercise]\ntitle = \"t\"\nduration = 18446744073709552\n") << 3 << "at most 24 hours";
        // 4294968 seconds is 4294968000 ms, just past 2^32 = 4294967296.
        QTest::newRow("delay past 32 bits") << Head + Coast + "delay = 4294968\n" << 6 << "at most 24 hours";
        // 9223372036854775 seconds times 1000 is just past the largest signed 64-bit value.
        QTest::newRow("inject at the end of time")
            << Head + Coast
                   + "[[inject]]\nid = \"a\"\nat = 9223372036854775\nfrom = \"Coast\"\nkind = \"test\"\n"
                     "to = \"274111001\"\n"
            << 8 << "at most 24 hours";
        // Hours written as 23 digits must be refused as more than a day, not wrapped.
        QTest::newRow("hours of many digits") << Head + "duration = \"99999999999999999999999h\"\n"
                                              << 3 << "at most 24 hours";
        QTest::newRow("channel of one digit") << Head + Coast
                                                     + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\n"
                                                       "kind = \"routine\"\nto = \"274111001\"\nchannel = \"6\"\n"
                                              << 12 << "two digits";
        QTest::newRow("nature out of range") << Head + Coast
                                                    + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\n"
                                                      "kind = \"distress\"\nnature = \"12\"\n"
                                             << 11 << "\"01\" to \"11\"";
        QTest::newRow("missing WAV") << Head + Coast
                                            + "[[inject]]\nid = \"a\"\nat = 5\nfrom = \"Coast\"\nkind = \"voice\"\n"
                                              "channel = \"16\"\nwav = \"gone.wav\"\n"
                                     << 12 << "no file";
        QTest::newRow("expectation after no inject") << Head
                                                            + "[[expect]]\nid = \"e\"\nkind = \"test\"\nafter = \"x\"\n"
                                                              "within = \"1m\"\n"
                                                     << 6 << "names no [[inject]]";
        QTest::newRow("expectation without window") << Head + "[[expect]]\nid = \"e\"\nkind = \"test\"\n"
                                                    << 3 << "needs \"within\"";
    }
    // A file past the limit is refused whole, never read in part.
    // Past 4 MiB a file is refused, whether it tells its size or not (a pipe:
    // "cat big.toml | quillet-exercise check /dev/stdin").
    void oversizedFileIsRefused_data()
    {
        // Each row tests the size limit through one route: a regular file whose size is known, or
        // a pipe whose size is not known in advance.
        QTest::addColumn<bool>("throughAPipe");
        QTest::newRow("file") << false;
        QTest::newRow("pipe") << true;
    }

    void oversizedFileIsRefused()
    {
        QFETCH(bool, throughAPipe);
        // Head, then MaxFileBytes '#' characters, then a bad key. The size limit is passed before
        // the bad key, so the only acceptable message is the size one, showing that nothing was
        // parsed.
        const QByteArray big = Head + QByteArray(ExerciseFile::MaxFileBytes, '#') + "\nbad key\n";
        if (throughAPipe) {
            QProcess check;
            // /dev/stdin is read from a pipe, so the program cannot learn the size beforehand and
            // must stop counting once the limit is passed.
            check.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"check", "/dev/stdin"});
            QVERIFY(check.waitForStarted());
            check.write(big);
            check.closeWriteChannel();
            QVERIFY(check.waitForFinished(30000));
            // A refused file gives exit code 1, with the reason on standard error.
            QCOMPARE(check.exitCode(), 1);
            QVERIFY(check.readAllStandardError().contains("larger than 4 MiB"));
            return;
        }
        QTemporaryDir dir;
        QFile f(dir.filePath("big.toml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(big);
        f.close();
        const ExerciseFile file = ExerciseFile::load(f.fileName());
        QVERIFY(!file.ok());
        QVERIFY2(file.problemText().contains(QStringLiteral("larger than 4 MiB")), qPrintable(file.problemText()));
    }

    void brokenFilesNameTheirLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        // parse is given a made-up path, so that the "path:line:" prefix in problemText can be
        // matched exactly.
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(text), QStringLiteral("/nowhere/x.toml"));
        QVERIFY(!file.ok());
        const QString all = file.problemText();
        QVERIFY2(all.contains(QStringLiteral("/nowhere/x.toml:%1:").arg(line)) && all.contains(message),
                 qPrintable(all));
    }

    // quillet-exercise speaks the user's language in the terminal, its
    // checks of an exercise file included, and English without one.
    void theTerminalSpeaksTheUsersLanguage_data()
    {
        // The locale the child process runs under, set through LC_ALL, which overrides the other
        // locale variables.
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("settings"); // empty: none, the desktop's language
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("said");
        const QByteArray good = Head + Coast;
        // An exercise with a key not allowed in [exercise], so the message lists "colour".
        const QByteArray unknownKey = Head + "colour = \"red\"\n";
        // C.UTF-8 names no language, so the program falls back to English.
        const QByteArray german("de_DE.UTF-8"), none("C.UTF-8");
        // The summary of a valid file: its title "t", one station, no injects.
        QTest::newRow("English, a sound file")
            << none << QByteArray() << good << QStringLiteral(": t: 1 station, 0 injects");
        QTest::newRow("German, a sound file")
            << german << QByteArray() << good << QStringLiteral(": t: 1 Station, 0 Einspielungen");
        QTest::newRow("English, a key too many")
            << none << QByteArray() << unknownKey << QStringLiteral("unknown key \"colour\" in [exercise]");
        QTest::newRow("Italian, a key too many") << QByteArray("it_IT.UTF-8") << QByteArray() << unknownKey
                                                 << QStringLiteral("chiave sconosciuta \"colour\" in [exercise]");
        // The language chosen in Setup wins over the desktop's.
        QTest::newRow("Italian chosen on a German desktop")
            << german << QByteArray("[radio]\nlanguage=it\n") << good << QStringLiteral(": t: 1 stazione, 0 eventi");
        QTest::newRow("English chosen on a German desktop")
            << german << QByteArray("[radio]\nlanguage=en\n") << good << QStringLiteral(": t: 1 station, 0 injects");
    }

    void theTerminalSpeaksTheUsersLanguage()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, text);
        QFETCH(QString, said);
        QTemporaryDir dir;
        // Writes a file into the temporary folder and reports whether every byte was written.
        auto write = [&dir](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(QStringLiteral("x.toml"), text));
        // With settings, a copy of the program in a folder of its own, as on
        // a USB stick, which keeps them beside it.
        QString program = QStringLiteral(QUILLET_EXERCISE_PROGRAM);
        // With settings, the test builds a standalone copy in the temporary folder: the program,
        // an empty channels.ini, every translation from the build's translations folder, and
        // quillet.ini with the settings.
        if (!settings.isEmpty()) {
            const QString built = QFileInfo(program).absolutePath();
            program = dir.filePath(QStringLiteral("quillet-exercise"));
            QVERIFY(QFile::copy(QStringLiteral(QUILLET_EXERCISE_PROGRAM), program));
            // A channel table beside it is what makes a folder copy of it.
            QVERIFY(write(QStringLiteral("channels.ini"), QByteArray()));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("translations")));
            for (const QString &qm : QDir(built + QStringLiteral("/translations")).entryList(QDir::Files))
                QVERIFY(QFile::copy(built + QStringLiteral("/translations/") + qm,
                                    dir.filePath(QStringLiteral("translations/") + qm)));
            QVERIFY(write(QStringLiteral("quillet.ini"), settings));
        }
        QProcess check;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child inherits the system environment, with only LC_ALL replaced.
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        check.setProcessEnvironment(environment);
        check.start(program, {"check", dir.filePath(QStringLiteral("x.toml"))});
        QVERIFY(check.waitForFinished(30000));
        // Standard output and standard error are joined, because summaries and problems are
        // checked through the same text.
        const QString output = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
        QVERIFY2(output.contains(said), qPrintable(output));
    }

    // An exam of two trainees: Ann does everything right; Ben proposes a
    // channel the coast station does not work, talks on 70 and misses the
    // test call. A third station heard is listed, not scored.
    void examScoresEachTraineeAgainstThePassMark()
    {
        // Coast works only 26 and 27, and the pass mark is 70. Only the call task sets points (2).
        // The totals of 4 show that the talk task and the test task are worth 1 each, and each
        // fault costs 1.
        const QByteArray exam = Head + Coast
                                + "working_channels = [\"26\", \"27\"]\n"
                                  "[exam]\npass_mark = 70\n"
                                  "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\n"
                                  "[[trainee]]\nname = \"Ben\"\nmmsi = \"274111002\"\n"
                                  "[[task]]\nid = \"call\"\ntext = \"routine call to the coast\"\nkind = \"routine\"\n"
                                  "to = \"Coast\"\nchannel = \"26\"\nwithin = 60\npoints = 2\n"
                                  "[[task]]\nid = \"talk\"\ntext = \"talk on the working channel\"\nkind = \"voice\"\n"
                                  "channel = \"26\"\nwithin = 120\nmin_seconds = 3\n"
                                  "[[task]]\nid = \"test\"\ntext = \"test call\"\nkind = \"test\"\nwithin = 60\n"
                                  "[[fault]]\nkind = \"voice_on_channel\"\nchannel = \"70\"\n"
                                  "[[fault]]\nkind = \"routine_channel_not_working\"\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(exam), QStringLiteral("/nowhere/exam.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.quillet"));
        // Set inside the scope from the record's started_ms, then used after it to rebuild the
        // fault's time for the override.
        qint64 t0 = 0;
        {
            SessionRecord record;
            record.create(path, QStringLiteral("SRC practical"), 1);
            record.addExam(file.exercise());
            t0 = record.meta(QStringLiteral("started_ms")).toLongLong();
            auto call = [&](const QString &from, const QString &kind, const QString &channel, qint64 atS) {
                RecordedCall c;
                c.atMs = t0 + atS * 1000;
                c.from = from;
                c.to = QStringLiteral("002275300");
                c.kind = kind;
                c.channel = channel;
                record.addCall(c);
            };
            auto talk = [&](const QString &talker, const QString &channel, qint64 atS, qint64 seconds) {
                RecordedSpurt s;
                s.channel = channel;
                s.startMs = t0 + atS * 1000;
                s.endMs = s.startMs + seconds * 1000;
                s.talker = talker;
                record.addSpurt(s);
            };
            // The first trainee (274111001): a routine call on 26 at 5 s, a test call at 10 s, and
            // 5 s of talk on 26 at 20 s, which meets min_seconds 3.
            call("274111001", "routine", "26", 5);
            call("274111001", "test", QString(), 10);
            talk("274111001", "26", 20, 5);
            // The second trainee (274111002): proposes 72, which Coast does not work, talks 2 s on
            // 70, and talks only 1 s on 26, below min_seconds 3.
            call("274111002", "routine", "72", 6);
            talk("274111002", "70", 15, 2);
            talk("274111002", "26", 30, 1); // too short to count
            // 211000009 is not on the roster. Its test call leaves it listed as unassessed rather
            // than scored.
            call("211000009", "test", QString(), 12);
            record.close();
        }

        const Assessment a = Assessment::load(path);
        QCOMPARE(a.unassessed(), QStringList{"211000009"});
        QCOMPARE(a.trainees().size(), 2);
        // 4 of 4 points is 100 %, at or above the pass mark of 70.
        QVERIFY(a.trainees()[0].passed);
        QCOMPARE(a.trainees()[0].points, 4);
        QVERIFY(!a.trainees()[1].passed);
        // Two faults at -1 each would take 0 points to -2. The total is floored at 0.
        QCOMPARE(a.trainees()[1].points, 0); // never below nothing
        const QStringList csv = a.csv().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(csv.first(), QStringLiteral("trainee,name,item,kind,result,points,max_points,response_s,note"));
        // The response time 5.0 is the call's 5 s after the start, the task's window being counted
        // from the start.
        QVERIFY(csv.contains(QStringLiteral("274111001,Ann,routine call to the coast,routine,met,2,2,5.0,")));
        // The note holds a comma, so it is quoted in the CSV.
        QVERIFY2(csv.contains(QStringLiteral("274111002,Ben,routine call to the coast,routine,missed,0,2,,"
                                             "\"proposed 72, expected 26\"")),
                 qPrintable(csv.join(u'\n')));
        QVERIFY(csv.contains(QStringLiteral("274111002,Ben,test call,test,missed,0,1,,no test within 60 s")));
        auto hasFault = [&csv](const QString &start, const QString &end) {
            return std::any_of(csv.begin(), csv.end(),
                               [&](const QString &l) { return l.startsWith(start) && l.endsWith(end); });
        };
        // A fault row has no max_points or response_s. The note gives the length of the talk and
        // the channel.
        QVERIFY(
            hasFault("274111002,Ben,talked on channel 70,voice_on_channel,fault,-1,,,", "talked 2 s on channel 70"));
        QVERIFY(hasFault("274111002,Ben,routine_channel_not_working,routine_channel_not_working,fault,-1,,,",
                         "proposed channel 72 to 002275300, which works on 26, 27\""));
        // The last two rows are the totals, one per trainee in roster order.
        QCOMPARE(csv.mid(csv.size() - 2),
                 (QStringList{"274111001,Ann,TOTAL,,passed,4,4,,", "274111002,Ben,TOTAL,,not passed,0,4,,"}));
        // The HTML debrief shows the same scores.
        const QString html = Debrief::load(path).html();
        QVERIFY(html.contains(QLatin1String("<td>274111001</td><td>Ann</td><td>4 / 4</td><td>passed</td>")));
        QVERIFY(html.contains(QLatin1String("<td>274111002</td><td>Ben</td><td>0 / 4</td><td>not passed</td>")));

        // Each talk spurt as a WAV file, named by its channel and talker; none written over.
        const QString spurts = dir.filePath(QStringLiteral("spurts"));
        // The first report writes three WAVs, one per spurt, and exits 0. The second run finds
        // them present and exits 1, because files are not overwritten.
        for (const int expected : {0, 1}) {
            QProcess save;
            save.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"report", path, "--spurts", spurts});
            QVERIFY(save.waitForFinished(30000));
            QCOMPARE(save.exitCode(), expected);
        }
        const QStringList wavs = QDir(spurts).entryList({QStringLiteral("*.wav")});
        QCOMPARE(wavs.size(), 3);
        QCOMPARE(wavs.filter(QStringLiteral("-ch70-274111002.wav")).size(), 1);

        // The instructor's word, after listening: Ben's call counts, his talk
        // on 70 is excused. A word on nothing scored, or of the wrong sort, is refused.
        const QString talkedOn70 = QStringLiteral("voice_on_channel@")
                                   + QDateTime::fromMSecsSinceEpoch(t0 + 15000).toString(QStringLiteral("HH:mm:ss"));
        // Each override with its expected exit code. An item that matches nothing, and a "fault"
        // result given to a task, are refused with 1.
        const QList<std::pair<QStringList, int>> words{
            {{"--item", "call", "--result", "met", "--points", "2", "--note", "heard him on 26 first"}, 0},
            {{"--item", talkedOn70, "--result", "fault", "--points", "0", "--note", "a slip, said so at once"}, 0},
            {{"--item", "nothing", "--result", "met", "--points", "1", "--note", "x"}, 1},
            {{"--item", "test", "--result", "fault", "--points", "1", "--note", "x"}, 1},
        };
        for (const auto &[word, exitCode] : words) {
            QProcess give;
            give.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM),
                       QStringList{"override", path, "--trainee", "274111002"} + word);
            QVERIFY(give.waitForFinished(30000));
            QVERIFY2(give.exitCode() == exitCode, give.readAllStandardError().constData());
        }
        // After the overrides: call met 2, the excused fault 0, the channel fault still -1, and
        // both missed tasks 0. That gives 2 + 0 - 1 = 1 of 4, still below the pass mark.
        const QStringList overruled = Assessment::load(path).csv().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(
            overruled.contains(QStringLiteral("274111002,Ben,routine call to the coast,routine,met,2,2,,"
                                              "\"(instructor) heard him on 26 first; the record: missed, 0 / 2\"")),
            qPrintable(overruled.join(u'\n')));
        QVERIFY(std::any_of(overruled.begin(), overruled.end(), [](const QString &l) {
            return l.startsWith(QLatin1String("274111002,Ben,talked on channel 70,voice_on_channel,fault,0,,,"
                                              "\"(instructor) a slip, said so at once; the record: fault, -1\""));
        }));
        QCOMPARE(overruled.last(), QStringLiteral("274111002,Ben,TOTAL,,not passed,1,4,,"));
        // The debrief's table agrees: met by the instructor's word, with no response time of its own.
        QVERIFY(Debrief::load(path).csv().contains(QLatin1String("routine call to the coast,274111002,met,\r\n")));
        const QString overruledHtml = Debrief::load(path).html();
        QVERIFY(overruledHtml.contains(QLatin1String("<td>routine call to the coast</td><td>met (instructor)</td>")));
        QVERIFY(overruledHtml.contains(QLatin1String("(instructor) heard him on 26 first")));

        // The PDF to sign, as the command line writes it: a page per trainee and the summary.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing");
        const QString pdf = dir.filePath(QStringLiteral("exam.pdf"));
        QProcess report;
        report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"report", path, "--pdf", pdf});
        QVERIFY(report.waitForFinished(30000));
        QCOMPARE(report.exitCode(), 0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        // One page per trainee, then the class summary.
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0].contains(QLatin1String("Ann (MMSI 274111001)")) && pages[0].contains(QLatin1String("PASSED"))
                && pages[0].contains(QLatin1String("Signature")));
        QVERIFY(pages[1].contains(QLatin1String("NOT PASSED")) && pages[1].contains(QLatin1String("channel 70"))
                && pages[1].contains(QLatin1String("(instructor)")));
        QVERIFY(pages[2].contains(QLatin1String("Class summary")));

        // A record of the first schema, without scores, still opens and reports.
        {
            // A connection of its own, named "old", is used so that the record's own connections
            // are left alone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Rolls the record back to the first schema: drops the scoring tables and columns,
            // removes the pass mark, and sets schema_version to 1.
            for (const char *sql :
                 {"DROP TABLE faults", "DROP TABLE trainees", "DROP TABLE stations",
                  "ALTER TABLE expectations DROP COLUMN points", "ALTER TABLE expectations DROP COLUMN nature",
                  "ALTER TABLE expectations DROP COLUMN min_ms", "DELETE FROM meta WHERE key = 'pass_mark'",
                  "UPDATE meta SET value = '1' WHERE key = 'schema_version'"})
                QVERIFY2(QSqlQuery(db).exec(QLatin1String(sql)), sql);
            db.close();
        }
        // Removed only after the scope has destroyed db, since Qt expects no QSqlDatabase object
        // to use a connection when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        const Assessment old = Assessment::load(path);
        // Without a trainees table, every station heard is listed: the two trainees and 211000009.
        QCOMPARE(old.trainees().size(), 3); // every station heard
        QVERIFY(old.trainees()[0].passed);  // nothing to score, nothing missed
        QVERIFY(Debrief::load(path).csv().contains(QLatin1String("routine call to the coast")));
    }

    // One record at three times the speed, read through every output: the
    // text, HTML and CSV debrief, the scores CSV and the PDF to sign give
    // each trainee's talk one verdict. Ann talks 6 s on the channel she
    // agreed (23), Ben 4 s on his (84), short of the 5 s asked however fast
    // the clock ran. An inject that never went out leaves no verdict standing.
    void everyOutputOfOneRecordGivesOneVerdict()
    {
        // Two stations: Coast, which works 23 and 84, and a vessel. "agreed" as a channel means
        // whatever the trainee proposed in their own routine call. The talk task asks for 5 s in
        // one spurt.
        const QByteArray exam = Head
                                + "[[station]]\nname = \"Quillet Radio\"\nmmsi = \"002275300\"\n"
                                  "working_channels = [\"23\", \"84\"]\n"
                                  "[[station]]\nname = \"Vessel\"\nmmsi = \"227000123\"\n"
                                  "[exam]\npass_mark = 70\ncentre = \"Genoa Nautical Institute\"\n"
                                  "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\n"
                                  "[[trainee]]\nname = \"Ben\"\nmmsi = \"274111002\"\n"
                                  "[[inject]]\nid = \"mayday\"\nat = \"30s\"\nfrom = \"Vessel\"\nkind = \"distress\"\n"
                                  "[[task]]\nid = \"routine\"\ntext = \"routine call with acknowledgement\"\n"
                                  "kind = \"routine\"\nto = \"Quillet Radio\"\nwithin = \"14m\"\npoints = 2\n"
                                  "[[task]]\nid = \"talk\"\ntext = \"talk on the agreed channel\"\nkind = \"voice\"\n"
                                  "channel = \"agreed\"\nwithin = \"15m\"\nmin_seconds = 5\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(exam), QStringLiteral("/nowhere/exam.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.quillet"));
        {
            ExamRecordWriter record(path, file.exercise(), 3);
            // Each trainee calls at 20 s on their own channel, gets a simulated ABLE
            // acknowledgement at 25 s, and talks at 30 s for 6 s or 4 s.
            for (const auto &[trainee, channel, talked] :
                 {std::tuple{"274111001", "23", 6}, std::tuple{"274111002", "84", 4}}) {
                record.call(trainee, "002275300", "routine", 20, channel);
                record.call("002275300", trainee, "routine_ack", 25, channel, true);
                record.talk(trainee, channel, 30, talked);
            }
            // The alert was tried and never went out.
            for (const char *kind : {"inject failed", "inject failed", "inject given up"})
                record.event(QLatin1String(kind), QStringLiteral("mayday"), 10);
        }

        // The judgement itself.
        const Debrief debrief = Debrief::load(path);
        QCOMPARE(debrief.injectsNotSent(), QStringList{"mayday"});
        QStringList verdicts;
        for (const Debrief::Result &r : debrief.results())
            verdicts << QStringLiteral("%1 %2 %3").arg(r.station, r.expectation.id, r.met ? "met" : "missed");
        // Results come per task, in file order, then per trainee, in roster order.
        QCOMPARE(verdicts, (QStringList{"274111001 routine met", "274111002 routine met", "274111001 talk met",
                                        "274111002 talk missed"}));

        // Every output says the same of the talk task, and that the exam is void.
        const QString text = debrief.text(), html = debrief.html(), csv = debrief.csv();
        QVERIFY(text.contains(QLatin1String("MET    274111001 talk on the agreed channel")));
        QVERIFY(text.contains(QLatin1String("MISSED 274111002 talk on the agreed channel")));
        QVERIFY(text.contains(QLatin1String("did not run as written: inject mayday")));
        QVERIFY(
            html.contains(QLatin1String("<tr class=\"met\"><td>talk on the agreed channel</td><td>274111001</td>")));
        QVERIFY(
            html.contains(QLatin1String("<tr class=\"missed\"><td>talk on the agreed channel</td><td>274111002</td>")));
        QVERIFY(html.contains(QLatin1String("did not run as written")));
        QVERIFY(csv.contains(QLatin1String("talk on the agreed channel,274111001,met,")));
        QVERIFY(csv.contains(QLatin1String("talk on the agreed channel,274111002,missed,")));
        const QStringList scores = Assessment::load(path).csv().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(
            scores.filter(QRegularExpression(QStringLiteral("^274111001,Ann,talk on the agreed channel,voice,met,")))
                    .size()
                == 1,
            qPrintable(scores.join(u'\n')));
        QCOMPARE(
            scores.filter(QRegularExpression(QStringLiteral("^274111002,Ben,talk on the agreed channel,voice,missed,")))
                .size(),
            1);
        // The first trainee has 3 of 3 (routine 2 + talk 1) and the second 2 of 3. Both totals
        // read "not valid", whatever the points, because an inject failed.
        QCOMPARE(scores.mid(scores.size() - 2),
                 (QStringList{"274111001,Ann,TOTAL,,not valid,3,3,,inject mayday failed",
                              "274111002,Ben,TOTAL,,not valid,2,3,,inject mayday failed"}));

        // The PDF an examiner signs.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing");
        const QString pdf = dir.filePath(QStringLiteral("exam.pdf"));
        QProcess report;
        report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM),
                     {"report", path, "--pdf", pdf, "--examiner", "Capt. Rosa Bianchi"});
        QVERIFY(report.waitForFinished(30000));
        QCOMPARE(report.exitCode(), 0);
        QProcess pdfText;
        pdfText.start(QStringLiteral("pdftotext"), {pdf, "-"});
        QVERIFY(pdfText.waitForFinished(30000));
        const QStringList pages = QString::fromUtf8(pdfText.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        // Lines as the page wraps them; a word broken across a line would not be found.
        const QString ben = pages[1].simplified();
        // The PDF carries the current year, so it is compared against today's date rather than a
        // fixed year.
        const QString year = QString::number(QDate::currentDate().year());
        for (const QString &expected :
             {QStringLiteral("Ben (MMSI 274111002)"), QStringLiteral("Genoa Nautical Institute"),
              QStringLiteral("Capt. Rosa Bianchi"), year, QStringLiteral("3 × real time"),
              QStringLiteral("agreed working"), QStringLiteral("within 15 min of the start"),
              QStringLiteral("5.0 s in one"), QStringLiteral("acknowledgement"), QStringLiteral("Response"),
              QStringLiteral("Criteria and window"), QStringLiteral("2 of 3 points (67 %), pass mark 70 %"),
              QStringLiteral("NOT VALID: INJECT MAYDAY FAILED"), QStringLiteral("Candidate: Ben"),
              QStringLiteral("Examiner: Capt. Rosa Bianchi")})
            QVERIFY2(ben.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + ben));
        QVERIFY(pages[2].contains(QLatin1String("Class summary")) && pages[2].contains(QLatin1String("Signature"))
                && pages[2].contains(QLatin1String("67 %")));
    }

    // A trainee's own distress alert and its cancellation are tasks of their
    // own; the cancellation (a distress acknowledgement of one's own MMSI) is
    // neither an acknowledgement of another's distress nor its fault.
    void ownDistressAndItsCancellationAreJudged()
    {
        const QByteArray exam = Head
                                + "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\n"
                                  "[[task]]\nid = \"own\"\nkind = \"distress_own\"\nwithin = \"5m\"\n"
                                  "[[task]]\nid = \"cancel\"\nkind = \"distress_cancel\"\nwithin = \"5m\"\n"
                                  "[[task]]\nid = \"ack\"\nkind = \"distress_ack\"\nwithin = \"5m\"\n"
                                  "[[fault]]\nkind = \"distress_ack_by_ship\"\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(exam), QStringLiteral("/nowhere/exam.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.quillet"));
        {
            ExamRecordWriter record(path, file.exercise(), 1);
            record.call("274111001", QString(), "distress", 10);
            // The call is addressed to the trainee's own MMSI, which makes it a cancellation of
            // the alert at 10 s.
            record.call("274111001", "274111001", "distress_ack", 40); // its own: the cancellation
        }
        QStringList results;
        const Assessment scored = Assessment::load(path);
        for (const Assessment::Item &i : scored.trainees().at(0).items)
            results << i.id + u' ' + i.result;
        // Exactly three items come back. The cancellation meets "cancel" but not "ack", and no
        // distress_ack_by_ship fault item is added.
        QCOMPARE(results, (QStringList{"own met", "cancel met", "ack missed"}));
    }

    // The solo lesson as a trainee alone starts it: the tasks said first, the
    // result last; its test call goes to this PC's station, whatever its MMSI.
    void soloLessonSaysItsTasksAndItsResult()
    {
        // The station's MMSI, 211000777, is not the one the lesson was written with, yet the test
        // call must reach it.
        StationFolder folder("[radio]\nmmsi=211000777\n");
        QProcess run;
        run.setWorkingDirectory(folder.path());
        const QString program = folder.path() + QStringLiteral("/quillet-exercise");
        // The copy sits in the station's folder, and the process runs with that folder as its
        // working directory, so it reads the station's settings.
        QVERIFY(QFile::copy(QStringLiteral(QUILLET_EXERCISE_PROGRAM), program)); // a copy beside the station's settings
        // Speed 100 and --immediate keep the run short enough for the 60 s wait.
        run.start(program, {"run", QStringLiteral(QUILLET_SOURCE_DIR "/exercises/solo-practice.toml"), "--speed", "100",
                            "--immediate"});
        QVERIFY(run.waitForFinished(60000));
        const QString said = QString::fromUtf8(run.readAllStandardOutput());
        QCOMPARE(run.exitCode(), 0);
        for (const QString &line :
             {QStringLiteral("task: Routine call to Quillet Radio proposing channel 84 (routine call to 002275300 on "
                             "channel 84, within 10 min of the start)"),
              QStringLiteral("Quillet Radio sent test to 211000777"),
              QStringLiteral(
                  "missed: Routine call to Quillet Radio proposing channel 84: no trainee station was heard"),
              QStringLiteral("result: 0 of 3 met")})
            QVERIFY2(said.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + said));
        // Every task line must come before the result line.
        QVERIFY(said.indexOf(QLatin1String("task:")) < said.indexOf(QLatin1String("result:")));
    }

    // Variants per trainee: neighbours on the roster get different ones, the
    // same seed draws the same again, and each trainee's individual call
    // goes to their station with their variant, while the distress alert
    // goes to all with one.
    void variantsPerTraineeDifferAndRepeatWithTheSeed()
    {
        // Two variants for inject t's sender and two for the distress inject m, one of which also
        // sets a nature and a position.
        const QByteArray text = Head + Coast
                                + "[[station]]\nname = \"Vessel\"\nmmsi = \"227000123\"\n"
                                  "[exam]\nvariants = \"per trainee\"\n"
                                  "[[trainee]]\nmmsi = \"274111001\"\n[[trainee]]\nmmsi = \"274111002\"\n"
                                  "[[trainee]]\nmmsi = \"274111003\"\n"
                                  "[[inject]]\nid = \"t\"\nat = \"1s\"\nfrom = \"Coast\"\nkind = \"test\"\n"
                                  "to = \"274111001\"\n"
                                  "[[inject]]\nid = \"m\"\nat = \"2s\"\nfrom = \"Vessel\"\nkind = \"distress\"\n"
                                  "[[variant]]\ninject = \"t\"\nmmsi = \"002470001\"\n"
                                  "[[variant]]\ninject = \"t\"\nmmsi = \"002470002\"\n"
                                  "[[variant]]\ninject = \"m\"\nmmsi = \"247123450\"\nnature = \"05\"\n"
                                  "position = \"44N 008E\"\n"
                                  "[[variant]]\ninject = \"m\"\nmmsi = \"247123460\"\nnature = \"06\"\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(text), QStringLiteral("/nowhere/v.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        const Exercise &x = file.exercise();
        const QStringList trainees{"274111001", "274111002", "274111003"};
        // For a seed, lists the sender MMSI of inject t that each trainee gets, in roster order.
        auto draw = [&](quint64 seed) {
            const VariantDraw d(x, seed);
            QStringList out;
            for (const QString &t : trainees)
                out << d.applied(*x.inject("t"), t).fromMmsi;
            return out;
        };
        bool someSeedDiffers = false;
        for (quint64 seed = 1; seed <= 20; ++seed) {
            const QStringList drawn = draw(seed);
            // With two variants, neighbours on the roster must differ, whatever the seed.
            QVERIFY2(drawn[0] != drawn[1] && drawn[1] != drawn[2], qPrintable(drawn.join(u' ')));
            QCOMPARE(draw(seed), drawn);
            // At least one seed from 1 to 20 must draw differently from seed 1, so the seed really
            // changes the draw.
            someSeedDiffers = someSeedDiffers || drawn != draw(1);
        }
        QVERIFY(someSeedDiffers);

        // Run at speed: the record has the seed and each trainee's own call.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.quillet"));
        StationFolder folder;
        ClassroomSession session(ClassroomSettings(), QString(), folder.environment());
        QSignalSpy finished(&session, &ClassroomSession::finished);
        // Speed 10 and seed 7, so the run's draw can be rebuilt afterwards with VariantDraw(x, 7).
        ExerciseRunner::Options options;
        options.speed = 10;
        options.seed = 7;
        QVERIFY(session.run(x, options, path));
        QVERIFY(finished.wait(15000));
        const VariantDraw expected(x, 7);
        const Debrief debrief = Debrief::load(path);
        QStringList tests, alerts;
        for (const RecordedCall &c : debrief.calls())
            (c.kind == QLatin1String("test") ? tests : alerts) << c.from + QStringLiteral(">") + c.to + c.nature;
        QStringList wanted;
        for (const QString &t : trainees)
            wanted << expected.applied(*x.inject("t"), t).fromMmsi + QStringLiteral(">") + t;
        for (QString &t : tests)
            t = t.section(u'>', 0, 0) + u'>' + t.section(u'>', 1).left(9);
        // Each trainee receives a test call from the sender their own variant drew.
        QCOMPARE(tests, wanted);
        // The distress alert goes out once, to all, with one variant, not once per trainee.
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(debrief.trainees(), QStringList()); // the varied vessels are played, not trainees
        QVERIFY2(alerts[0].startsWith(expected.applied(*x.inject("m")).fromMmsi), qPrintable(alerts[0]));
        SessionRecord record;
        record.openToRead(path);
        const QList<RecordedEvent> events = record.events();
        QVERIFY(std::any_of(events.cbegin(), events.cend(), [](const RecordedEvent &e) {
            // The run records a "variants" event whose ref is the seed, "7", so the draw can be
            // repeated.
            return e.kind == QLatin1String("variants") && e.ref == QLatin1String("7");
        }));
    }

    // A distress alert repeats, as a DSC unit repeats it, until the coast
    // station's acknowledgement is heard; then no more.
    void repeatedDistressAlertStopsAtTheAcknowledgement()
    {
        // The vessel repeats its alert every 4 minutes until Coast acknowledges it, and Coast
        // answers distress only after 9 minutes. The exercise lasts 20 minutes.
        const QByteArray text = Head
                                + "duration = \"20m\"\n"
                                  "[[station]]\nname = \"Vessel\"\nmmsi = \"227000123\"\n"
                                  "[[station]]\nname = \"Quillet Radio\"\nmmsi = \"002275300\"\n"
                                  "answers = [\"distress\"]\ndistress_delay = \"9m\"\n"
                                  "[[inject]]\nid = \"mayday\"\nat = 1\nfrom = \"Vessel\"\nkind = \"distress\"\n"
                                  "repeat = \"4m\"\nacknowledged_by = [\"coast\"]\n"
                                  "[[expect]]\nid = \"x\"\nkind = \"distress_ack\"\nwithin = \"10m\"\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(text), QStringLiteral("/nowhere/r.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("repeat.quillet"));
        StationFolder folder;
        ClassroomSession session(ClassroomSettings(), QString(), folder.environment());
        QSignalSpy finished(&session, &ClassroomSession::finished);
        // At speed 200, the 9-minute delay is 540 / 200 = 2.7 s and the 20-minute run is 6 s,
        // within the 15 s wait.
        QVERIFY(session.run(file.exercise(), 200, path)); // 4 minutes pass in 1.2 s
        QVERIFY(finished.wait(15000));

        QList<qint64> alerts, acks;
        const Debrief debrief = Debrief::load(path);
        for (const RecordedCall &c : debrief.calls())
            (c.kind == QLatin1String("distress") ? alerts : acks) << c.atMs;
        QVERIFY(!acks.isEmpty());
        // Sent again before the acknowledgement (2.7 s on this clock), never after it.
        QVERIFY2(alerts.size() >= 2 && alerts.size() < 10, qPrintable(QString::number(alerts.size())));
        // No alert may come more than 100 ms after the first acknowledgement.
        QVERIFY(alerts.last() <= acks.first() + 100);
    }

    // Two injects to the trainee, who answers the first only: the record
    // holds both calls and the answer, the debrief one met and one missed.
    void runAtSpeedRecordsAndIsDebriefed()
    {
        QTemporaryDir dir;
        // Voice inject v at 1 s uses a broken WAV, test inject t at 2 s, polling inject p at 4 s.
        // The expectations are the test answered, the poll answered, and a routine call on 84.
        const QString exerciseText = QString::fromUtf8(
            Head + Coast
            + "[[inject]]\nid = \"t\"\nat = \"2s\"\nfrom = \"Coast\"\nkind = \"test\"\nto = \"274111001\"\n"
              "[[inject]]\nid = \"p\"\nat = \"4s\"\nfrom = \"Coast\"\nkind = \"polling\"\nto = \"274111001\"\n"
              "[[inject]]\nid = \"v\"\nat = \"1s\"\nfrom = \"Coast\"\nkind = \"voice\"\nchannel = \"16\"\n"
              "wav = \"broken.wav\"\n"
              "[[expect]]\nid = \"ta\"\ntext = \"test answered\"\nkind = \"test_ack\"\nafter = \"t\"\nto = \"Coast\"\n"
              "within = \"30s\"\n"
              "[[expect]]\nid = \"pa\"\ntext = \"poll answered\"\nkind = \"polling_ack\"\nafter = \"p\"\nwithin = "
              "\"30s\"\n"
              "[[expect]]\nid = \"rc\"\ntext = \"routine on 84\"\nkind = \"routine\"\nto = \"Coast\"\nchannel = "
              "\"84\"\nwithin = \"30s\"\n"
              "[exercise.x]\n");
        // A spoken message that cannot be read: tried again, then given up.
        QFile broken(dir.filePath("broken.wav"));
        // The file starts like a RIFF file but is no WAV. It exists, so parsing passes, and the
        // failure shows only when the run tries to play it.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("RIFF, but no WAV") > 0);
        broken.close();
        // A stray table is a problem too; without it the file is fine.
        QVERIFY(!ExerciseFile::parse(exerciseText, dir.filePath("x.toml")).ok());
        const ExerciseFile file = ExerciseFile::parse(
            exerciseText.left(exerciseText.indexOf(QLatin1String("[exercise.x]"))), dir.filePath("x.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));

        StationFolder folder;
        Station trainee(folder.environment());
        trainee.configure();
        trainee.startReceiving();
        // The trainee answers only a TEST CALL. It acknowledges the call, then sends a routine
        // call to Coast on 23 rather than the expected 84. Polls go unanswered.
        connect(&trainee, &Station::callLogged, this, [&trainee](int row) {
            if (call_texts(trainee.log().entry(row).call()).information.trimmed() == QLatin1String("TEST CALL")) {
                const OutgoingCall ack =
                    ack_builder::test_ack(trainee.log().entry(row).call(), trainee.settings().stationMmsi);
                trainee.acknowledge(row, AckKind::Test, &ack);
                // The right call on the wrong channel.
                trainee.send(call_builder::routine_call(trainee.settings().stationMmsi.str(), "002275300", "23"));
            }
        });

        // As quillet-exercise runs it: a session that listens for the run.
        const QString recordPath = dir.filePath("session.quillet");
        ClassroomSession session(ClassroomSettings(), QString(), folder.environment());
        QSignalSpy finished(&session, &ClassroomSession::finished);
        QList<ExpectationResult> metLive;
        connect(&session, &ClassroomSession::expectationMet, this,
                [&metLive](const ExpectationResult &met) { metLive << met; });
        QVERIFY(session.run(file.exercise(), 10, recordPath));
        QVERIFY(finished.wait(15000));
        // injectsSent reports 3 for this run.
        QCOMPARE(session.runner()->injectsSent(), 3);
        // The session listens only while its run lasts.
        QVERIFY(!session.isListening()); // it listened for the run only

        const Debrief debrief = Debrief::load(recordPath);
        QCOMPARE(debrief.injectsNotSent(), QStringList{"v"});
        QVERIFY(debrief.text().contains(QLatin1String("did not run as written: inject v was not sent")));
        {
            SessionRecord record;
            record.openToRead(recordPath);
            QStringList tries;
            for (const RecordedEvent &e : record.events())
                if (e.ref == QLatin1String("v"))
                    tries << e.kind;
            // Tried again until the run ended (or the tries ran out), then given up once.
            QVERIFY2(tries.count(QStringLiteral("inject failed")) >= 2, qPrintable(tries.join(u',')));
            QCOMPARE(tries.count(QStringLiteral("inject given up")), 1);
            QCOMPARE(tries.last(), QStringLiteral("inject given up"));
        }
        QStringList kinds;
        for (const RecordedCall &c : debrief.calls())
            kinds << c.kind + (c.simulated ? QStringLiteral("*") : QString());
        // In order: the simulated test inject, the trainee's test_ack, the trainee's routine call
        // on 23, then the simulated poll.
        QCOMPARE(kinds, (QStringList{"test*", "test_ack", "routine", "polling*"}));
        // The trainee's acknowledgement came over UDP from this host, so its source is 127.0.0.1.
        QCOMPARE(debrief.calls().at(1).source, QStringLiteral("127.0.0.1"));
        QCOMPARE(debrief.trainees(), QStringList{"274111001"});
        // Three results in file order: the test answered (met), the poll (missed, never answered),
        // and the routine call (missed, wrong channel).
        QCOMPARE(debrief.results().size(), 3);
        const Debrief::Result &met = debrief.results().at(0), &missed = debrief.results().at(1);
        QVERIFY(met.met && !missed.met);
        QCOMPARE(debrief.results().at(2).why, QStringLiteral("proposed 23, expected 84"));
        QCOMPARE(met.station, QStringLiteral("274111001"));
        // Answered at once on the wire; in exercise time, at ten times the speed.
        QVERIFY2(met.responseSeconds >= 0 && met.responseSeconds < 5, qPrintable(QString::number(met.responseSeconds)));
        // What the console showed live is what the debrief says.
        QCOMPARE(metLive.size(), 1);
        QCOMPARE(metLive[0].expectation.id, met.expectation.id);
        QCOMPARE(metLive[0].station, met.station);
        QCOMPARE(metLive[0].responseSeconds, met.responseSeconds);

        const QString csv = debrief.csv();
        QVERIFY(csv.contains(QStringLiteral("expectation,,,,002275300,,,,,,,,,test answered,274111001,met,")));
        QVERIFY(csv.contains(QStringLiteral("expectation,,,,,,,,,,,,,poll answered,274111001,missed,")));
        // Four calls, each a CSV row starting "call,".
        QCOMPARE(csv.count(QStringLiteral("\r\ncall,")), 4);
        const QString html = debrief.html();
        QVERIFY(html.contains(QStringLiteral("<tr class=\"met\"><td>test answered</td><td>274111001</td>")));
        QVERIFY(html.contains(QStringLiteral("<tr class=\"missed\"><td>poll answered</td>")));
        // The HTML holds an SVG drawing and no script.
        QVERIFY(html.contains(QStringLiteral("<svg")) && !html.contains(QStringLiteral("<script")));

        // A record is never written over.
        SessionRecord again;
        // create refuses a path that already holds a record, and throws RecordError.
        QVERIFY_THROWS_EXCEPTION(RecordError, again.create(recordPath, QStringLiteral("t"), 1));
    }

    // Live and after the fact one meaning: each trainee station on its own,
    // by its calls' socket times, within the expectation's exercise time.
    void expectationsAreJudgedPerStationAsTheyCome()
    {
        Expectation answered;
        answered.id = QStringLiteral("ta");
        answered.kind = QStringLiteral("test_ack");
        answered.after = QStringLiteral("t");
        // Windows are in exercise time. At speed 2, 30000 exercise ms is 15000 ms on the clock.
        answered.withinMs = 30000; // exercise time: 15 s at speed 2
        Expectation routine;
        routine.id = QStringLiteral("rc");
        routine.kind = QStringLiteral("routine");
        routine.channel = QStringLiteral("84");
        routine.withinMs = 600000;
        // The tracker's start is 1000 ms on the clock and its speed is 2.
        ExpectationTracker tracker({answered, routine}, 1000, 2);
        auto call = [](const char *from, const char *kind, qint64 atMs, const char *channel = "16") {
            RecordedCall c;
            c.from = QString::fromLatin1(from);
            c.kind = QString::fromLatin1(kind);
            c.atMs = atMs;
            c.channel = QString::fromLatin1(channel);
            return c;
        };
        // An answer before the inject counts for nothing.
        QVERIFY(tracker.heard(call("274111001", "test_ack", 1500)).isEmpty());
        tracker.injected(QStringLiteral("t"), 2000);
        tracker.injected(QStringLiteral("t"), 9000); // sent again: the first counts
        // Response worked through: the answer at 5000 ms minus the inject at 2000 ms is 3000 ms on
        // the clock. Times speed 2, that is 6000 exercise ms, or 6.0 s.
        const QList<ExpectationResult> met = tracker.heard(call("274111001", "test_ack", 5000));
        QCOMPARE(met.size(), 1);
        QCOMPARE(met.first().station, QStringLiteral("274111001"));
        QCOMPARE(met.first().responseSeconds, 6.0);
        // A second answer from the same station is ignored once the expectation is met.
        QVERIFY(tracker.heard(call("274111001", "test_ack", 6000)).isEmpty()); // met already
        // Another station's late answer meets nothing, for it or for the first.
        QVERIFY(tracker.heard(call("211000002", "test_ack", 2000 + 15001)).isEmpty());
        QVERIFY(tracker.heard(call("211000002", "routine", 20000, "23")).isEmpty());
        // A simulated call from Coast never meets an expectation, even in time.
        RecordedCall simulated = call("002275300", "test_ack", 3000);
        simulated.simulated = true;
        QVERIFY(tracker.heard(simulated).isEmpty());

        // Results are per expectation, then per station in the order given. A station with nothing
        // heard gets the reason "no <kind> within <seconds> s".
        const QList<ExpectationResult> results = tracker.results({"274111001", "211000002"});
        QStringList seen;
        for (const ExpectationResult &r : results)
            seen << QStringLiteral("%1 %2 %3")
                        .arg(r.expectation.id, r.station, r.met ? QString::number(r.responseSeconds) : r.why);
        QCOMPARE(seen, QStringList({"ta 274111001 6", "ta 211000002 no test_ack within 30 s",
                                    "rc 274111001 no routine within 600 s", "rc 211000002 proposed 23, expected 84"}));
        // With no inject sent, an expectation tied to one is missed with that reason, not judged
        // on its window.
        QCOMPARE(ExpectationTracker({answered}, 0, 1).results({}).first().why,
                 QStringLiteral("inject t was never sent"));
    }

    // The relay drill and a GPS loss, scored from a record: a relay counts
    // only where the coast station could make it out, a position given by
    // hand only within its miles of where the vessel was. The debrief says
    // who was out of range of each call and talk.
    void seaTasksAreScoredFromTheRecord()
    {
        ExerciseFile file = ExerciseFile::load(QStringLiteral(QUILLET_SOURCE_DIR "/exercises/relay-drill.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        Exercise exam = file.exercise();
        // Two trainees are added to the drill, plus a GPS loss for the first one.
        exam.trainees = {{"Ann", "274111001", {}}, {"Ben", "274111002", {}}};
        Inject loss;
        loss.id = "gps";
        loss.kind = "gps_loss";
        loss.to = "274111001";
        exam.injects << loss;
        // A task of kind position_manual, after the loss, tolerates a position within 2 nautical
        // miles of the vessel's.
        const ExerciseFile manual = ExerciseFile::parse(
            "[exercise]\ntitle = \"t\"\n[[station]]\nname = \"C\"\nmmsi = \"002275300\"\n"
            "[[inject]]\nid = \"gps\"\nat = \"1m\"\nkind = \"gps_loss\"\nto = \"274111001\"\n"
            "position = \"42 38.000N 007 00.000E\"\n"
            "[[task]]\nid = \"by-hand\"\nkind = \"position_manual\"\nafter = \"gps\"\nwithin = \"2m\"\n"
            "within_nm = 2\n",
            "manual.toml");
        QVERIFY2(manual.ok(), qPrintable(manual.problemText()));
        QCOMPARE(manual.exercise().expectations.first().toleranceNm, 2.0);
        exam.expectations << manual.exercise().expectations.first();

        QTemporaryDir dir;
        const QString path = dir.filePath("relay.quillet");
        {
            SessionRecord record;
            record.create(path, exam.title, 1);
            record.addExam(exam);
            const qint64 t0 = record.startedMs();
            SeaWorld world;
            Vessel ann, ben;
            ann.mmsi = "274111001";
            ann.position = *GeoPosition::parse("42 38.000N 007 00.000E");
            ben.mmsi = "274111002";
            ben.position = *GeoPosition::parse("42 30.000N 007 00.000E");
            world.vessels = {ann, ben};
            // The track gives where each vessel was: the first trainee at 42 38.000N and the
            // second at 42 30.000N, both at 007 00.000E.
            record.addTrack(world);
            record.addEvent({t0 + 20000, "inject", "mayday", QString()});
            record.addEvent({t0 + 60000, "inject", "gps", QString()});
            RecordedCall alert;
            alert.atMs = t0 + 20000;
            alert.from = "227000123";
            alert.kind = "distress";
            alert.simulated = true;
            alert.onSea = true;
            // The vessel's alert reached both trainees but not Coast, which is why a relay is
            // needed.
            alert.traineesInRange = {"274111001", "274111002"};
            alert.outOfRange = {"002275300"};
            record.addCall(alert);
            // Both relay on 16; only Ann's voice reaches the coast station.
            auto relay = [&](const char *talker, qint64 at, const QStringList &outOfRange) {
                RecordedSpurt spurt;
                spurt.channel = "16";
                spurt.startMs = t0 + at;
                spurt.endMs = spurt.startMs + 15000;
                spurt.talker = talker;
                spurt.onSea = true;
                spurt.outOfRange = outOfRange;
                record.addSpurt(spurt);
            };
            // Each relay is 15 s on 16. The second is recorded as out of range of Coast, so only
            // the first counts.
            relay("274111001", 40000, {});
            relay("274111002", 45000, {"002275300"});
            // After the loss: Ann reports 1.2 miles off (within 2), Ben 8 miles off.
            auto report = [&](const char *from, qint64 at, const char *where) {
                DscCall c = call_builder::position_report(from, "002275300",
                                                          PositionFix::at(*GeoPosition::parse(where), QTime(10, 0)))
                                .call;
                RecordedCall r;
                r.atMs = t0 + at;
                r.from = from;
                r.to = "002275300";
                r.kind = "position_report";
                r.call = c;
                r.datagram = datagram_text(DscWriter::Position, c, from, KeyOrder::Standard);
                record.addCall(r);
            };
            // 42 39.200N against the vessel's 42 38.000N is 1.2 minutes of latitude, 1.2 nm,
            // within 2. The second report, 42 38.000N against 42 30.000N, is 8 minutes, 8.0 nm.
            report("274111001", 90000, "42 39.200N 007 00.000E");
            report("274111002", 95000, "42 38.000N 007 00.000E");
            record.close();
        }
        const Assessment scores = Assessment::load(path);
        QStringList seen;
        for (const Assessment::Trainee &t : scores.trainees())
            for (const Assessment::Item &i : t.items)
                if (i.result != QLatin1String("fault"))
                    seen << QStringLiteral("%1 %2 %3 %4").arg(t.mmsi, i.id, i.result, i.note);
        QCOMPARE(seen, QStringList({"274111001 relay met ", "274111001 by-hand met ",
                                    "274111002 relay missed the relay on channel 16 was out of range of 002275300",
                                    "274111002 by-hand missed the position_report carried 42 38.000N 007 00.000E, "
                                    "8.0 nm from the vessel's position 42 30.000N 007 00.000E"}));
        const Debrief debrief = Debrief::load(path);
        const QString html = debrief.html();
        QVERIFY(html.contains("out of range of 002275300"));
        QVERIFY(html.contains("<th>Reach</th>"));
        // The sea drawn in the page: both trainees' places.
        QVERIFY(html.contains("aria-label=\"Chart of the exercise's sea\""));
        const QString sea = debrief.seaSvg();
        QVERIFY(html.contains(sea));
        // One circle per vessel in the track, each labelled with its MMSI.
        QCOMPARE(sea.count("<circle cx="), 2);
        QVERIFY(sea.contains(">274111001</text>") && sea.contains(">274111002</text>"));
        // A CSV row ends with the station the call or talk could not reach.
        QVERIFY(debrief.csv().contains(",002275300\r\n"));
    }

    // A call is stamped when the socket has it, not when a busy program
    // gets to it: response times in the debrief hold under load.
    void callsAreStampedAtTheSocket()
    {
        ClassroomSettings classroom;
        classroom.dataPort = 18390;
        ClassroomLink link(classroom);
        ClassroomMonitor monitor(link);
        monitor.start();
        QSignalSpy heard(&monitor, &ClassroomMonitor::callHeard);
        QUdpSocket sender;
        const qint64 sent = QDateTime::currentMSecsSinceEpoch();
        // The time is taken before sending. The datagram is stamped on arrival, so the stamp must
        // fall after this moment.
        sender.writeDatagram(QByteArray("TXMMSI=274111001,RXMMSI=002275300"), QHostAddress::LocalHost, 18390);
        // The program is busy for a while before its event loop turns.
        QThread::msleep(400);
        QVERIFY(heard.wait(5000));
        const qint64 at = heard.first().first().value<RecordedCall>().atMs;
        // The event loop was blocked for 400 ms, yet the stamp must be within 300 ms of the send.
        // A stamp taken when the loop finally delivered the call would fail.
        QVERIFY2(at >= sent && at < sent + 300, qPrintable(QString::number(at - sent)));
    }

    // A spurt keeps what its time on the air allows (and a second of
    // slack): a flood of packets is counted, not recorded as hours of talk.
    void voiceRecorderTakesNoMoreThanRealTime_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("keptMs");
        // 500 packets of 80 ms (four frames, or two WAV49 blocks).
        QTest::newRow("paced") << 2 << 80 << 500 * 80;
        // All 500 packets arrive at one instant, so only SlackMs of audio is kept.
        QTest::newRow("flood") << 2 << 0 << int(VoiceRecorder::SlackMs);
        QTest::newRow("flood, older stations' blocks") << 1 << 0 << int(VoiceRecorder::SlackMs);
    }
    void voiceRecorderTakesNoMoreThanRealTime()
    {
        QFETCH(int, version);
        QFETCH(int, gapMs);
        QFETCH(int, keptMs);
        VoiceRecorder recorder;
        QSignalSpy ended(&recorder, &VoiceRecorder::spurtEnded);
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < 500; ++i) {
            // Version 1 packets carry two 65-byte WAV49 blocks and step the sequence by 2. Version
            // 2 packets carry four 33-byte frames and step it by 4.
            const QByteArray packet = version == 1
                                          ? voice_packet::build_v1(7, quint32(2 * i), QByteArray(2 * 65, '\0'))
                                          : voice_packet::build(7, quint32(4 * i), 274111001, QByteArray(4 * 33, '\0'));
            recorder.receive(17016, packet, QStringLiteral("10.0.0.2"), start + qint64(i) * gapMs);
        }
        recorder.flush();
        QCOMPARE(ended.size(), 1);
        const RecordedSpurt spurt = ended.first().first().value<RecordedSpurt>();
        // Each version 1 block holds two 20 ms frames, so its block count is doubled to count
        // frames.
        const int frames = int(spurt.audio.size() / spurt.frameBytes) * (version == 1 ? 2 : 1);
        QCOMPARE(frames * 20, keptMs);
        // Kept and refused frames add up to everything sent: 500 × 4 = 2000 for version 2, and 500
        // × 2 blocks × 2 frames for version 1.
        QCOMPARE(int(recorder.framesRefused()) + frames, 2000);
    }

    // A flood of new transmissions from 20 addresses for 15 s, a packet
    // every 20 ms from each: a sender's transmissions join into one spurt,
    // and one naming a new talker in every packet starts at most
    // MaxSpurtsPerSecond spurts a second, the rest refused and said.
    void voiceFloodMakesFewSpurts_data()
    {
        QTest::addColumn<bool>("newTalkerEachPacket");
        QTest::addColumn<int>("mostSpurts");
        // 20 sources, each joined into one spurt, give at most 20.
        QTest::newRow("a new transmission in every packet") << false << 20;
        // A new talker in every packet is capped at MaxSpurtsPerSecond new spurts per source per
        // second over the 15 s.
        QTest::newRow("a new talker in every packet") << true << 20 * VoiceRecorder::MaxSpurtsPerSecond * 15;
    }
    void voiceFloodMakesFewSpurts()
    {
        QFETCH(bool, newTalkerEachPacket);
        QFETCH(int, mostSpurts);
        VoiceRecorder recorder;
        QSignalSpy ended(&recorder, &VoiceRecorder::spurtEnded);
        QSignalSpy refused(&recorder, &VoiceRecorder::spurtsRefused);
        // The packet times start 20 s in the past, so the 15 s of packets end 5 s before now.
        const qint64 start = QDateTime::currentMSecsSinceEpoch() - 20000;
        quint16 stream = 0;
        for (qint64 t = 0; t < 15000; t += 20)
            for (int source = 0; source < 20; ++source) {
                ++stream;
                // stream grows with every packet, so each packet is a new transmission. The talker
                // changes with it only in the new-talker row; otherwise it is fixed per source.
                const quint32 talker = 211000000 + (newTalkerEachPacket ? stream : source);
                recorder.receive(17016, voice_packet::build(stream, 0, talker, QByteArray(33, '\0')),
                                 QStringLiteral("10.0.0.%1").arg(source + 10), start + t);
            }
        recorder.flush();
        QVERIFY2(ended.size() <= mostSpurts, qPrintable(QString::number(ended.size())));
        // Each of the 20 sources yields at least one spurt.
        QVERIFY(ended.size() >= 20);
        // Spurts are refused only in the new-talker row.
        QCOMPARE(refused.isEmpty(), !newTalkerEachPacket);
        recorder.stop();
    }

    // Talk counts for the trainee it names only when bound to them. Ann
    // (274111001) talks 3 s on channel 70 under Ben's MMSI (274111002): Ben
    // loses a point only where the source could be his.
    void talkCountsOnlyForItsBoundTalker_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("countsForBen");
        QTest::newRow("LAN: Ann's address, which called as Ann") << "10.0.0.2" << false;
        QTest::newRow("LAN: an address no call came from") << "10.0.0.9" << true;
        QTest::newRow("LAN: Ben's address") << "10.0.0.3" << true;
        QTest::newRow("server: Ben's topic") << "mqtt://10.0.0.1:1883 (topic 274111002)" << true;
        QTest::newRow("server: Ann's topic") << "mqtt://10.0.0.1:1883 (topic 274111001)" << false;
        QTest::newRow("server: the shared topic") << "mqtt://10.0.0.1:1883 (shared topic)" << false;
        QTest::newRow("server, recorded before topics were named") << "mqtt://10.0.0.1:1883" << true;
    }
    void talkCountsOnlyForItsBoundTalker()
    {
        QFETCH(QString, source);
        QFETCH(bool, countsForBen);
        const QByteArray exam = Head + Coast
                                + "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\n"
                                  "[[trainee]]\nname = \"Ben\"\nmmsi = \"274111002\"\n"
                                  "[[task]]\nid = \"talk\"\ntext = \"talk on 16\"\nkind = \"voice\"\n"
                                  "channel = \"16\"\nwithin = 120\n"
                                  "[[fault]]\nkind = \"voice_on_channel\"\nchannel = \"70\"\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(exam), QStringLiteral("/nowhere/exam.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.quillet"));
        {
            SessionRecord record;
            record.create(path, QStringLiteral("exam"), 1);
            record.addExam(file.exercise());
            const qint64 t0 = record.startedMs();
            for (const auto &[from, address] : {std::pair{"274111001", "10.0.0.2"}, {"274111002", "10.0.0.3"}}) {
                RecordedCall c;
                c.atMs = t0 + 1000;
                c.source = QLatin1String(address);
                c.from = QLatin1String(from);
                c.to = QStringLiteral("002275300");
                c.kind = QStringLiteral("test");
                record.addCall(c);
            }
            // Two spurts of 3 s under 274111002's MMSI, both from the row's source: on 70 at 5 s,
            // a fault, and on 16 at 10 s, meeting the talk task.
            for (const char *channel : {"70", "16"}) {
                RecordedSpurt s;
                s.channel = QLatin1String(channel);
                // channel[0] == '7' picks out "70".
                s.startMs = t0 + (channel[0] == '7' ? 5000 : 10000);
                s.endMs = s.startMs + 3000;
                s.talker = QStringLiteral("274111002");
                s.source = source;
                record.addSpurt(s);
            }
            record.close();
        }
        const Assessment a = Assessment::load(path);
        const Assessment::Trainee &ben = a.trainees()[1];
        QCOMPARE(ben.mmsi, QStringLiteral("274111002"));
        const bool fault = std::any_of(ben.items.begin(), ben.items.end(),
                                       [](const Assessment::Item &i) { return i.kind == "voice_on_channel"; });
        // The fault and the met talk are judged alike: both count for 274111002 only when the
        // source could be that trainee's.
        QCOMPARE(fault, countsForBen);
        const bool talked = std::any_of(ben.items.begin(), ben.items.end(), [](const Assessment::Item &i) {
            return i.kind == "voice" && i.result == "met";
        });
        QCOMPARE(talked, countsForBen);
        // The debrief's table judges it alike, and its talk table says why.
        const Debrief debrief = Debrief::load(path);
        QCOMPARE(debrief.csv().contains(QLatin1String("talk on 16,274111002,met")), countsForBen);
        QCOMPARE(debrief.html().contains(QLatin1String("274111002 (not bound: counts for nobody)")), !countsForBen);
    }

    // A voice task that wants the parts of a MAYDAY, as the trainee's
    // station recognised them, and the spoken position near the one the
    // trainee's distress alert sent (41 07.512N 009 33.048E).
    void spokenTasksAreJudgedByWhatWasRecognised_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("alertFrom"); // from Ann's PC, as her station sends it
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("note");
        // %1 is the minutes of latitude. The rest of the position, 009 33 E, stays fixed.
        const QString mayday = QStringLiteral(
            "mayday mayday mayday this is blue dolphin my position four one degrees %1 minutes north zero zero "
            "nine degrees three three minutes east i am sinking five persons on board over");
        QTest::newRow("all said, half a minute from the alert")
            << mayday.arg("zero seven") << "274111001"
            << "met"
            << "recognised: MAYDAY ×3, this is, name blue dolphin, position 41 07 N 009 33 E, nature sinking, "
               "persons 5, over";
        // 41 13 against the alert's 41 07.512 is 13 - 7.512 = 5.488′, shown as 5.5′. That exceeds
        // within_minutes 1, so the task is missed.
        QTest::newRow("the position six minutes off")
            << mayday.arg("one three") << "274111001"
            << "missed"
            << "recognised: MAYDAY ×3, this is, name blue dolphin, position 41 13 N 009 33 E, nature sinking, "
               "persons 5, over; the position is 5.5′ from the alert's 41 07.512N 009 33.048E";
        // Dropping "persons" leaves one word the task asks for unheard, named after "not heard:".
        QTest::newRow("no persons said")
            << QString(mayday.arg("zero seven")).remove(QStringLiteral(" five persons on board")) << "274111001"
            << "missed"
            << "recognised: MAYDAY ×3, this is, name blue dolphin, position 41 07 N 009 33 E, nature sinking, over; "
               "not heard: persons";
        // The alert comes from another vessel, so the trainee has no alert of their own to compare
        // the spoken position with.
        QTest::newRow("no alert of the trainee's to compare with")
            << mayday.arg("zero seven") << "227000123"
            << "missed"
            << "recognised: MAYDAY ×3, this is, name blue dolphin, position 41 07 N 009 33 E, nature sinking, "
               "persons 5, over; no distress alert of 274111001 before it to compare the position with";
        // No words means no speech row is stored at all.
        QTest::newRow("nothing recognised") << QString() << "274111001"
                                            << "missed"
                                            << "nothing was recognised of the talk on channel 16";
    }
    void spokenTasksAreJudgedByWhatWasRecognised()
    {
        const QString s_ann = QStringLiteral("274111001");
        QFETCH(QString, words);
        QFETCH(QString, alertFrom);
        QFETCH(QString, result);
        QFETCH(QString, note);
        const QByteArray exam = Head + Coast
                                + "[[trainee]]\nname = \"Ann\"\nmmsi = \"274111001\"\n"
                                  "[[task]]\nid = \"mayday\"\ntext = \"spoken mayday\"\nkind = \"voice\"\n"
                                  "channel = \"16\"\nwithin = 120\n"
                                  "says = [\"mayday\", \"position\", \"nature\", \"persons\", \"over\"]\n"
                                  "position = \"from_alert\"\nwithin_minutes = 1\n";
        const ExerciseFile file = ExerciseFile::parse(QString::fromUtf8(exam), QStringLiteral("/nowhere/exam.toml"));
        QVERIFY2(file.ok(), qPrintable(file.problemText()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.quillet"));
        {
            SessionRecord record;
            record.create(path, QStringLiteral("exam"), 1);
            record.addExam(file.exercise());
            const qint64 t0 = record.startedMs();
            ClassroomLink link;
            ClassroomMonitor monitor(link);
            // GeoPosition{41.1252, 9.5508} in minutes: 0.1252 × 60 = 7.512′ and 0.5508 × 60 =
            // 33.048′, which is the 41 07.512N 009 33.048E named in the notes.
            const OutgoingCall alert = call_builder::distress_alert(
                alertFrom, QStringLiteral("10"), PositionFix::at(GeoPosition{41.1252, 9.5508}, QTime(10, 0)));
            // Another vessel's alert comes from another PC: Ann's talk stays bound to her.
            record.addCall(monitor.describe(
                datagram_text(alert.writer, alert.call, alertFrom, KeyOrder::Standard).toLatin1(),
                alertFrom == s_ann ? QStringLiteral("10.0.0.2") : QStringLiteral("10.0.0.9"), t0 + 1000));
            RecordedSpurt s;
            s.channel = QStringLiteral("16");
            s.startMs = t0 + 5000;
            s.endMs = s.startMs + 16000;
            s.talker = QStringLiteral("274111001");
            s.source = QStringLiteral("10.0.0.2");
            record.addSpurt(s);
            if (!words.isEmpty()) {
                RecordedSpeech speech;
                // The words are stored 900 ms after the spurt ends and carry the spurt's start,
                // which is what ties them to it.
                speech.atMs = s.endMs + 900;
                speech.channel = s.channel;
                speech.talker = s.talker;
                speech.spurtStartMs = s.startMs;
                speech.words = words;
                // The fields are parsed with the same function as the spoken procedure tests, with
                // no expected procedure.
                speech.spoken = spoken_procedure::fields(words);
                record.addSpeech(speech);
            }
            record.close();
        }
        const Assessment a = Assessment::load(path);
        const Assessment::Item &task = a.trainees()[0].items[0];
        QCOMPARE(task.result, result);
        QCOMPARE(task.note, note);
        // Beside the spurt in the debrief and on the page to sign, marked as advice.
        const QString html = Debrief::load(path).html();
        QVERIFY2(html.contains(QStringLiteral("recognised automatically: MAYDAY ×3")) == !words.isEmpty(),
                 qPrintable(html.mid(html.indexOf(QLatin1String("<h2>Talk")))));
        QCOMPARE(a.html().contains(QLatin1String("What was said, recognised automatically")), !words.isEmpty());
    }

    // A station's words come after its spurt, a little before or after the
    // recorder ends it: either way they go with that spurt, and only
    // under the talker that spoke it.
    void wordsGoWithTheirSpurt_data()
    {
        QTest::addColumn<int>("wordsAfterMs"); // after the spurt's last packet
        QTest::addColumn<quint32>("wordsTalker");
        QTest::addColumn<bool>("paired");
        QTest::newRow("after the spurt ended") << 1500 << 274111001u << true;
        QTest::newRow("before the recorder ended it") << 50 << 274111001u << true;
        QTest::newRow("another talker's words") << 1500 << 274111002u << false;
    }
    void wordsGoWithTheirSpurt()
    {
        QFETCH(int, wordsAfterMs);
        QFETCH(quint32, wordsTalker);
        QFETCH(bool, paired);
        ClassroomLink link;
        ClassroomMonitor monitor(link);
        const quint16 port = 47516;
        QString error;
        // Listens for voice on one port, taken as channel 16. An error means the port could not be
        // opened.
        monitor.listenToVoice({{port, QStringLiteral("16")}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QList<RecordedSpurt> ended, recognised;
        connect(&monitor, &ClassroomMonitor::spurtEnded, this, [&ended](const RecordedSpurt &s) { ended << s; });
        connect(&monitor, &ClassroomMonitor::spurtRecognised, this,
                [&recognised](const RecordedSpurt &s) { recognised << s; });
        QUdpSocket socket;
        auto send = [&](const QByteArray &datagram) { socket.writeDatagram(datagram, QHostAddress::LocalHost, port); };
        // Two seconds of talk, a frame every 20 ms.
        for (quint32 frame = 0; frame < 100; ++frame) {
            send(voice_packet::build(7, frame, 274111001, QByteArray(voice_packet::FrameSize, '\0')));
            QTest::qWait(20);
        }
        QTest::qWait(wordsAfterMs);
        SpokenTranscript t;
        t.stream = 7;
        t.talker = wordsTalker;
        // The transcript names stream 7, a 2000 ms spurt and the talker of the row. Only the row's
        // talker decides whether it pairs.
        t.spurtMs = 2000;
        t.resultMs = 800;
        t.words = QStringLiteral("mayday mayday mayday this is blue dolphin over");
        t.fields = spoken_procedure::fields(t.words);
        send(transcript_packet::build(t));
        // Waits until the recorder ends the spurt, however long that takes within QTRY's timeout.
        QTRY_COMPARE(ended.size(), 1);
        // Gives a transcript that arrives after the spurt ended time to be emitted as
        // spurtRecognised.
        QTest::qWait(300);
        // Words may be on the ended spurt itself, or come later in a spurtRecognised for it.
        const bool withWords = ended[0].recognised || (!recognised.isEmpty() && recognised[0].recognised);
        QCOMPARE(withWords, paired);
        if (paired) {
            const RecordedSpurt &s = ended[0].recognised ? ended[0] : recognised[0];
            // Three "mayday" words give a count of 3.
            QCOMPARE(s.spoken.count, 3);
            QCOMPARE(s.words, t.words);
        }
        monitor.stop();
    }

    // quillet-exercise transcribe: words and parts of a sound file, or a
    // clear word on why not; never a crash.
    void transcribeTakesAnySoundOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("file"); // made by the test
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("not a sound file") << "text" << 1 << "is not a sound file that can be read";
        QTest::newRow("no sound in it") << "empty" << 1 << "holds no sound";
        QTest::newRow("ten minutes long") << "long" << 1 << "is 10 minutes long; at most 5 minutes";
        QTest::newRow("a spoken mayday, 8000 Hz stereo") << "mayday" << 0 << R"("mayday":3)";
    }
    void transcribeTakesAnySoundOrSaysWhyNot()
    {
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(file + QStringLiteral(".wav"));
        if (file == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("RIFF, but no WAV") > 0);
        } else if (file == QLatin1String("empty") || file == QLatin1String("long")) {
            // "long" is 600 s at 8000 Hz, 10 minutes, against a limit of 5. "empty" has no
            // samples.
            write_wav(path, QVector<qint16>(file == QLatin1String("long") ? 600 * 8000 : 0, 0), 8000);
        } else {
            // The spoken case needs flite to speak the text and the speech model to recognise it.
            // Without them it is skipped.
            if (QStandardPaths::findExecutable(QStringLiteral("flite")).isEmpty()
                || SpeechRecognizer::modelFolder().isEmpty())
                QSKIP("flite or the speech model is not installed");
            const QString spoken = dir.filePath(QStringLiteral("spoken.wav"));
            QCOMPARE(QProcess::execute(QStringLiteral("flite"),
                                       {"-voice", "rms", "-t",
                                        "Mayday, mayday, mayday. This is Blue Dolphin. My position four one degrees "
                                        "zero seven minutes north, zero zero nine degrees three three minutes east. "
                                        "Five persons on board. Over.",
                                        "-o", spoken}),
                     0);
            // As a phone or a recorder may give it: 8000 Hz, two channels.
            QCOMPARE(QProcess::execute(QStringLiteral("sox"), {spoken, "-r", "8000", "-c", "2", path}), 0);
        }
        QProcess transcribe;
        transcribe.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"transcribe", path, "--json"});
        QVERIFY(transcribe.waitForFinished(60000));
        // Every row, refused or not, must end by a normal exit, not a crash.
        QCOMPARE(transcribe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(transcribe.exitCode(), exitCode);
        const QString out = QString::fromUtf8(transcribe.readAllStandardOutput() + transcribe.readAllStandardError());
        QVERIFY2(out.contains(says), qPrintable(out));
    }

    void hostileRecordTextsStayText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.quillet");
        {
            SessionRecord record;
            // A title with markup, a literal %1 and terminal escape sequences. The HTML must show
            // %1 as it stands, escaped.
            record.create(path, QStringLiteral("<b>%1</b>\x1b]0;owned\x07\x1b[2J"), 1);
            RecordedCall c;
            c.atMs = 1000;
            c.from = QStringLiteral("<script>%2");
            // An information text that begins like a spreadsheet formula, holds a quote and a
            // comma, and ends in a control character.
            c.information = QStringLiteral("=cmd|' /C calc'!A0,\"x\"\x01");
            c.nature = QStringLiteral("\t=1+1");
            c.to = QStringLiteral("\x1b[31mred");
            c.kind = QStringLiteral("test");
            record.addCall(c);
        }
        const Debrief debrief = Debrief::load(path);
        const QString html = debrief.html();
        QVERIFY(!html.contains(QStringLiteral("<script")) && html.contains(QStringLiteral("&lt;script&gt;%2")));
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;%1&lt;/b&gt;")));
        QVERIFY(!html.contains(QChar(1)));
        // A spreadsheet reads it as text, not as a formula, even behind a tab;
        // control characters (an ESC) are dropped.
        const QString csv = debrief.csv();
        // The cell is quoted, an apostrophe is put before '=', and the inner quotes are doubled.
        QVERIFY2(csv.contains(QStringLiteral(",\"'=cmd|' /C calc'!A0,\"\"x\"\"\",")), qPrintable(csv));
        // A formula behind a leading tab still gets the apostrophe.
        QVERIFY2(csv.contains(QStringLiteral(",'\t=1+1,")), qPrintable(csv));
        // The ESC is removed and the rest, "[31mred", is kept.
        QVERIFY2(csv.contains(QStringLiteral(",[31mred,")) && !csv.contains(QChar(0x1b)) && !csv.contains(QChar(1)),
                 qPrintable(csv));
        // On a terminal the escapes are shown, not obeyed: no retitled window, no cleared screen.
        QProcess report;
        report.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM), {"report", path});
        QVERIFY(report.waitForFinished(30000));
        const QByteArray said = report.readAllStandardOutput();
        QVERIFY2(!said.contains('\x1b') && !said.contains('\x07'), said.constData());
        // The terminal report writes each escape as the visible text \x1b or \x07.
        QVERIFY2(said.contains("\\x1b]0;owned\\x07\\x1b[2J"), said.constData());
    }

    // Numbers no station writes, put in a record by hand: times at the ends
    // of 64 bits, points and a pass mark past 32. Every report is made
    // without overflow (the sanitizer stage runs this) and stays sane.
    void hostileRecordNumbersStaySane()
    {
        QTemporaryDir dir;
        // Writes a complete exam record through the fixture helper, which the updates below then
        // alter.
        const QString path = write_exam_record(dir.filePath("exam.quillet"), true);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Sets times to the ends of the 64-bit range, points and the pass mark to the 32-bit
            // maximum, and a negative fault limit.
            for (const char *sql : {"UPDATE spurts SET start_ms = -9223372036854775807, end_ms = 9223372036854775807",
                                    "UPDATE expectations SET points = 2147483647, within_ms = 9223372036854775807",
                                    "UPDATE faults SET points = 2147483647, limit_ms = -1",
                                    "UPDATE meta SET value = '9223372036854775807' WHERE key = 'started_ms'",
                                    "UPDATE meta SET value = '2147483647' WHERE key = 'pass_mark'"})
                QVERIFY2(QSqlQuery(db).exec(QLatin1String(sql)), sql);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("hostile"));
        const Assessment a = Assessment::load(path);
        // A pass mark of 2147483647 is read as 100.
        QCOMPARE(a.passMark(), 100);
        QCOMPARE(a.trainees().size(), 1);
        const Assessment::Trainee &ann = a.trainees().first();
        // The maximum is capped at 1000, and points stay between 0 and that maximum.
        QVERIFY(ann.maxPoints == 1000 && ann.points >= 0 && ann.points <= ann.maxPoints);
        const Debrief debrief = Debrief::load(path);
        QVERIFY(!debrief.text().isEmpty() && !debrief.html().isEmpty() && !debrief.csv().isEmpty());
        QVERIFY(!a.csv().isEmpty() && !a.html().isEmpty());
    }

    // A recorded talk spurt, as the console plays it: its frames decoded to a WAV.
    void recordedTalkPlaysAsATone_data()
    {
        QTest::addColumn<GsmCodec::Framing>("framing");
        QTest::newRow("frames of version 2") << GsmCodec::Framing::Plain;
        QTest::newRow("blocks of version 1") << GsmCodec::Framing::Wav49;
    }
    void recordedTalkPlaysAsATone()
    {
        QFETCH(GsmCodec::Framing, framing);
        GsmCodec codec(framing);
        RecordedSpurt spurt;
        // Each encoded piece of audio has the codec's own size, so the spurt can be split into
        // frames again.
        spurt.frameBytes = codec.bytes();
        QVector<short> pcm(codec.samples());
        // A 1000 Hz sine of amplitude 8000 at 8000 Hz, encoded piece by piece. 8000 / samples()
        // whole pieces make just under or exactly one second.
        for (int piece = 0, n = 0; piece < 8000 / codec.samples(); ++piece) {
            for (short &s : pcm)
                s = short(8000 * std::sin(2 * M_PI * 1000 * n++ / 8000));
            spurt.audio += codec.encode(pcm.constData());
        }
        QTemporaryDir dir;
        QVERIFY(spurt_audio::write_wav(spurt, dir.filePath("spurt.wav")));
        int rate = 0;
        const QVector<short> heard = read_wav(dir.filePath("spurt.wav"), &rate);
        QCOMPARE(rate, 8000);
        // The WAV holds exactly the whole pieces encoded, each decoded back to samples() samples.
        QCOMPARE(heard.size(), 8000 / codec.samples() * codec.samples());
        // The decoded audio must still carry the 1000 Hz tone.
        QVERIFY(has_tone(heard, 8000, 1000, 3000));
    }

    void damagedRecordsAreRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("not a database at all\n");
        QTest::newRow("empty") << QByteArray();
        // The 16-byte SQLite header followed by filler, which looks like a database but cannot be
        // read as one.
        QByteArray header("SQLite format 3");
        header.append('\0');
        QTest::newRow("truncated database") << header + QByteArray(200, '\x07');
    }
    void damagedRecordsAreRefusedAndLeftAlone()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.quillet");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        try {
            Debrief::load(path);
            // Reached only when load did not throw, which counts as a failure.
            QFAIL("a damaged record was read");
        } catch (const RecordError &e) {
            // The error names the record's path first, followed by ": ".
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(path + QStringLiteral(": ")), e.what());
        }
        // A refused record is left byte for byte as it was.
        QCOMPARE(readAll(path), content);
        // No other file, such as an SQLite journal, is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"bad.quillet"});
    }
};

QTEST_GUILESS_MAIN(TestExercise)
#include "tst_exercise.moc"
