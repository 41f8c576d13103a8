#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>
#include <memory>

#include "SessionRecord.h"

class GsmCodec;
class MqttConnection;
class QUdpSocket;

// Hears the voice of every channel (the receive port of each) and cuts it
// into talk spurts: a spurt ends when its talker stops for half a second
// or another spurt takes the channel. Nothing is played. A spurt keeps no
// more audio than its time on the air allows, give or take SlackMs, and at
// most MaxSpurtMs: what a flood sends beyond that is counted, not kept.
class VoiceRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int SpurtGapMs = 500;
    static constexpr qint64 SlackMs = 1000;
    static constexpr qint64 MaxSpurtMs = 10 * 60 * 1000;

    explicit VoiceRecorder(QObject *parent = nullptr);
    ~VoiceRecorder() override;

    // port → channel ("06"). Ports it cannot bind are left out and named in error.
    void start(const QMap<quint16, QString> &channels, QString *error);
    // The same through a classroom server: every voice topic of room, a
    // topic's offset counted from basePort to the port of channels.
    void startThroughServer(MqttConnection *connection, const QString &room, int basePort,
                            const QMap<quint16, QString> &channels);
    // Ends the spurts still running.
    void stop();
    // Hands out the spurts still running as far as they went, and goes on.
    void flush();
    // The receive path of one datagram (the sockets', and tests').
    void receive(quint16 port, const QByteArray &datagram, const QString &source, qint64 nowMs);
    // Frames (20 ms each) refused so far because a spurt had all its time allowed.
    quint64 framesRefused() const { return m_refused; }

signals:
    void spurtStarted(const QString &channel, const QString &talker);
    void spurtEnded(const RecordedSpurt &spurt);
    // The loudness of each packet's voice, 0 to 32767.
    void voiceLevel(const QString &channel, int level);

private:
    void endIdle();

    struct Running
    {
        RecordedSpurt spurt;
        quint16 stream = 0;
        std::shared_ptr<GsmCodec> decoder; // for the level
    };
    QMap<quint16, QString> m_channels;
    QList<QUdpSocket *> m_sockets;
    MqttConnection *m_connection = nullptr; // while listening through a server
    QString m_topics;
    QMetaObject::Connection m_subscription;
    QHash<quint16, Running> m_running;
    QTimer m_idle;
    quint64 m_refused = 0;
};
