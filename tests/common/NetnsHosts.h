#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <unistd.h>

// Test hosts in network namespaces of their own, joined by a bridge in one
// more: PREFIX-NAME at SUBNET.1, .2, ... Nothing touches the machine's own
// interfaces, so broadcasts stay on the bridge. Removed when it ends.
class NetnsHosts
{
public:
    // Why hosts cannot be made here; empty when they can.
    static QString unavailable()
    {
        if (::geteuid() != 0)
            return QStringLiteral("network namespaces need root");
        if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
            return QStringLiteral("iproute2 is missing");
        return QString();
    }

    NetnsHosts(const QString &prefix, const QString &subnet) : m_prefix(prefix), m_subnet(subnet) {}
    ~NetnsHosts() { down(); }

    bool up(const QStringList &names)
    {
        m_names = names;
        down(); // left over from a run that was killed
        bool ok = ip({"netns", "add", ns("br")}) && ip({"-n", ns("br"), "link", "add", "br0", "type", "bridge"})
                  && ip({"-n", ns("br"), "link", "set", "br0", "up"});
        for (qsizetype i = 0; ok && i < names.size(); ++i) {
            const QString n = names[i];
            ok = ip({"netns", "add", ns(n)})
                 && ip({"link", "add", "name", "v" + n, "netns", ns(n), "type", "veth", "peer", "name", "p" + n,
                        "netns", ns("br")})
                 && ip({"-n", ns("br"), "link", "set", "p" + n, "master", "br0", "up"})
                 && ip({"-n", ns(n), "link", "set", "lo", "up"})
                 && ip({"-n", ns(n), "addr", "add", address(n) + "/24", "dev", "v" + n})
                 && ip({"-n", ns(n), "link", "set", "v" + n, "up"})
                 // The limited broadcast needs a route; this one leads only onto the bridge.
                 && ip({"-n", ns(n), "route", "add", "default", "dev", "v" + n});
        }
        return ok;
    }

    void down()
    {
        for (const QString &n : m_names + QStringList{QStringLiteral("br")})
            ip({"netns", "del", ns(n)}, true);
    }

    QString ns(const QString &name) const { return m_prefix + u'-' + name; }
    QString address(const QString &name) const { return m_subnet + u'.' + QString::number(m_names.indexOf(name) + 1); }
    // A program run inside host name.
    QStringList exec(const QString &name, const QStringList &command) const
    {
        return QStringList{QStringLiteral("netns"), QStringLiteral("exec"), ns(name)} + command;
    }

private:
    static bool ip(const QStringList &args, bool quiet = false)
    {
        QProcess p;
        if (quiet)
            p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStringLiteral("ip"), args);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_prefix, m_subnet;
    QStringList m_names;
};
