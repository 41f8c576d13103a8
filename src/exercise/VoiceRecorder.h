#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>
#include <memory>

#include "SessionRecord.h"
#include "core/classroom/VoiceRoute.h"

class GsmCodec;
class MqttConnection;
class QUdpSocket;

// Hears the voice of every channel (the receive port of each) and cuts it
// into talk spurts, one per sender (its address or topic, and the talker
// its packets name): a spurt starts with a sender's first packet after
// silence and ends when the sender stops for half a second; a new
// transmission of the same sender within that time joins the last. Two
// senders at once are two spurts. Nothing is played. A spurt keeps no more
// audio than its time on the air allows, give or take SlackMs, and at most
// MaxSpurtMs; a sender starts at most MaxSpurtsPerSecond spurts a second.
// What a flood sends beyond either is counted, not kept.
//
// Through a classroom server a packet under a talker's topic whose talker
// is another is dropped; the spurt's source names the topic
// ("mqtt://host:1883 (topic 274111001)") or the shared topic older stations
// use, which binds nobody (see TalkerBinding).
class VoiceRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int SpurtGapMs = 500;
    static constexpr qint64 SlackMs = 1000;
    static constexpr qint64 MaxSpurtMs = 10 * 60 * 1000;
    static constexpr int MaxSpurtsPerSecond = 2;

    explicit VoiceRecorder(QObject *parent = nullptr);
    ~VoiceRecorder() override;

    // port → channel ("06"), by the route: over UDP on each port (ports it
    // cannot bind are left out and named in error); through a classroom
    // server, every voice topic of its room, a topic's offset counted from
    // its base port to the port of channels.
    void start(const VoiceRoute &route, const QMap<quint16, QString> &channels, QString *error);
    // Ends the spurts still running.
    void stop();
    // Hands out the spurts still running as far as they went, and goes on.
    void flush();
    // The receive path of one datagram (the sockets', and tests').
    // topicTalker: the MMSI of the broker topic it came under, 0 for none.
    void receive(quint16 port, const QByteArray &datagram, const QString &source, qint64 nowMs,
                 quint32 topicTalker = 0);
    // Frames (20 ms each) refused so far because a spurt had all its time allowed.
    quint64 framesRefused() const { return m_refused; }

signals:
    void spurtStarted(const QString &channel, const QString &talker);
    void spurtEnded(const RecordedSpurt &spurt);
    // The loudness of each packet's voice, 0 to 32767.
    void voiceLevel(const QString &channel, int level);
    // A sender started more spurts in a second than anyone talks: those
    // are refused, and said once a second per sender (total: since the start).
    void spurtsRefused(const QString &source, quint64 total);
    // A station's words for its last spurt on a channel, as it recognised them.
    void wordsHeard(const RecordedSpeech &speech);

private:
    void startThroughServer(const VoiceRoute &route, const QMap<quint16, QString> &channels);
    void endIdle();
    void heardWords(quint16 port, const QByteArray &datagram, qint64 nowMs, quint32 topicTalker);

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
    // Spurts running, by channel port and sender (source and talker).
    QHash<std::pair<quint16, QString>, Running> m_running;
    struct Starts
    {
        qint64 sinceMs = 0; // the second counted
        int count = 0;
        bool said = false;
    };
    QHash<QString, Starts> m_starts; // by source
    QTimer m_idle;
    quint64 m_refused = 0;
    quint64 m_spurtsRefused = 0;
};
