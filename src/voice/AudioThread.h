#pragma once

#include <QObject>
#include <functional>

#include "core/classroom/VoiceRoute.h"
#include "core/config/ClassroomServer.h"

class ClassroomLink;
class MqttConnection;
class QThread;

// The thread a program's voice stages live on, and, through a classroom
// server, the one connection voice takes from it. One per program or
// session, whatever the number of engines on it: a station has one engine,
// a console's session has the instructor's and every played station's, and
// still one thread and one voice connection to the server.
//
// Thread contract: made, used and ended on its owner's thread; run() and
// the connection's work happen on the audio thread. A connection replaced
// by another server's is closed at once and deleted with the thread, so an
// engine not routed again yet never holds a dangling one.
class AudioThread : public QObject
{
    Q_OBJECT
public:
    explicit AudioThread(QObject *parent = nullptr);
    ~AudioThread() override;

    QThread *thread() const { return m_thread; }
    // Runs work on the audio thread and returns once it has run.
    void run(const std::function<void()> &work) const;

    // The link's voice route for the engines on this thread: by UDP as the
    // link says, or through its server over this thread's connection
    // (opened on first use; the same one for every engine).
    VoiceRoute route(const ClassroomLink &link);
    // Voice connections opened so far (benchmarks, tests).
    int connectionsMade() const { return m_made; }

signals:
    // The voice connection to the classroom server came up, or went down
    // (reason names the server and says why).
    void connected();
    void disconnected(const QString &reason);

private:
    QThread *m_thread;
    QObject *m_anchor; // lives on the audio thread: run() goes through it
    MqttConnection *m_connection = nullptr;
    ClassroomServer m_server; // the connection's
    QList<MqttConnection *> m_retired;
    int m_made = 0;
};
