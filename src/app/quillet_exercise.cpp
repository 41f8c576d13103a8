// quillet-exercise: the practice partner, exercises, their checks and the
// debrief, without a window.
#include "core/config/ClassroomServer.h"
#include "core/config/IniFile.h"
#include "core/env/Translation.h"
#include "core/net/UdpServer.h"
#include "core/sea/Coastline.h"
#include "core/speech/SpokenProcedure.h"
#include "core/text/ReadableText.h"
#include "exercise/Assessment.h"
#include "exercise/ClassroomController.h"
#include "exercise/ClassroomSession.h"
#include "exercise/Debrief.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRunner.h"
#include "exercise/ReportFile.h"
#include "exercise/SessionRecord.h"
#include "voice/SpeechAudio.h"
#include "voice/SpeechRecognizer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the program says in the terminal, in the user's language.
struct Terminal
{
    // Gives Terminal a static tr() whose context is "Terminal", the same context the
    // QT_TRANSLATE_NOOP marks below use, so Usage and every Terminal::tr string are looked up
    // together.
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};

// Only marked for translation here; the text is translated when it is printed through
// Terminal::tr(Usage), so the language in effect at that moment applies.
constexpr auto Usage = QT_TRANSLATE_NOOP("Terminal", R"(Usage:
  quillet-exercise partner [--mmsi M] [--position P] [--network | --server URL ...] [--record SESSION]
  quillet-exercise run EXERCISE [--network | --server URL ...] [--record SESSION] [--speed F] [--seed N]
  quillet-exercise check EXERCISE
  quillet-exercise report SESSION [--html OUT] [--csv OUT] [--scores OUT] [--pdf OUT] [--spurts DIR] [--force]
                          [--centre TEXT] [--examiner NAME]
  quillet-exercise override SESSION --trainee MMSI --item ID --result R --points N --note TEXT [--by NAME]
  quillet-exercise transcribe FILE.wav [--procedure mayday|panpan|securite|relay] [--json]

partner   a coast station that answers every call of a station on this PC
          (--network: on the classroom network) by the procedure
run       plays an exercise file: its stations, injects and expectations
check     checks an exercise file; problems name their line and column
report    the debrief of a session record: text, and HTML or CSV files; an
          exam's scores per trainee as CSV (--scores) and a PDF to sign (--pdf);
          every talk spurt as a WAV file (--spurts)
override  the instructor's word on a trainee's task or fault, kept in the
          record: R is met or missed for a task (ID: the task's id), fault
          for a fault (ID: its kind@time, as in the scores file's note; N:
          the points taken off); every report then shows it
transcribe  the words heard in a recording of a spoken procedure and the
          parts found in them (the MAYDAY, the name, the position, ...),
          recognised offline as the stations recognise their talk: advice,
          not a verdict

Options:
  --mmsi M         the partner's MMSI (default 002275300, a coast station's form)
  --position P     its position in whole degrees, such as "43N 007E"
  --network        the classroom network (broadcast) instead of this PC only
  --server URL     a classroom server instead: mqtt://host:port or mqtts://host:port
  --room R         its room (default "default")
  --user U         the user name on the server
  --password-file F  the password, on the first line of the file F
  --ca-file F      mqtts: the CA certificate to trust (default: the system's)
  --classroom INI  the [classroom] keys of a settings file such as quillet.ini
                   (server, room, user, password, ca_file); the options above
                   take precedence
  --record SESSION write a session record (SQLite) to the file SESSION
  --speed F        run the exercise F times faster (default 1)
  --seed N         draw an exam's variants with this seed (the record keeps
                   each run's seed, to give the same exam again)
  --data-port N    the DSC data port (default 8090)
  --base-port N    the voice base port (default 17000)
  --immediate      answer at once, without the human delay (tests, benchmarks)
  --html OUT       write the debrief as one HTML page
  --csv OUT        write the debrief as CSV
  --force          write over an existing --html or --csv file
  --centre TEXT, --examiner NAME
                   the exam centre and the examiner the scores and the PDF
                   name (default: the exam file's [exam] centre and examiner)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   the instructor's word (override)
  --by NAME        who gives it (default: the login name)
  --procedure P    transcribe: the procedure the recording should be
                   (mayday, panpan, securite, relay); its word is counted
  --json           transcribe: {"words": ..., "fields": {...}} on one line
)");

// One stream on stdout, built on first use and shared by every caller. QTextStream buffers, so
// text can wait in it until a flush; callers flush before a long wait such as the event loop.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// The same for stderr; usageError flushes it itself, since its caller exits at once.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Text from a file, a record or the network as a terminal may show it: a
// control character (an escape sequence that would retitle the window or
// clear the screen) is written out as \xHH instead. Lines and tabs stay.
QString shown(const QString &text)
{
    // Reserved at the input's size because most characters pass unchanged; each escaped one grows
    // by three characters.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Kept: newline, tab and anything outside the C0 range (below 0x20), DEL (0x7f) and the C1
        // range (0x80 to 0x9f). For example, ESC (0x1b) is written as the four characters \x1b.
        // The test is per UTF-16 unit, so every surrogate passes.
        if (u == u'\n' || u == u'\t' || !(u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0)))
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// Every usage problem ends here: the message, then the whole usage text, and exit code 2, which
// the commands and main return unchanged.
int usageError(const QString &message)
{
    err() << "quillet-exercise: " << message << "\n" << Terminal::tr(Usage);
    err().flush();
    return 2;
}

// SIGINT and SIGTERM end the run through the event loop, so the record is
// closed properly.
int signalPipe[2] = {-1, -1};

// Runs in the signal handler, so it only writes one byte; write() is one of the few calls a
// handler may make. The result is discarded: a failed write just loses that stop.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// The first of the channel table folders, in the environment's order, that holds the reply
// recording. The folder text is joined to the relative name with no separator added.
QString spokenReply(const StationEnvironment &environment)
{
    for (const QString &folder : environment.channelTableFolders()) {
        QString path = folder + QStringLiteral("exercises/voice/coast_station_reply.wav");
        if (QFileInfo::exists(path))
            return path;
    }
    // Empty when no folder holds it; the partner exercise is built with this empty path then.
    return QString();
}

// What the command line asks of a run.
struct RunOptions
{
    // Mode, ports and classroom server, all filled in by sessionOptions.
    ClassroomSettings network;
    // Only run sets it, checked there to lie from 0.1 to 100.
    double speed = 1;
    QString recordPath;     // empty: no record
    bool immediate = false; // answers without their human delay
    // sessionOptions rejects an explicit --seed 0, so 0 here only ever means the option was not
    // given.
    quint64 seed = 0;       // an exam's variants; 0: drawn anew
};

// Plays the exercise in this process's event loop. It wires the session's lines to the terminal
// and Ctrl+C to session.stop(), starts the controller, prints the heading and tasks, then waits in
// exec() until the session's finished signal quits the loop. After that, for run only, it prints
// each expectation's result. It returns 1 if the run cannot start, else exec()'s code.
int runExercise(const Exercise &exercise, const RunOptions &options, const StationEnvironment &environment,
                bool partner)
{
    // The console's session, without the console: the same stations, the same monitor.
    ClassroomSession session(options.network, QString(), environment);
    // On a terminal, "\r\033[K" returns to the line's start and erases it, so the progress bar is
    // overwritten. Piped output gets plain lines only.
    const bool terminal = ::isatty(STDOUT_FILENO);
    auto stamp = [] { return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")); };
    // Each line the session says first erases the bar line it is drawn over; the bar is drawn
    // again on its next tick.
    QObject::connect(&session, &ClassroomSession::said, [&](const QString &line) {
        // The progress bar is redrawn below each line.
        out() << (terminal ? "\r\033[K" : "") << stamp() << "  " << shown(line) << "\n";
        // Flushed per line, so output read through a pipe follows the run as it happens.
        out().flush();
    });
    // A QCoreApplication or, for a PDF, a QGuiApplication: qApp would cast it to the latter.
    QObject::connect(&session, &ClassroomSession::finished, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // The handlers are set only when the pipe exists; without it, SIGINT and SIGTERM keep their
    // default action and end the process outside the event loop.
    if (::pipe(signalPipe) == 0) {
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }
    // Watches the pipe's read end; it fires when onSignal has written its byte.
    QSocketNotifier stopper(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopper, &QSocketNotifier::activated, [&] {
        char c;
        // Draining the byte keeps the notifier from firing again for the same signal.
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &c, 1);
        out() << (terminal ? "\r\033[K" : "") << stamp() << "  " << Terminal::tr("stopped") << "\n";
        session.stop();
    });

    // The controller the console uses, here as the command program, so a run behaves as it would
    // from the console.
    ClassroomController controller(session, ClassroomController::Program::Command, environment);
    // The runner's options are copied field by field from the command line's.
    ExerciseRunner::Options runner;
    runner.speed = options.speed;
    runner.immediate = options.immediate;
    runner.seed = options.seed;
    // The station's own words for a held port, which port it was, and what
    // to do about the program that holds it; or why the record cannot be made.
    if (const Result<> running = controller.run(exercise, runner, options.recordPath); !running) {
        // Returns before the event loop starts; no tasks or heading are printed.
        err() << "quillet-exercise: " << shown(running.text()) << "\n";
        return 1;
    }
    // Names where the session talks: this PC, the classroom network or a server.
    const QString where = options.network.whereText();
    if (partner) {
        // The first station is taken as the partner's coast station; the list must not be empty
        // here.
        const SimulatedStationProfile &coast = exercise.stations.first();
        // Four strings joined in pairs. For example, degrees 43 and N, then 007 and E, give "43N
        // 007E".
        const QString position =
            QStringLiteral("%1%2 %3%4")
                .arg(coast.latitudeDegrees, coast.northSouth, coast.longitudeDegrees, coast.eastWest);
        out() << stamp() << "  "
              << Terminal::tr("practice partner: %1, MMSI %2, at %3, on %4 (data port %5). Ctrl+C ends.")
                     .arg(shown(coast.name), coast.mmsi, position, where, QString::number(options.network.dataPort))
              << "\n";
    } else {
        // %Ln picks the plural form for its count. For example, 3 injects gives the "inject(s)"
        // entry's plural form.
        out() << stamp() << "  "
              << Terminal::tr("exercise: %1 (%2, %3) on %4, speed %5. Ctrl+C ends.")
                     .arg(shown(exercise.title), Terminal::tr("%Ln inject(s)", nullptr, int(exercise.injects.size())),
                          Terminal::tr("%Ln expectation(s)", nullptr, int(exercise.expectations.size())), where,
                          QLocale().toString(options.speed))
              << "\n";
    }
    // Said only when --record named a file.
    if (!options.recordPath.isEmpty())
        out() << stamp() << "  " << Terminal::tr("recording to %1").arg(options.recordPath) << "\n";
    // What the trainee is to do, before it starts.
    for (const Expectation &x : exercise.expectations)
        out() << stamp() << "  " << shown(Terminal::tr("task: %1 (%2)").arg(x.text, Assessment::criteriaText(x)))
              << "\n";
    // Flushed before exec(), which does not return until the end.
    out().flush();

    // The progress bar exists only for run; the partner has no end to measure.
    QTimer bar;
    if (!partner) {
        QObject::connect(&bar, &QTimer::timeout, [&] {
            const ExerciseRunner &runner = *session.runner();
            // The bar is 30 cells wide. For example, progress 0.5 gives lround(15.0) = 15 '#'
            // cells and 15 '.' cells.
            const int width = 30, done = int(std::lround(runner.progress() * width));
            // Whole seconds, rounded down. For example, 95000 ms elapsed gives s = 95, shown as
            // 1:35 through s / 60 and s % 60 padded to two digits.
            const qint64 s = runner.elapsedMs() / 1000, total = exercise.durationMs / 1000;
            // Off a terminal nothing is drawn, though the timer still fires.
            if (terminal) {
                out() << "\r\033[K[" << QString(done, u'#') << QString(width - done, u'.') << "] "
                      << Terminal::tr("%1:%2 / %3:%4, injects %5/%6")
                             .arg(s / 60)
                             .arg(s % 60, 2, 10, QLatin1Char('0'))
                             .arg(total / 60)
                             .arg(total % 60, 2, 10, QLatin1Char('0'))
                             .arg(runner.injectsSent())
                             .arg(exercise.injects.size());
                out().flush();
            }
        });
        // 250 ms: the bar is redrawn four times a second.
        bar.start(250);
    }
    // Returns when the queued quit from finished runs, with code 0, or with whatever code exit()
    // was given.
    const int code = QCoreApplication::exec();
    // Erases the last bar, so the results start on a clean line.
    if (terminal)
        out() << "\r\033[K";
    // How it went, as the debrief will say it.
    if (!partner && session.tracker()) {
        // Counts the met results for the closing summary line.
        int met = 0;
        // An exam's roster, else every station heard that the exercise does not play.
        QStringList trainees = session.traineesHeard();
        // An exam's roster replaces the stations heard, so a trainee on the roster who never spoke
        // still gets a missed result.
        if (!exercise.trainees.isEmpty()) {
            trainees.clear();
            for (const RosterEntry &t : exercise.trainees)
                trainees << t.mmsi;
        }
        // The tracker's verdict on each expectation for the chosen trainees.
        const QList<ExpectationResult> results = session.tracker()->results(trainees);
        for (const ExpectationResult &r : results) {
            met += r.met ? 1 : 0;
            out() << stamp() << "  "
                  << shown(r.met ? Terminal::tr("met: %1 by %2 after %3")
                                       .arg(r.expectation.text, r.station, readable_seconds(r.responseSeconds))
                                 : Terminal::tr("missed: %1%2: %3")
                                       .arg(r.expectation.text, r.station.isEmpty() ? QString() : u' ' + r.station,
                                            r.why))
                  << "\n";
        }
        // With no results, the summary line is left out rather than saying 0 of 0.
        if (!results.isEmpty())
            out() << stamp() << "  " << Terminal::tr("result: %1 of %2 met").arg(met).arg(results.size()) << "\n";
    }
    // With a record, the finished line names the report command to run on it.
    out() << stamp() << "  "
          << (options.recordPath.isEmpty()
                  ? Terminal::tr("finished")
                  : Terminal::tr("finished; the record is %1 (quillet-exercise report %1)").arg(options.recordPath))
          << "\n";
    out().flush();
    // exec()'s code becomes the command's exit code.
    return code;
}

// Writes *value only on success; otherwise it leaves it untouched. For example, "8090" gives true,
// while "0", "70000" and "80a" give false.
bool port(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > 65535)
        return false;
    *value = v;
    return true;
}

// The command line as read: the positional arguments (the command first),
// and every option under the name the commands give it.
struct CommandLine
{
    // One parser for every command; main adds all the options below to it before parsing.
    QCommandLineParser parser;
    // Empty until main fills it after parsing. Element 0 is the command, so a command taking one
    // file checks for a size of 2.
    QStringList args;
    // Each option's names, then its description; those with a third argument take a value. Only
    // help has a short name. The descriptions are never shown, since --help prints Usage instead.
    const QCommandLineOption help{{"h", "help"}, "help"}, version{"version", "version"}, mmsi{"mmsi", "mmsi", "M"},
        position{"position", "position", "P"}, network{"network", "network"}, record{"record", "record", "SESSION"},
        speed{"speed", "speed", "F"}, html{"html", "html", "OUT"}, csv{"csv", "csv", "OUT"},
        scores{"scores", "scores", "OUT"}, pdf{"pdf", "pdf", "OUT"}, spurts{"spurts", "spurts", "DIR"},
        force{"force", "write over existing report files"}, dataPort{"data-port", "data port", "N"},
        basePort{"base-port", "base port", "N"}, immediate{"immediate", "answer without delay"},
        server{"server", "server", "URL"}, room{"room", "room", "R"}, user{"user", "user", "U"},
        passwordFile{"password-file", "password file", "F"}, caFile{"ca-file", "CA file", "F"},
        classroom{"classroom", "classroom keys", "INI"}, trainee{"trainee", "trainee", "MMSI"},
        item{"item", "item", "ID"}, result{"result", "result", "R"}, points{"points", "points", "N"},
        note{"note", "note", "TEXT"}, seed{"seed", "seed", "N"}, centre{"centre", "exam centre", "TEXT"},
        examiner{"examiner", "examiner", "NAME"}, by{"by", "who gives the word", "NAME"},
        procedure{"procedure", "procedure", "P"}, json{"json", "json"};
};

// check FILE: the exercise file's problems, or what it holds.
int checkCommand(const CommandLine &line)
{
    // The command line as main parsed it, the command at index 0 and the file at index 1.
    const QStringList &args = line.args;
    // Exactly one file: no file, or two, is a usage error.
    if (args.size() != 2)
        return usageError(Terminal::tr("check takes one exercise file"));
    // A file that fails to load prints its problem text and exits 1, not 2; that is not a usage
    // error.
    const ExerciseFile file = ExerciseFile::load(args[1]);
    if (!file.ok()) {
        err() << shown(file.problemText()) << "\n";
        return 1;
    }
    const Exercise &x = file.exercise();
    // For example: "x.ini: Title: 3 stations, 2 injects, 4 expectations, 600 s". The seconds are
    // durationMs / 1000 in whole numbers, so 600999 ms also shows as 600.
    out() << Terminal::tr("%1: %2: %3, %4, %5, %6 s")
                 .arg(args[1], shown(x.title), Terminal::tr("%Ln station(s)", nullptr, int(x.stations.size())),
                      Terminal::tr("%Ln inject(s)", nullptr, int(x.injects.size())),
                      Terminal::tr("%Ln expectation(s)", nullptr, int(x.expectations.size())),
                      QLocale().toString(x.durationMs / 1000))
          << "\n";
    return 0;
}

// transcribe FILE: the words of a recorded procedure and its parts.
int transcribeCommand(const CommandLine &line)
{
    const QStringList &args = line.args;
    if (args.size() != 2)
        return usageError(Terminal::tr("transcribe takes one sound file"));
    // Empty when --procedure is not given; the fields are then found without a named procedure.
    const QString procedure = line.parser.value(line.procedure);
    // Exactly one of the four lower-case words is accepted; "Mayday", for example, is rejected.
    if (!procedure.isEmpty() && !QStringList{"mayday", "panpan", "securite", "relay"}.contains(procedure))
        return usageError(Terminal::tr("--procedure must be mayday, panpan, securite or relay"));
    // The recording's samples as 16-bit integers, or the reason it cannot be read.
    const Result<QVector<qint16>> speech = speech_audio::read_file(args[1]);
    if (!speech) {
        err() << "quillet-exercise: " << shown(speech.text()) << "\n";
        return 1;
    }
    SpeechRecognizer recognizer;
    // A recognizer that reports a problem is not used; its text is the error message.
    if (!recognizer.problem().isEmpty()) {
        err() << "quillet-exercise: " << recognizer.problem() << "\n";
        return 1;
    }
    const Result<QString> words = recognizer.recognize(speech.value());
    if (!words) {
        err() << "quillet-exercise: " << words.text() << "\n";
        return 1;
    }
    const QString &heard = words.value();
    // Called with the procedure as given, which may be empty.
    const SpokenFields fields = spoken_procedure::fields(heard, procedure);
    if (line.parser.isSet(line.json)) {
        QJsonObject o;
        o.insert(QStringLiteral("words"), heard);
        // The fields' own JSON is parsed back into an object so that it nests under "fields"
        // instead of being embedded as a string.
        o.insert(QStringLiteral("fields"), QJsonDocument::fromJson(fields.toJson()).object());
        // Compact, so the whole answer is one line, as --json promises.
        out() << QJsonDocument(o).toJson(QJsonDocument::Compact) << "\n";
        return 0;
    }
    out() << Terminal::tr("words: %1").arg(heard.isEmpty() ? Terminal::tr("(none heard)") : heard) << "\n"
          << Terminal::tr("found: %1").arg(fields.empty() ? Terminal::tr("(nothing of a procedure)") : fields.summary())
          << "\n"
          << Terminal::tr("Recognised automatically: advice for the instructor, not a verdict.") << "\n";
    return 0;
}

// override SESSION: the instructor's word on one item of one trainee.
int overrideCommand(const CommandLine &line)
{
    // The command line as main parsed it; these are the options override reads.
    const QStringList &args = line.args;
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &trainee = line.trainee, &item = line.item, &result = line.result, &points = line.points,
                             &note = line.note, &by = line.by;
    if (args.size() != 2)
        return usageError(Terminal::tr("override takes one session record"));
    // The five required options, with --by left optional. The values are trimmed, so a value of
    // only spaces counts as missing. The message names the option's first name, such as "trainee".
    for (const QCommandLineOption *o : {&trainee, &item, &result, &points, &note})
        if (parser.value(*o).trimmed().isEmpty())
            return usageError(Terminal::tr("override needs --%1").arg(o->names().constFirst()));
    bool number = false;
    // toInt fails on "3.5" or "two", and a negative count is rejected, so the points are a whole
    // number of 0 or more.
    const int given = parser.value(points).toInt(&number);
    const QString r = parser.value(result);
    if (!number || given < 0)
        return usageError(Terminal::tr("--points must be a whole number, 0 or more"));
    if (r != QLatin1String("met") && r != QLatin1String("missed") && r != QLatin1String("fault"))
        return usageError(Terminal::tr("--result must be met, missed or fault"));
    try {
        // Only an item the record scores: a word on nothing would be lost.
        const Assessment scored = Assessment::load(args[1]);
        const Assessment::Item *found = nullptr;
        // Every item of every trainee is checked; found points into scored, which lives until the
        // end of the try block.
        for (const Assessment::Trainee &t : scored.trainees())
            for (const Assessment::Item &i : t.items)
                if (t.mmsi == parser.value(trainee) && i.id == parser.value(item))
                    found = &i;
        if (!found) {
            err() << "quillet-exercise: "
                  << Terminal::tr("%1 scores no item %2 of trainee %3")
                         .arg(args[1], parser.value(item), parser.value(trainee))
                  << "\n";
            return 1;
        }
        // The kind must match. An item the record holds as a fault takes only --result fault, and
        // a task takes only met or missed.
        if ((found->result == QLatin1String("fault")) != (r == QLatin1String("fault"))) {
            err() << "quillet-exercise: "
                  << (r == QLatin1String("fault") ? Terminal::tr("%1 is a task: met or missed")
                                                  : Terminal::tr("%1 is a fault: --result fault"))
                         .arg(parser.value(item))
                  << "\n";
            return 1;
        }
        // --by, trimmed; otherwise the USER environment variable, which is empty when unset.
        const QString giver = parser.isSet(by) ? parser.value(by).trimmed() : qEnvironmentVariable("USER");
        // Stored with the current time in milliseconds since the epoch.
        SessionRecord::addOverride(args[1], {parser.value(trainee), parser.value(item), r, given,
                                             parser.value(note).trimmed(), QDateTime::currentMSecsSinceEpoch(), giver});
    } catch (const std::exception &e) {
        err() << "quillet-exercise: " << shown(QString::fromUtf8(e.what())) << "\n";
        return 1;
    }
    return 0;
}

// report SESSION: the debrief on the terminal, and the files asked for.
int reportCommand(const CommandLine &line)
{
    // The command line as main parsed it; these are the options report reads.
    const QStringList &args = line.args;
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &html = line.html, &csv = line.csv, &scores = line.scores, &pdf = line.pdf,
                             &spurts = line.spurts, &force = line.force, &centre = line.centre,
                             &examiner = line.examiner;
    if (args.size() != 2)
        return usageError(Terminal::tr("report takes one session record"));
    try {
        // The spurts are read again for each report, never held: a
        // record of any number of them is reported in flat memory.
        Debrief debrief = Debrief::load(args[1], Debrief::Spurts::ReadAgain);
        // The HTML page's chart draws the coastlines the program ships.
        debrief.setCoastlines(Coastline::shipped(StationEnvironment().coastlineFolders()));
        // The scores only when asked for: a record of many stations takes its
        // time. An exam's debrief has them already.
        const bool wanted = parser.isSet(scores) || parser.isSet(pdf);
        // An exam's debrief has its scores already and they are used as they are. Otherwise the
        // record is scored only for --scores or --pdf. Without those, debrief.scores() is empty
        // here too, so every assessment step below is skipped.
        std::optional<Assessment> assessment =
            debrief.scores() || !wanted ? debrief.scores() : std::optional(Assessment::load(args[1]));
        // --centre and --examiner replace the exam file's names, trimmed.
        if (assessment && parser.isSet(centre))
            assessment->setCentre(parser.value(centre).trimmed());
        if (assessment && parser.isSet(examiner))
            assessment->setExaminer(parser.value(examiner).trimmed());
        // The PDF's class summary shows the exam's sea, where it had one.
        if (assessment && parser.isSet(pdf))
            assessment->setSeaChart(debrief.seaImage());
        // Without --force, each writer is told never to replace an existing file.
        const ReportFile::Overwrite overwrite =
            parser.isSet(force) ? ReportFile::Overwrite::Allowed : ReportFile::Overwrite::Never;
        // Each written only when asked for: the debrief a piece at a time,
        // as the console exports it; the scores whole.
        auto whole = [](const std::function<QByteArray()> &bytes) {
            return [bytes](QIODevice &file) {
                const QByteArray b = bytes();
                return file.write(b) == b.size();
            };
        };
        // Written in this order: HTML, CSV, scores, PDF. The first failure stops the command with
        // exit code 1, and the files written before it stay.
        const std::pair<const QCommandLineOption *, std::function<Result<>(const QString &)>> files[] = {
            {&html,
             [&](const QString &target) {
                 return ClassroomController::exportDebrief(debrief, args[1], target, ClassroomController::Report::Html,
                                                           overwrite);
             }},
            {&csv,
             [&](const QString &target) {
                 return ClassroomController::exportDebrief(debrief, args[1], target, ClassroomController::Report::Csv,
                                                           overwrite);
             }},
            {&scores,
             [&](const QString &target) {
                 // This runs only for --scores, so wanted was true and assessment holds a value
                 // here.
                 return ClassroomController::writeReport(args[1], target,
                                                         whole([&] { return assessment->csv().toUtf8(); }), overwrite);
             }},
            {&pdf, [&](const QString &target) {
                 return ClassroomController::writeReport(args[1], target, whole([&] { return assessment->pdf(); }),
                                                         overwrite);
             }}};
        // Options that were not given are skipped, so no file is written for them.
        for (const auto &[option, write] : files) {
            if (!parser.isSet(*option))
                continue;
            if (const Result<> written = write(parser.value(*option)); !written) {
                err() << "quillet-exercise: " << shown(written.text()) << "\n";
                return 1;
            }
        }
        // The spurts are saved after the other files, into the folder --spurts names, with the
        // same overwrite rule.
        if (parser.isSet(spurts)) {
            const Result<int> saved = ClassroomController::saveSpurts(args[1], parser.value(spurts), overwrite);
            if (!saved) {
                err() << "quillet-exercise: " << shown(saved.text()) << "\n";
                return 1;
            }
            out() << Terminal::tr("%Ln talk spurt(s) saved in %1", nullptr, saved.value()).arg(parser.value(spurts))
                  << "\n";
        }
        // The debrief's text comes last, after every file asked for was written.
        out() << shown(debrief.text());
    } catch (const std::exception &e) {
        err() << "quillet-exercise: " << shown(QString::fromUtf8(e.what())) << "\n";
        return 1;
    }
    return 0;
}

// The options of a session (run and partner): 0 with options filled, or
// the exit code of a usage error, said.
int sessionOptions(const CommandLine &line, RunOptions &options)
{
    // The command line as main parsed it; these are the options every session reads.
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &network = line.network, &record = line.record, &dataPort = line.dataPort,
                             &basePort = line.basePort, &immediate = line.immediate, &server = line.server,
                             &room = line.room, &user = line.user, &passwordFile = line.passwordFile,
                             &caFile = line.caFile, &classroom = line.classroom, &seed = line.seed;
    // 1 is the classroom network, 0 this PC only.
    options.network.mode = parser.isSet(network) ? 1 : 0;
    // Empty when --record is not given, which means no record.
    options.recordPath = parser.value(record);
    options.immediate = parser.isSet(immediate);
    if (parser.isSet(seed)) {
        bool number = false;
        // toULongLong rejects "-1" and "abc"; 0 is rejected as well, because 0 means "draw anew".
        options.seed = parser.value(seed).toULongLong(&number);
        if (!number || options.seed == 0)
            return usageError(Terminal::tr("--seed must be a whole number above 0"));
    }
    // port() writes straight into the settings only when the value is valid.
    if (parser.isSet(dataPort) && !port(parser.value(dataPort), &options.network.dataPort))
        return usageError(Terminal::tr("--data-port must be a port from 1 to 65535"));
    if (parser.isSet(basePort) && !port(parser.value(basePort), &options.network.basePort))
        return usageError(Terminal::tr("--base-port must be a port from 1 to 65535"));
    // The classroom server: the keys of a settings file, then the options.
    ClassroomServer &classroomServer = options.network.server;
    // The settings file's [classroom] keys come first; options given on the command line then
    // replace them key by key.
    if (parser.isSet(classroom)) {
        const IniFile ini(parser.value(classroom));
        if (ini.status() != IniFile::Present)
            return usageError(Terminal::tr("--classroom: %1 cannot be read").arg(parser.value(classroom)));
        classroomServer = ClassroomServer::load(ini);
    }
    // The server keys each option replaces. The password is handled apart, below.
    const std::pair<const QCommandLineOption *, QString *> serverOptions[] = {{&server, &classroomServer.server},
                                                                              {&room, &classroomServer.room},
                                                                              {&user, &classroomServer.user},
                                                                              {&caFile, &classroomServer.caFile}};
    for (const auto &[option, key] : serverOptions)
        if (parser.isSet(*option))
            *key = parser.value(*option);
    // Never on the command line, where every user of the PC can read it.
    if (parser.isSet(passwordFile)) {
        // Only the first line is read. Line ends are removed, so a file saved with CRLF gives the
        // same password.
        QFile f(parser.value(passwordFile));
        if (!f.open(QIODevice::ReadOnly))
            return usageError(Terminal::tr("--password-file: %1: %2").arg(f.fileName(), f.errorString()));
        classroomServer.password = QString::fromUtf8(f.readLine(4096)).remove(u'\n').remove(u'\r');
    }
    // --network and a server conflict even when the server came only from --classroom.
    if (classroomServer.inUse() && parser.isSet(network))
        return usageError(Terminal::tr("--network and a classroom server exclude each other"));
    // The server settings' own check, such as a malformed URL, is reported as a usage error.
    if (const QString problem = classroomServer.problem(); !problem.isEmpty())
        return usageError(problem);
    return 0;
}

// partner: the practice partner, a coast station that answers.
int partnerCommand(const CommandLine &line)
{
    // The command line as main parsed it; these are the options the partner reads.
    const QStringList &args = line.args;
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &mmsi = line.mmsi, &position = line.position;
    RunOptions options;
    // The session options are checked before the argument count, so an option's error is reported
    // first.
    if (const int code = sessionOptions(line, options))
        return code;
    StationEnvironment environment;
    if (args.size() != 1)
        return usageError(Terminal::tr("partner takes no file"));
    // The usage text's default MMSI, used when --mmsi is not given.
    const QString id = parser.isSet(mmsi) ? parser.value(mmsi) : QStringLiteral("002275300");
    // Exactly nine digits: "2275300" or "00227530A" are rejected.
    if (!QRegularExpression(QStringLiteral("^[0-9]{9}$")).match(id).hasMatch())
        return usageError(Terminal::tr("--mmsi must be nine digits"));
    const QString where = parser.value(position).trimmed();
    // A throwaway profile, filled only to validate the text; the trimmed text itself is what goes
    // on to partnerExercise.
    SimulatedStationProfile check;
    if (!where.isEmpty() && !ExerciseFile::readPosition(where, &check))
        return usageError(Terminal::tr("--position must be whole degrees such as \"43N 007E\""));
    return runExercise(ExerciseRunner::partnerExercise(id, where, spokenReply(environment)), options, environment,
                       true);
}

// run FILE: an exercise from its file, until its end or Ctrl+C.
int runFileCommand(const CommandLine &line)
{
    // The command line as main parsed it; these are the options run reads.
    const QStringList &args = line.args;
    const QCommandLineParser &parser = line.parser;
    const QCommandLineOption &speed = line.speed;
    RunOptions options;
    if (const int code = sessionOptions(line, options))
        return code;
    StationEnvironment environment;

    if (args.size() != 2)
        return usageError(Terminal::tr("run takes one exercise file"));
    // For example, "10" runs ten times faster. Values from 0.1 to 100 are accepted, so "0" and
    // "200" are rejected.
    if (parser.isSet(speed)) {
        bool ok = false;
        options.speed = parser.value(speed).toDouble(&ok);
        if (!ok || options.speed < 0.1 || options.speed > 100)
            return usageError(Terminal::tr("--speed must be a number from 0.1 to 100"));
    }
    // A file with problems exits 1 before any network port is opened.
    const ExerciseFile file = ExerciseFile::load(args[1]);
    if (!file.ok()) {
        err() << file.problemText() << "\n";
        return 1;
    }
    return runExercise(file.exercise(), options, environment, false);
}

} // namespace

// Picks the application type, registers every option, parses once, then hands the parsed line to
// the command named first.
int main(int argc, char *argv[])
{
    // A PDF needs fonts, which only a GUI application has: without a
    // screen, the offscreen one.
    const bool wantsPdf =
        std::any_of(argv, argv + argc, [](const char *a) { return std::strncmp(a, "--pdf", 5) == 0; });
    // The offscreen platform is set only when no platform was chosen and there is neither an X11
    // nor a Wayland display.
    if (wantsPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Held as the base type so the commands need not know which kind was built.
    std::unique_ptr<QCoreApplication> application;
    if (wantsPdf)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("quillet-exercise"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    translation::installFor(app, StationEnvironment());

    CommandLine line;
    QCommandLineParser &parser = line.parser;
    // Options may follow the command and its file. For example, "report s.db --html out.html"
    // still reads --html.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Every command's options are registered together, so an option meant for another command is
    // accepted and then ignored. An unregistered one makes parse() fail.
    parser.addOptions({line.help,   line.version,      line.mmsi,     line.position,  line.network, line.record,
                       line.speed,  line.html,         line.csv,      line.scores,    line.pdf,     line.spurts,
                       line.force,  line.dataPort,     line.basePort, line.immediate, line.server,  line.room,
                       line.user,   line.passwordFile, line.caFile,   line.classroom, line.trainee, line.item,
                       line.result, line.points,       line.note,     line.seed,      line.centre,  line.examiner,
                       line.by,     line.procedure,    line.json});
    // An unknown option, or a value missing after one that takes a value, gives exit code 2.
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    // --help prints the usage text, in the user's language, rather than Qt's generated help.
    if (parser.isSet(line.help)) {
        out() << Terminal::tr(Usage);
        return 0;
    }
    if (parser.isSet(line.version)) {
        out() << "quillet-exercise " << QUILLET_VERSION << "\n";
        return 0;
    }
    // From here every command reads its file and its checks from line.args.
    line.args = parser.positionalArguments();
    // value(0) gives an empty string when no command was given, which the last line reports.
    const QString command = line.args.value(0);

    if (command == QLatin1String("check"))
        return checkCommand(line);
    if (command == QLatin1String("override"))
        return overrideCommand(line);
    if (command == QLatin1String("report"))
        return reportCommand(line);
    if (command == QLatin1String("partner"))
        return partnerCommand(line);
    if (command == QLatin1String("run"))
        return runFileCommand(line);
    if (command == QLatin1String("transcribe"))
        return transcribeCommand(line);
    // Neither an empty command nor an unknown one runs anything; both exit with code 2.
    return usageError(command.isEmpty() ? Terminal::tr("name a command")
                                        : Terminal::tr("unknown command: %1").arg(command));
}
