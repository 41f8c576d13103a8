#pragma once

#include "DiesWithParent.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

// A Mosquitto broker of the test's own on 127.0.0.1: a password file with
// the users given, and with tls a listener whose certificate a throwaway
// CA made by openssl signs (ca() is that CA's certificate); with expired,
// a certificate that expired a day before it was made.
class PrivateBroker
{
public:
    // Why a test that needs a broker is skipped.
    static constexpr const char *Missing =
        "mosquitto, mosquitto_passwd or openssl is missing (scripts/setup-deps --tests)";

    // Checks only that the three programs are found on PATH, not that they run.
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("mosquitto")).isEmpty()
               && !QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd")).isEmpty()
               && !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
    }

    ~PrivateBroker() { stop(); }

    QString ca() const { return m_dir.filePath(QStringLiteral("ca.crt")); }
    // Mosquitto's access list for the next start; none lets every user do all.
    void setAccessList(const QByteArray &acl) { m_acl = acl; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // users: "name:password" each.
    bool start(quint16 port, const QStringList &users, bool tls = false, bool expired = false)
    {
        m_port = port;
        const QString passwords = m_dir.filePath(QStringLiteral("passwords"));
        bool first = true;
        for (const QString &u : users) {
            QStringList args{QStringLiteral("-b")};
            // Only the first user passes -c, which creates the file anew; later users are added to
            // it.
            if (first)
                args << QStringLiteral("-c");
            // section splits at the first colon only, so "ann:pa:ss" gives the name "ann" and the
            // password "pa:ss".
            args << passwords << u.section(u':', 0, 0) << u.section(u':', 1);
            if (QProcess::execute(QStringLiteral("mosquitto_passwd"), args) != 0)
                return false;
            first = false;
        }
        // With per_listener_settings false, the password file and access list apply to every
        // listener; allow_anonymous false makes each client log in.
        QByteArray conf = "per_listener_settings false\nallow_anonymous false\npassword_file "
                          + passwords.toUtf8()
                          // Run by root, it would become the mosquitto user, who cannot read this folder.
                          + (::geteuid() == 0 ? "\nuser root" : "")
                          + "\npersistence false\nlog_dest none\nmax_queued_messages 10000\nlistener "
                          + QByteArray::number(port) + " 127.0.0.1\n";
        if (!m_acl.isEmpty()) {
            QFile acl(m_dir.filePath(QStringLiteral("acl")));
            if (!acl.open(QIODevice::WriteOnly) || acl.write(m_acl) != m_acl.size())
                return false;
            conf = "acl_file " + acl.fileName().toUtf8() + '\n' + conf;
        }
        if (tls) {
            if (!makeCertificates(expired))
                return false;
            // These lines follow the listener line, so they apply to that listener and make it
            // speak TLS only.
            conf += "cafile " + ca().toUtf8() + "\ncertfile " + m_dir.filePath("server.crt").toUtf8() + "\nkeyfile "
                    + m_dir.filePath("server.key").toUtf8() + "\n";
        }
        QFile f(m_dir.filePath(QStringLiteral("mosquitto.conf")));
        if (!f.open(QIODevice::WriteOnly) || f.write(conf) != conf.size())
            return false;
        f.close();
        dies_with_parent(m_process);
        m_process.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), f.fileName()});
        if (!m_process.waitForStarted(3000))
            return false;
        // Up to 50 rounds of a 100 ms connect plus a 50 ms pause, about 7.5 s in all; this proves
        // only that the port listens, not that TLS or a login works.
        for (int i = 0; i < 50; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (probe.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            // Sends SIGTERM and waits up to 3 s; no kill follows.
            m_process.terminate();
            m_process.waitForFinished(3000);
        }
    }

private:
    bool makeCertificates(bool expired)
    {
        auto ssl = [this](const QStringList &args) {
            QProcess p;
            // The relative file names in the openssl arguments resolve in the temporary folder.
            p.setWorkingDirectory(m_dir.path());
            p.start(QStringLiteral("openssl"), args);
            return p.waitForFinished(20000) && p.exitCode() == 0;
        };
        QFile ext(m_dir.filePath(QStringLiteral("san.ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        ext.close();
        return ssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Quillet test CA",
                    "-keyout", "ca.key", "-out", "ca.crt"})
               && ssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", "server.key",
                       "-out", "server.csr"})
               && ssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                       "-days", expired ? "-1" : "2", "-extfile", "san.ext", "-out", "server.crt"});
    }

    // Declared first, so it is destroyed last, after the broker process object.
    QTemporaryDir m_dir;
    QByteArray m_acl;
    QProcess m_process;
    quint16 m_port = 0;
};
