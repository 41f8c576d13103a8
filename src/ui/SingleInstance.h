#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// One station per user and display. The first start holds a local socket
// named after the display in a folder only the user can enter (the runtime
// folder, or a private one made in the temporary folder); a later start
// reaches it, makes sure it runs as the same user, asks it to bring its
// window to the front, and ends. Another account can plant nothing there.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key tells programs apart ("quillet").
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);

    // True when another instance answered (and was asked to come forward);
    // otherwise this one now holds the name.
    bool anotherIsRunning();
    // The window brought to the front when a later start asks.
    void setWindow(QWidget *window) { m_window = window; }
    // The socket's path; empty when no private folder could be had.
    QString socketName() const { return m_name; }
    // Where the socket goes: $XDG_RUNTIME_DIR when it is the user's alone,
    // else <temp>/quillet-<uid> (made 0700); empty when neither is private.
    static QString privateFolder();

private:
    void bringForward();

    QString m_name;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
