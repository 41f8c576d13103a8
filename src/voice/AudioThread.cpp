/*
 * Owns a QThread and an anchor object moved onto it; run() sends work through the anchor and
 * blocks until it is done. route() returns UDP routes directly. For server routes it keeps one
 * MqttConnection made on the audio thread, replacing it only when the server settings differ.
 */
#include "AudioThread.h"

#include "VoiceLogging.h"
#include "core/classroom/ClassroomLink.h"
#include "core/net/MqttConnection.h"

#include <QThread>

AudioThread::AudioThread(QObject *parent) : QObject(parent), m_thread(new QThread(this)), m_anchor(new QObject)
{
    m_thread->setObjectName(QStringLiteral("audio"));
    m_anchor->moveToThread(m_thread);
    m_thread->start();
}

AudioThread::~AudioThread()
{
    // The connections and the anchor belong to the audio thread, so they are deleted there before
    // the thread stops.
    run([this] {
        delete m_connection;
        qDeleteAll(m_retired);
        delete m_anchor;
    });
    m_thread->quit();
    m_thread->wait();
}

void AudioThread::run(const std::function<void()> &work) const
{
    QMetaObject::invokeMethod(m_anchor, work, Qt::BlockingQueuedConnection);
}

VoiceRoute AudioThread::route(const ClassroomLink &link)
{
    const ClassroomServer &server = link.settings().server;
    if (!link.viaServer())
        return link.voiceRoute();
    if (m_connection && m_server == server)
        return link.voiceRoute(m_connection);
    run([&, this] {
        if (m_connection) {
            m_connection->close();
            // The old connection stays closed in m_retired until destruction, so routes handed out
            // earlier still point at a live object.
            m_retired << m_connection;
        }
        // Made here, so that what it hears arrives on the audio thread.
        m_connection = new MqttConnection;
        ++m_made;
        connect(m_connection, &MqttConnection::connected, this, &AudioThread::connected);
        connect(m_connection, &MqttConnection::disconnected, this, &AudioThread::disconnected);
        QString error = server.problem();
        if (error.isEmpty() && !m_connection->open(MqttConnection::Options::of(server), &error))
            qCInfo(lcVoice) << "classroom server for voice:" << error;
    });
    // Recorded even when problem() or open() failed: the next route for this server reuses that
    // connection without a new attempt.
    m_server = server;
    return link.voiceRoute(m_connection);
}
