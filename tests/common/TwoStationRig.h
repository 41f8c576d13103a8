#pragma once

#include "ClickMicrophone.h"
#include "DiesWithParent.h"
#include "LineProgram.h"
#include "NetnsHosts.h"
#include "PcmTap.h"
#include "PrivateSoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

// Two trainees' PCs on one LAN: stations A and B, each a station program
// in a network namespace of its own with a sound server of its own. A's
// microphone is a pipe the rig writes clicks into (mouth()), dated as they
// go in; the rig records B's loudspeaker (ear()) on the same monotonic
// clock. Optionally a classroom server (Mosquitto) on a third host carries
// the voice. Everything it starts ends with it.
class TwoStationRig
{
public:
    using Program = LineProgram;

    // Why the rig cannot run here; empty when it can.
    static QString unavailable()
    {
        const QString hosts = NetnsHosts::unavailable();
        if (!hosts.isEmpty())
            return hosts;
        for (const char *tool : {"pulseaudio", "pacat"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QStringLiteral("%1 is missing").arg(QLatin1String(tool));
        return QString();
    }

    TwoStationRig(const QString &prefix, const QString &subnet) : m_hosts(prefix, subnet) {}
    ~TwoStationRig()
    {
        stopFloor();
        m_session.quit();
        m_a.quit();
        m_b.quit();
        m_ear.stop();
        m_mic.stop();
        m_mouth.reset();
        m_broker.kill();
        m_broker.waitForFinished(3000);
        m_soundA.stop();
        m_soundB.stop();
    }

    // Hosts, sound servers, the taps and both stations on channel 72; with a
    // broker, their voice goes through it. With window, the stations are
    // that program (station_probe: the station's real window, headless) in
    // network mode, tuned to the channel as a trainee tunes it.
    bool start(const QString &voiceStation, bool viaBroker, QString *why, const QString &window = QString())
    {
        m_program = voiceStation;
        m_window = window;
        auto fail = [why](const QString &what) {
            *why = what;
            return false;
        };
        if (!m_hosts.up({"a", "b", "s"}))
            return fail(QStringLiteral("the network namespaces could not be made"));
        if (!m_soundA.start(PrivateSoundServer::Microphone::Pipe)
            || !m_soundB.start(PrivateSoundServer::Microphone::Tone))
            return fail(QStringLiteral("a sound server did not start"));
        if (!m_mic.start(m_soundA.address(), QStringLiteral("mic"))
            || !m_ear.start(m_soundB.address(), QStringLiteral("speaker.monitor")))
            return fail(QStringLiteral("pacat did not start"));
        // The pipe source reads its pipe only while someone records, and A
        // records only while it talks: the rig records it all the time, as a
        // real microphone is always live, or the pipe would hold a backlog
        // that delays every click. (What this recording hears comes late, by
        // pacat's own buffering of a pipe source: it is no measure.)
        if (!m_soundA.waitForRecording(QStringLiteral("mic")))
            return fail(QStringLiteral("the microphone tap did not start"));
        m_mouth = std::make_unique<ClickMicrophone>(m_soundA.fifo());
        QStringList server;
        if (viaBroker) {
            QFile conf(m_dir.filePath(QStringLiteral("mosquitto.conf")));
            if (!conf.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("no broker configuration"));
            conf.write("user root\npersistence false\nlog_dest none\nallow_anonymous true\nset_tcp_nodelay true\n"
                       "listener 1883 "
                       + m_hosts.address("s").toUtf8() + "\n");
            conf.close();
            dies_with_parent(m_broker);
            m_broker.start(QStringLiteral("ip"), m_hosts.exec("s", {"mosquitto", "-c", conf.fileName()}));
            if (!m_broker.waitForStarted(3000))
                return fail(QStringLiteral("mosquitto did not start"));
            server = {"--server", "mqtt://" + m_hosts.address("s") + ":1883", "--room", "rig"};
        }
        auto command = [&](const QString &name, const QString &mmsi) {
            if (m_window.isEmpty())
                return QStringList{m_program, "station", "--rx", "17040", "--tx", "17040", "--talker", mmsi} + server;
            const QString folder = m_dir.filePath(name);
            QDir().mkpath(folder + "/example");
            QFile::copy(QStringLiteral(QUILLET_SOURCE_DIR "/resources/channels.ini"), folder + "/channels.ini");
            QFile ini(folder + "/quillet.ini");
            if (ini.open(QIODevice::WriteOnly))
                ini.write("[radio]\nmmsi=" + mmsi.toUtf8() + "\nmode=1\n"
                          + (viaBroker ? "[classroom]\nserver=" + server[1].toUtf8() + "\nroom=rig\n" : QByteArray()));
            const QStringList probe{m_window,       folder,     "--ready",    "/dev/stdout",
                                    "--timeout-ms", "86400000", "channel:40", "commands"};
            // QUILLET_RIG_A11Y: each window on a display of its own with an
            // accessibility bus, its bridge on, as a screen reader's user runs it.
            if (!qEnvironmentVariableIsSet("QUILLET_RIG_A11Y"))
                return probe;
            return QStringList{"xvfb-run",
                               "-a",
                               "-s",
                               "-screen 0 1280x1024x24",
                               "dbus-run-session",
                               "--",
                               "sh",
                               "-c",
                               "/usr/libexec/at-spi-bus-launcher --launch-immediately & exec \"$@\"",
                               "sh"}
                   + probe;
        };
        for (int attempt = 0; attempt < 20; ++attempt) { // the broker may take a moment to listen
            if (m_a.start(m_hosts.exec("a", command("a", "274111001")), environment(m_soundA))
                && m_b.start(m_hosts.exec("b", command("b", "211000002")), environment(m_soundB)))
                return true;
            m_a.quit();
            m_b.quit();
            if (!viaBroker)
                break;
        }
        return fail(QStringLiteral("the stations did not start: ")
                    + QString::fromLocal8Bit(m_a.errors() + m_b.errors()));
    }

    // An exercise's session on the third host, on the classroom network:
    // it publishes its sea to both stations (quillet-exercise run FILE).
    bool startSession(const QString &exerciseProgram, const QString &exerciseFile)
    {
        return m_session.start(m_hosts.exec("s", {"sh", "-c", "echo ready; exec \"$0\" run \"$1\" --network",
                                                  exerciseProgram, exerciseFile}),
                               QProcessEnvironment::systemEnvironment());
    }
    QString folder() const { return m_dir.path(); }

    bool talk() { return m_a.ask(m_window.isEmpty() ? "talk" : "ptt-down", "talking"); }
    // Both stations (the real window's) select channel row, as two trainees
    // switch to the working channel they agreed.
    bool tune(int row)
    {
        const QByteArray command = "channel " + QByteArray::number(row);
        return !m_window.isEmpty() && m_a.ask(command, "tuned") && m_b.ask(command, "tuned");
    }
    bool release() { return m_a.ask(m_window.isEmpty() ? "stop" : "ptt-up", "stopped"); }

    // The machine's floor on the same hosts and sound servers: raw PCM from
    // A's microphone over UDP to B's loudspeaker, no codec.
    bool startFloor()
    {
        return m_floorPlay.start(m_hosts.exec("b", {m_program, "floor-play", "17500"}), environment(m_soundB))
               && m_floorSend.start(m_hosts.exec("a", {m_program, "floor-send", m_hosts.address("b"), "17500"}),
                                    environment(m_soundA));
    }
    void stopFloor()
    {
        m_floorSend.quit();
        m_floorPlay.quit();
    }

    ClickMicrophone &mouth() { return *m_mouth; }
    PcmTap &ear() { return m_ear; }
    QByteArray stationErrors() { return m_a.errors() + m_b.errors(); }
    // 0: A, the talker; 1: B, the listener.
    double stationCpu(int station) const { return (station == 0 ? m_a : m_b).cpuSeconds(); }

private:
    QProcessEnvironment environment(const PrivateSoundServer &sound) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), sound.address());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), sound.runtimeDir());
        if (qEnvironmentVariableIsSet("QUILLET_RIG_A11Y")) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        if (qEnvironmentVariableIsSet("QUILLET_RIG_TRACE"))
            env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillet.voice.debug=true"));
        return env;
    }

    NetnsHosts m_hosts;
    QTemporaryDir m_dir;
    QString m_program, m_window;
    PrivateSoundServer m_soundA, m_soundB;
    std::unique_ptr<ClickMicrophone> m_mouth;
    PcmTap m_mic, m_ear;
    QProcess m_broker;
    Program m_session, m_a, m_b, m_floorSend, m_floorPlay;
};
