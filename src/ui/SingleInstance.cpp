#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QWidget>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int AnswerMs = 2000;

// A folder only this user can enter or write: what is in it is the user's.
bool is_private_folder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && (st.st_mode & 077) == 0;
}

// Whether the other end of a local socket runs as this user.
bool peer_is_this_user(qintptr descriptor)
{
    struct ucred peer
    {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
} // namespace

QString SingleInstance::privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && is_private_folder(runtime))
        return QFile::decodeName(runtime);
    // Without a runtime folder of the user's own: one made in the temporary
    // folder, trusted only while it is still the user's alone (another
    // account may have made it first).
    const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/quillet-" + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    return is_private_folder(own) ? QFile::decodeName(own) : QString();
}

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    // The display a window goes to: X11's, Wayland's, or none (offscreen).
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString folder = privateFolder();
    if (!folder.isEmpty())
        m_name = QStringLiteral("%1/%2-%3").arg(folder, key, display);
}

bool SingleInstance::anotherIsRunning()
{
    if (m_name.isEmpty())
        return false; // no private place for the socket: every start runs
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(AnswerMs) && peer_is_this_user(probe.socketDescriptor())) {
        probe.write("forward\n");
        probe.waitForBytesWritten(AnswerMs);
        probe.disconnectFromServer();
        return true;
    }
    probe.abort();
    // Nobody of this user's answers: a socket file left by a crash is taken over.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return false; // not held, but not worth refusing a start for
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (peer_is_this_user(s->socketDescriptor()))
                bringForward();
            else
                s->abort();
        }
    });
    return false;
}

void SingleInstance::bringForward()
{
    if (!m_window)
        return;
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
