/*
 * Runs a pulseaudio whose HOME and XDG_RUNTIME_DIR are a temporary folder, configured only by a
 * default.pa written there: an anonymous unix socket, the null sink speaker, the mic source and
 * suspend-on-idle. start() returns once the socket file appears; address() and runtimeDir() give
 * clients what they need to reach it, and waitForRecording() queries it with pactl through that
 * address. stop(), also run by the destructor, terminates the server and kills it if it lingers.
 */
#pragma once

#include "DiesWithParent.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// A PulseAudio server of the caller's own, as a trainee's PC has one: a
// loudspeaker (the null sink "speaker", whose monitor can be recorded), a
// microphone "mic" (a pipe source the caller writes 16000 Hz mono into, at
// fifo(), or a sine tone), and the desktop's habit of suspending idle devices.
class PrivateSoundServer
{
public:
    enum class Microphone { Pipe, Tone };

    ~PrivateSoundServer() { stop(); }

    // True only when pulseaudio runs and exits with 0.
    static bool available()
    {
        return QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--version")}) == 0;
    }

    bool start(Microphone microphone)
    {
        const QString dir = m_dir.path();
        const QString mic = microphone == Microphone::Pipe
                                ? QStringLiteral("load-module module-pipe-source source_name=mic file=%1 format=s16le "
                                                 "rate=16000 channels=1\n")
                                      .arg(fifo())
                                : QStringLiteral("load-module module-sine-source source_name=mic frequency=1000\n");
        QFile script(m_dir.filePath(QStringLiteral("default.pa")));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        // The default sink and source let a client that names no device play to speaker and record
        // from mic.
        script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1/native\n"
                                    "load-module module-null-sink sink_name=speaker\n%2"
                                    "load-module module-suspend-on-idle\n"
                                    "set-default-sink speaker\nset-default-source mic\n")
                         .arg(dir, mic)
                         .toUtf8());
        script.close();
        // Pointing HOME and XDG_RUNTIME_DIR at the folder keeps this server's files apart from any
        // other sound server; PULSE_SERVER is dropped from what the child inherits.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        dies_with_parent(m_process);
        // -n skips the default script so only ours loads; --exit-idle-time=-1 keeps it alive with
        // no clients; --daemonize=no keeps it the process QProcess tracks.
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(),
                         QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--log-target=file:") + m_dir.filePath(QStringLiteral("log"))});
        if (!m_process.waitForStarted(3000))
            return false;
        // Polls up to 50 × 100 ms, about 5 s, for the socket file.
        for (int i = 0; i < 50; ++i) {
            if (QFile::exists(m_dir.filePath(QStringLiteral("native"))))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            // Escalates to kill if SIGTERM has not ended it within 3 s.
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }

    // Until someone records source (at most 5 s).
    bool waitForRecording(const QString &source) const
    {
        // A pactl that fails prints nothing, so that round finds no line and the loop moves on.
        for (int i = 0; i < 50; ++i) {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + address(), QStringLiteral("list"),
                                                  QStringLiteral("short"), QStringLiteral("sources")});
            pactl.waitForFinished(3000);
            // pactl's columns: index, name, driver, sample format, state
            for (const QByteArray &line : pactl.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                // value() gives an empty array for a short or blank line, so such lines never
                // match.
                if (fields.value(1) == source.toUtf8() && fields.value(4) == "RUNNING")
                    return true;
            }
            QThread::msleep(100);
        }
        return false;
    }

    // For PULSE_SERVER, or pacat's --server.
    QString address() const { return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native")); }
    QString fifo() const { return m_dir.filePath(QStringLiteral("mic")); }
    QString runtimeDir() const { return m_dir.path(); }

private:
    // Destroyed after m_process, so the folder outlives the server object.
    QTemporaryDir m_dir;
    QProcess m_process;
};
