// A class as it meets the product: N trainees' stations, each the real
// station window (headless) on a PC of its own (a network namespace on one
// bridge) with a sound server of its own, and the instructor's session
// recording them all (quillet-exercise run --record) on one more PC; over
// the LAN (network mode) and through a classroom server (Mosquitto on the
// instructor's PC). For N = 10, 20 and 30 it measures:
//   - a distress alert from one station: from the Transmit press to the row
//     in each other station's log (the stations say when, on the monotonic
//     clock), and how many never logged it;
//   - one talker on channel 16, every other station listening; then two
//     talkers on channels 16 and 72, the listeners split between them:
//     mouth to ear at every listener (clicks into the talker's microphone
//     pipe, each listener's loudspeaker recorded), and clicks lost;
//   - the CPU of each station idle, listening and talking, its resident
//     memory, the session's CPU while it records, the broker's, and the
//     time from starting the class to every station ready.
// Needs root (network namespaces), pulseaudio, pacat and mosquitto.
//   bench_classroom [N ...]        (default 10 20 30)
//   QUILLET_BENCH_NET=lan|broker   one of the two only
#include "LineProgram.h"
#include "MonotonicClock.h"
#include "MouthToEar.h"
#include "NetnsHosts.h"
#include "PcmTap.h"
#include "Percentile.h"
#include "PrivateSoundServer.h"
#include "ProcessStat.h"
#include "RunFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int Channel16 = 16, Channel72 = 40; // rows of the channel table

struct Figures
{
    int n = 0;
    bool broker = false;
    double upSeconds = 0;
    std::vector<double> alert; // ms, one per station and alert
    int alertLost = 0, alertsSent = 0;
    PathFigures one, two;
    double idleCpu = 0, listenCpu = 0, talkCpu = 0, rssMb = 0, rssWorstMb = 0;
    double consoleCpu = 0, brokerCpu = 0;
    QString recorded; // what the session's record holds at the end
};

class Classroom
{
public:
    Classroom(int n, bool broker) : m_n(n), m_broker(broker), m_hosts(QStringLiteral("qcl"), QStringLiteral("10.241.0"))
    {}
    ~Classroom()
    {
        for (auto &s : m_stations)
            s->quit();
        m_session.quit();
        m_ears.clear();
        m_micTaps.clear();
        m_mouths.clear();
        if (m_brokerProcess.state() != QProcess::NotRunning) {
            m_brokerProcess.kill();
            m_brokerProcess.waitForFinished(3000);
        }
        m_sound.clear();
    }

    bool start(Figures &f, QString *why)
    {
        auto fail = [why](const QString &what) {
            *why = what;
            return false;
        };
        QStringList names;
        for (int i = 0; i < m_n; ++i)
            names << QStringLiteral("h%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!m_hosts.up(names + QStringList{QStringLiteral("s")}))
            return fail(QStringLiteral("the network namespaces could not be made"));
        for (int i = 0; i < m_n; ++i) {
            // Stations 0 and 1 talk: their microphones are pipes of clicks.
            auto sound = std::make_unique<PrivateSoundServer>();
            if (!sound->start(i < 2 ? PrivateSoundServer::Microphone::Pipe : PrivateSoundServer::Microphone::Tone))
                return fail(QStringLiteral("a sound server did not start"));
            m_sound.push_back(std::move(sound));
        }
        for (int i = 0; i < 2; ++i) {
            // A live microphone, as the rig of two keeps it (see TwoStationRig).
            auto tap = std::make_unique<PcmTap>();
            if (!tap->start(m_sound[i]->address(), QStringLiteral("mic"))
                || !m_sound[i]->waitForRecording(QStringLiteral("mic")))
                return fail(QStringLiteral("a microphone tap did not start"));
            m_micTaps.push_back(std::move(tap));
            m_mouths.push_back(std::make_unique<ClickMicrophone>(m_sound[i]->fifo()));
        }
        for (int i = 1; i < m_n; ++i) {
            auto ear = std::make_unique<PcmTap>();
            if (!ear->start(m_sound[i]->address(), QStringLiteral("speaker.monitor")))
                return fail(QStringLiteral("a loudspeaker tap did not start"));
            m_ears.push_back(std::move(ear));
        }
        QStringList server;
        if (m_broker) {
            QFile conf(m_dir.filePath(QStringLiteral("mosquitto.conf")));
            if (!conf.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("no broker configuration"));
            conf.write("user root\npersistence false\nlog_dest none\nallow_anonymous true\nset_tcp_nodelay true\n"
                       "max_queued_messages 10000\nlistener 1883 "
                       + m_hosts.address("s").toUtf8() + "\n");
            conf.close();
            dies_with_parent(m_brokerProcess);
            m_brokerProcess.start(QStringLiteral("ip"), m_hosts.exec("s", {"mosquitto", "-c", conf.fileName()}));
            if (!m_brokerProcess.waitForStarted(3000))
                return fail(QStringLiteral("mosquitto did not start"));
            run_for(300);
            server = {"--server", "mqtt://" + m_hosts.address("s") + ":1883", "--room", "class"};
        }
        // The instructor's session: a coast station that answers nothing,
        // recording every call and every channel's voice.
        const QString exercise = m_dir.filePath(QStringLiteral("class.toml"));
        QFile toml(exercise);
        if (!toml.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("no exercise file"));
        toml.write("[exercise]\ntitle = \"A class\"\nduration = \"60m\"\n\n[[station]]\nname = \"Quillet Radio\"\n"
                   "mmsi = \"002275300\"\nposition = \"43N 007E\"\nanswers = []\n");
        toml.close();
        const QStringList session = QStringList{QStringLiteral(QUILLET_EXERCISE_PROGRAM), "run", exercise, "--record",
                                                m_dir.filePath(QStringLiteral("class.quillet"))}
                                    + (m_broker ? server : QStringList{QStringLiteral("--network")});
        if (!m_session.start(m_hosts.exec("s", QStringList{"sh", "-c", "echo ready; exec \"$@\"", "sh"} + session),
                             QProcessEnvironment::systemEnvironment()))
            return fail(QStringLiteral("the session did not start"));

        QElapsedTimer up;
        up.start();
        for (int i = 0; i < m_n; ++i) {
            const QString mmsi = QStringLiteral("2741%1").arg(11000 + i, 5, 10, QLatin1Char('0'));
            const QString folder = m_dir.filePath(names[i]);
            QDir().mkpath(folder + "/example");
            QFile::copy(QStringLiteral(QUILLET_SOURCE_DIR "/resources/channels.ini"), folder + "/channels.ini");
            QFile ini(folder + "/quillet.ini");
            if (!ini.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("no settings file"));
            ini.write("[radio]\nmmsi=" + mmsi.toUtf8() + "\nmode=1\n"
                      + (m_broker ? "[classroom]\nserver=" + server[1].toUtf8() + "\nroom=class\n" : QByteArray()));
            ini.close();
            QStringList probe{QStringLiteral(QUILLET_STATION_PROBE),
                              folder,
                              "--ready",
                              "/dev/stdout",
                              "--timeout-ms",
                              "86400000",
                              "--trace-log",
                              "channel:16"};
            if (m_broker)
                probe << "online";
            probe << "commands";
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PULSE_SERVER"), m_sound[i]->address());
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_sound[i]->runtimeDir());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            auto station = std::make_unique<LineProgram>();
            if (!station->launch(m_hosts.exec(names[i], probe), env))
                return fail(QStringLiteral("a station did not start"));
            m_stations.push_back(std::move(station));
        }
        for (int i = 0; i < m_n; ++i)
            if (!m_stations[i]->waitReady(60000))
                return fail(QStringLiteral("station %1 was not ready: %2")
                                .arg(i)
                                .arg(QString::fromLocal8Bit(m_stations[i]->errors())));
        f.upSeconds = up.elapsed() / 1000.0;
        return true;
    }

    // Each station idle for 10 s: its CPU share, and its resident memory.
    void idle(Figures &f)
    {
        run_for(3000);
        std::vector<double> before;
        for (auto &s : m_stations)
            before.push_back(s->cpuSeconds());
        run_for(10000);
        for (int i = 0; i < m_n; ++i) {
            f.idleCpu += (m_stations[i]->cpuSeconds() - before[i]) / 10 * 100 / m_n;
            const double rss = m_stations[i]->residentMb();
            f.rssMb += rss / m_n;
            f.rssWorstMb = std::max(f.rssWorstMb, rss);
        }
    }

    // Distress alerts from several stations in turn, each logged (or not)
    // by every other.
    void alerts(Figures &f, int count)
    {
        for (auto &s : m_stations)
            s->lines(); // what came before
        for (int a = 0; a < count; ++a) {
            const int from = (a * 7) % m_n;
            m_stations[from]->tell("distress " + QByteArray::number(a % 10));
            qint64 sent = 0;
            QElapsedTimer waited;
            waited.start();
            std::vector<qint64> logged(size_t(m_n), 0);
            while (waited.elapsed() < 4000) {
                run_for(50);
                for (int i = 0; i < m_n; ++i)
                    for (const QByteArray &line : m_stations[i]->lines()) {
                        if (i == from && line.startsWith("sent "))
                            sent = line.mid(5).toLongLong();
                        else if (i != from && line.startsWith("logged ") && !logged[size_t(i)])
                            logged[size_t(i)] = line.mid(7).toLongLong();
                    }
            }
            if (!sent) {
                std::printf("  alert %d: station %d did not send it\n", a, from);
                continue;
            }
            ++f.alertsSent;
            for (int i = 0; i < m_n; ++i) {
                if (i == from)
                    continue;
                if (logged[size_t(i)])
                    f.alert.push_back((logged[size_t(i)] - sent) / 1e6);
                else
                    ++f.alertLost;
            }
            run_for(1000);
        }
    }

    // Talkers (0, and 1 with two) talk four times, as the two-station bench
    // does: press, speak 0.3 s later, a click every 0.5 s, release after 4 s.
    void talk(Figures &f, int talkers)
    {
        // With two talkers, station 1 and every other listener go to 72.
        std::vector<int> channelOf(size_t(m_n), 0);
        for (int i = 1; i < m_n; ++i) {
            channelOf[size_t(i)] = talkers == 2 && i % 2 == 1 ? 1 : 0;
            m_stations[i]->ask("channel " + QByteArray::number(channelOf[size_t(i)] ? Channel72 : Channel16), "tuned");
        }
        run_for(1000);
        for (auto &m : m_mouths)
            m->clear();
        for (auto &e : m_ears)
            e->clear();
        // CPU seconds used while push-to-talk is held: each station, the session.
        std::vector<double> used(size_t(m_n), 0);
        double talked = 0, console = 0, broker = 0;
        const qint64 session = sessionPid();
        for (int t = 0; t < 4; ++t) {
            std::vector<double> before;
            for (auto &s : m_stations)
                before.push_back(s->cpuSeconds());
            const double consoleBefore = process_cpu_seconds(session);
            const double brokerBefore = m_broker ? process_cpu_seconds(m_brokerProcess.processId()) : 0;
            QElapsedTimer pressed;
            pressed.start();
            for (int k = 0; k < talkers; ++k)
                if (!m_stations[k]->ask("ptt-down", "talking"))
                    std::printf("  push-to-talk was not taken\n");
            for (int c = 0; c < 8; ++c) {
                run_for(c == 0 ? 300 : 500);
                for (int k = 0; k < talkers; ++k)
                    m_mouths[size_t(k)]->click(c == 0, 1);
            }
            run_for(200);
            for (int k = 0; k < talkers; ++k)
                m_stations[k]->ask("ptt-up", "stopped");
            talked += pressed.elapsed() / 1000.0;
            for (int i = 0; i < m_n; ++i)
                used[size_t(i)] += m_stations[i]->cpuSeconds() - before[size_t(i)];
            console += process_cpu_seconds(session) - consoleBefore;
            if (m_broker)
                broker += process_cpu_seconds(m_brokerProcess.processId()) - brokerBefore;
            run_for(2000);
        }
        run_for(400);
        PathFigures &figures = talkers == 1 ? f.one : f.two;
        for (int i = 1; i < m_n; ++i) {
            const int talker = channelOf[size_t(i)];
            if (talkers == 2 && i == 1)
                continue; // the second talker
            score(m_mouths[size_t(talker)]->clicks(), m_ears[size_t(i - 1)]->onsets, {}, figures);
        }
        if (talkers == 1) {
            f.talkCpu = used[0] / talked * 100;
            for (int i = 1; i < m_n; ++i)
                f.listenCpu += used[size_t(i)] / talked * 100 / (m_n - 1);
            f.consoleCpu = console / talked * 100;
            f.brokerCpu = broker / talked * 100;
        }
    }

    // What the session recorded: its calls and talk spurts.
    void finish(Figures &f)
    {
        m_session.quit(); // the record closed
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {m_dir.filePath(QStringLiteral("class.quillet")),
                                                 QStringLiteral("select (select count(*) from calls) || ' calls, ' || "
                                                                "(select count(*) from spurts) || ' talk spurts'")});
        f.recorded = sqlite.waitForFinished(5000) ? QString::fromUtf8(sqlite.readAllStandardOutput().trimmed())
                                                  : QStringLiteral("(sqlite3 is missing)");
    }

private:
    // The session program (the shell before it execs into it).
    qint64 sessionPid() const
    {
        QProcess pgrep;
        pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-n"), QStringLiteral("quillet-exercis")});
        pgrep.waitForFinished(3000);
        return pgrep.readAllStandardOutput().trimmed().toLongLong();
    }

    int m_n;
    bool m_broker;
    NetnsHosts m_hosts;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<PrivateSoundServer>> m_sound;
    std::vector<std::unique_ptr<PcmTap>> m_micTaps, m_ears;
    std::vector<std::unique_ptr<ClickMicrophone>> m_mouths;
    std::vector<std::unique_ptr<LineProgram>> m_stations;
    LineProgram m_session;
    QProcess m_brokerProcess;
};

void measure(int n, bool broker)
{
    Figures f;
    f.n = n;
    f.broker = broker;
    Classroom room(n, broker);
    QString why;
    if (!room.start(f, &why)) {
        std::printf("classroom n=%d net=%s: not measured (%s)\n", n, broker ? "broker" : "lan", qPrintable(why));
        return;
    }
    room.idle(f);
    room.alerts(f, 5);
    room.talk(f, 1);
    room.talk(f, 2);
    room.finish(f);
    std::printf("  n=%d %s: class up in %.1f s; alert p50 %.0f ms, p99 %.0f ms, worst %.0f ms, lost %d of %d "
                "(%d alerts); one talker: p50 %.0f ms, p99 %.0f ms, worst %.0f ms, lost %zu/%zu; two talkers: p50 "
                "%.0f ms, p99 %.0f ms, lost %zu/%zu; station CPU idle %.2f%%, listening %.2f%%, talking %.2f%%; "
                "resident %.0f MB (worst %.0f MB); session %.1f%%, broker %s%% while one talks; recorded %s\n",
                n, broker ? "through the broker" : "LAN", f.upSeconds, percentile(f.alert, 0.5),
                percentile(f.alert, 0.99), percentile(f.alert, 1), f.alertLost, int(f.alert.size()) + f.alertLost,
                f.alertsSent, percentile(f.one.all, 0.5), percentile(f.one.all, 0.99), percentile(f.one.all, 1),
                f.one.sent - f.one.found, f.one.sent, percentile(f.two.all, 0.5), percentile(f.two.all, 0.99),
                f.two.sent - f.two.found, f.two.sent, f.idleCpu, f.listenCpu, f.talkCpu, f.rssMb, f.rssWorstMb,
                f.consoleCpu, broker ? qPrintable(QString::number(f.brokerCpu, 'f', 1)) : "-", qPrintable(f.recorded));
    std::vector<double> voice = f.one.all;
    voice.insert(voice.end(), f.two.all.begin(), f.two.all.end());
    const size_t voiceLost = f.one.sent - f.one.found + f.two.sent - f.two.found;
    std::printf("classroom n=%d net=%s alert_p99_ms=%.0f alert_lost=%d voice_p50_ms=%.0f voice_p99_ms=%.0f "
                "voice_lost=%zu station_idle_cpu=%.2f station_listen_cpu=%.2f station_rss_mb=%.0f console_cpu=%.1f "
                "broker_cpu=%s\n",
                n, broker ? "broker" : "lan", percentile(f.alert, 0.99), f.alertLost, percentile(voice, 0.5),
                percentile(voice, 0.99), voiceLost, f.idleCpu, f.listenCpu, f.rssMb, f.consoleCpu,
                broker ? qPrintable(QString::number(f.brokerCpu, 'f', 1)) : "-");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString why = NetnsHosts::unavailable();
    for (const char *tool : {"pulseaudio", "pacat"})
        if (why.isEmpty() && QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            why = QStringLiteral("%1 is missing").arg(QLatin1String(tool));
    if (!why.isEmpty()) {
        std::printf("classroom: not measured (%s)\n", qPrintable(why));
        return 0;
    }
    QList<int> sizes;
    for (const QString &a : app.arguments().mid(1))
        sizes << a.toInt();
    if (sizes.isEmpty())
        sizes = {10, 20, 30};
    const QString net = qEnvironmentVariable("QUILLET_BENCH_NET");
    const bool haveBroker = !QStandardPaths::findExecutable(QStringLiteral("mosquitto")).isEmpty();
    std::printf("a class of N stations (the station window, headless, a network namespace and a sound server "
                "each) with the session recording it\n");
    for (int n : sizes) {
        if (net != QLatin1String("broker"))
            measure(n, false);
        if (net != QLatin1String("lan") && haveBroker)
            measure(n, true);
    }
    return 0;
}
