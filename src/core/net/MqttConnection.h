#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <atomic>

struct ClassroomServer;
struct mosquitto;

// One connection to an MQTT broker (libmosquitto, MQTT 5), for classrooms
// beyond one network. The library's own network thread does the talking;
// what it hears is handed to this object's thread through the event loop,
// so neither the window nor the audio thread ever waits on the network.
// It reconnects by itself with a growing delay (1 s to 30 s).
class MqttConnection : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QUrl server; // mqtt://host:port or mqtts://host:port
        QString user;
        QString password; // never written to any log
        QString caFile;   // mqtts: a private CA; empty: the system's store
        // A broker silent for half as long again is given up as timed out.
        int keepAliveSeconds = 30;

        static Options of(const ClassroomServer &server);
    };

    enum class State { Closed, Connecting, Connected, Down };

    explicit MqttConnection(QObject *parent = nullptr);
    ~MqttConnection() override;

    // Starts connecting; false, and error says why, when it cannot even try
    // (a server address that is none, TLS that cannot be set up).
    bool open(const Options &options, QString *error);
    void close();
    bool isConnected() const { return m_connected.load(); }
    // Closed before open(); Connecting until the broker first answers;
    // Down after a refusal or a loss, while it tries again.
    State state() const { return m_state; }
    // The last refusal or loss, in words, with the server's name.
    QString lastError() const { return m_lastError; }
    QString serverText() const;

    // QoS 0 or 1. port: the UDP port the payload stands for (a user
    // property "port"), 0 for none. False when it did not go out: not
    // connected, or the library refused it.
    bool publish(const QString &topic, const QByteArray &payload, int qos, quint16 port = 0);
    // Kept across reconnections.
    void subscribe(const QString &topic, int qos);
    void unsubscribe(const QString &topic);

signals:
    // The broker took the connection and every subscription made so far.
    void connected();
    // reason: what the broker or the network said, in words.
    void disconnected(const QString &reason);
    // A message as it is sent; retained ones, replays of old messages, never.
    // atMs: when the connection's network thread had it (since the epoch).
    void messageReceived(const QString &topic, const QByteArray &payload, quint16 port, qint64 atMs);

private:
    // Called on the library's network thread; each hands over to this
    // object's thread.
    void connectAnswered(int rc);
    void lost(int rc);
    void failed(const QString &text);
    void delivered(const QString &topic, const QByteArray &payload, quint16 port, qint64 atMs);
    void resubscribe();
    void subscribed();
    void nowConnected();
    void goDown(const QString &reason);
    void tellWhyTlsFailed(const QString &generic);

    mosquitto *m_client = nullptr;
    Options m_options;
    std::atomic<bool> m_connected{false};
    State m_state = State::Closed;
    QString m_lastError;
    int m_pendingSubscriptions = 0;
    // A refusal or a TLS failure was said; the losses that follow it are not,
    // until a connection works.
    bool m_refused = false;
    QList<QPair<QString, int>> m_subscriptions; // on this object's thread
};
