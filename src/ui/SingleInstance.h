#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// One station per user and display. The first start holds a local socket
// named after both; a later start reaches it, asks it to bring its window
// to the front, and ends.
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
    QString socketName() const { return m_name; }

private:
    void bringForward();

    QString m_name;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
