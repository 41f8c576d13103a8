#include "MqttConnection.h"

#include <QCoreApplication>

#include "core/Logging.h"
#include "core/config/ClassroomServer.h"

#include <QDateTime>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <mutex>

namespace {

void init_library()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

QString connack_text(int rc)
{
    switch (rc) {
    case MQTT_RC_BAD_USERNAME_OR_PASSWORD:
    case CONNACK_REFUSED_BAD_USERNAME_PASSWORD:
    case MQTT_RC_NOT_AUTHORIZED: // what Mosquitto answers a wrong password
    case CONNACK_REFUSED_NOT_AUTHORIZED:
        return QCoreApplication::translate("MqttConnection",
                                           "wrong user name or password, or the user may not connect");
    case MQTT_RC_SERVER_UNAVAILABLE:
    case CONNACK_REFUSED_SERVER_UNAVAILABLE:
        return QCoreApplication::translate("MqttConnection", "the broker is unavailable");
    default:
        return QString::fromUtf8(mosquitto_reason_string(rc));
    }
}

QString error_text(int rc)
{
    if (rc == MOSQ_ERR_ERRNO)
        return QString::fromLocal8Bit(strerror(errno));
    if (rc == MOSQ_ERR_TLS)
        return QCoreApplication::translate(
            "MqttConnection", "TLS failed: the broker's certificate is not trusted, or the broker speaks no TLS there");
    if (rc == MOSQ_ERR_KEEPALIVE) // the library calls it "Unknown error."
        return QCoreApplication::translate("MqttConnection",
                                           "timed out: the broker took the connection but did not answer");
    return QString::fromUtf8(mosquitto_strerror(rc));
}

} // namespace

MqttConnection::Options MqttConnection::Options::of(const ClassroomServer &server)
{
    return {QUrl(server.server.trimmed()), server.user, server.password, server.caFile};
}

MqttConnection::MqttConnection(QObject *parent) : QObject(parent)
{
    init_library();
}

MqttConnection::~MqttConnection()
{
    close();
}

QString MqttConnection::serverText() const
{
    return m_options.server.toString(QUrl::RemoveUserInfo);
}

bool MqttConnection::open(const Options &options, QString *error)
{
    close();
    m_options = options;
    const QString scheme = options.server.scheme();
    const bool tls = scheme == QLatin1String("mqtts");
    if ((scheme != QLatin1String("mqtt") && !tls) || options.server.host().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("MqttConnection",
                                                 "%1 is no broker address; write mqtt://host:port or mqtts://host:port")
                         .arg(serverText());
        return false;
    }
    const QByteArray id = "quillet-" + QUuid::createUuid().toByteArray(QUuid::Id128).left(16);
    m_client = mosquitto_new(id.constData(), true, this);
    int v5 = MQTT_PROTOCOL_V5;
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, v5);
    // A classroom's burst of calls is not held back twenty at a time.
    mosquitto_int_option(m_client, MOSQ_OPT_RECEIVE_MAXIMUM, 1000);
    mosquitto_int_option(m_client, MOSQ_OPT_SEND_MAXIMUM, 1000);
    // Voice goes out one 20 ms frame at a time; Nagle would hold frames back.
    mosquitto_int_option(m_client, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_v5_callback_set(m_client, [](mosquitto *, void *self, int rc, int, const mosquitto_property *) {
        static_cast<MqttConnection *>(self)->connectAnswered(rc);
    });
    mosquitto_disconnect_v5_callback_set(m_client, [](mosquitto *, void *self, int rc, const mosquitto_property *) {
        static_cast<MqttConnection *>(self)->lost(rc);
    });
    // A connection that fails before the broker answers (TLS not trusted)
    // gives no disconnect, only the library's error log.
    mosquitto_log_callback_set(m_client, [](mosquitto *, void *self, int level, const char *text) {
        if (level == MOSQ_LOG_ERR)
            static_cast<MqttConnection *>(self)->failed(QString::fromUtf8(text));
    });
    mosquitto_message_v5_callback_set(
        m_client, [](mosquitto *, void *self, const mosquitto_message *message, const mosquitto_property *props) {
            // A retained message (or a will left retained) is an old one the
            // broker replays to each client that subscribes: a call or a
            // voice packet counts once, when it is sent, never again at
            // every start.
            if (message->retain)
                return;
            quint16 port = 0;
            char *name = nullptr;
            char *value = nullptr;
            if (mosquitto_property_read_string_pair(props, MQTT_PROP_USER_PROPERTY, &name, &value, false)) {
                if (name && qstrcmp(name, "port") == 0)
                    port = QByteArray(value).toUShort();
                free(name);
                free(value);
            }
            static_cast<MqttConnection *>(self)->delivered(
                QString::fromUtf8(message->topic),
                QByteArray(static_cast<const char *>(message->payload), message->payloadlen), port,
                QDateTime::currentMSecsSinceEpoch());
        });
    mosquitto_subscribe_v5_callback_set(
        m_client, [](mosquitto *, void *self, int, int, const int *, const mosquitto_property *) {
            auto *connection = static_cast<MqttConnection *>(self);
            QMetaObject::invokeMethod(
                connection, [connection] { connection->subscribed(); }, Qt::QueuedConnection);
        });
    mosquitto_reconnect_delay_set(m_client, 1, 30, true);
    if (!options.user.isEmpty())
        mosquitto_username_pw_set(m_client, options.user.toUtf8().constData(),
                                  options.password.isEmpty() ? nullptr : options.password.toUtf8().constData());
    if (tls) {
        // The broker's certificate is always verified: against the given CA,
        // or the system's store.
        const QByteArray ca = options.caFile.toLocal8Bit();
        const int rc = mosquitto_tls_set(m_client, ca.isEmpty() ? nullptr : ca.constData(),
                                         ca.isEmpty() ? "/etc/ssl/certs" : nullptr, nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            if (error)
                *error = QCoreApplication::translate("MqttConnection", "%1: TLS cannot be set up with %2: %3")
                             .arg(serverText(), options.caFile, QString::fromUtf8(mosquitto_strerror(rc)));
            close();
            return false;
        }
    }
    const int port = options.server.port(tls ? 8883 : 1883);
    const int rc = mosquitto_connect_async(m_client, options.server.host().toUtf8().constData(), port,
                                           std::max(5, options.keepAliveSeconds));
    // A first attempt that fails (refused, TLS not trusted) is said like a
    // later loss; the network thread goes on trying.
    m_state = State::Connecting;
    m_refused = false;
    m_lastError.clear();
    if (rc != MOSQ_ERR_SUCCESS)
        lost(rc);
    mosquitto_loop_start(m_client);
    qCDebug(lcDsc) << "connecting to" << serverText() << "as" << options.user; // never the password
    return true;
}

void MqttConnection::close()
{
    if (!m_client)
        return;
    // The network thread is asked to end, never cancelled: cancelled, it
    // could be holding one of the library's locks, which destroy then frees.
    // A requested disconnect ends its loop at the next wake-up, which
    // loop_stop gives it at once, whether connected, connecting or waiting
    // to retry.
    mosquitto_disconnect(m_client);
    mosquitto_loop_stop(m_client, false);
    mosquitto_destroy(m_client);
    m_client = nullptr;
    m_connected = false;
    m_state = State::Closed;
}

bool MqttConnection::publish(const QString &topic, const QByteArray &payload, int qos, quint16 port)
{
    if (!m_client || !m_connected)
        return false;
    mosquitto_property *props = nullptr;
    if (port)
        mosquitto_property_add_string_pair(&props, MQTT_PROP_USER_PROPERTY, "port",
                                           QByteArray::number(port).constData());
    const int rc = mosquitto_publish_v5(m_client, nullptr, topic.toUtf8().constData(), int(payload.size()),
                                        payload.constData(), qos, false, props);
    mosquitto_property_free_all(&props);
    return rc == MOSQ_ERR_SUCCESS;
}

void MqttConnection::subscribe(const QString &topic, int qos)
{
    m_subscriptions.append({topic, qos});
    if (m_client && m_connected) {
        if (m_pendingSubscriptions > 0)
            ++m_pendingSubscriptions; // connected() waits for this one too
        mosquitto_subscribe(m_client, nullptr, topic.toUtf8().constData(), qos);
    }
}

void MqttConnection::unsubscribe(const QString &topic)
{
    for (qsizetype i = m_subscriptions.size() - 1; i >= 0; --i)
        if (m_subscriptions[i].first == topic)
            m_subscriptions.removeAt(i);
    if (m_client && m_connected)
        mosquitto_unsubscribe(m_client, nullptr, topic.toUtf8().constData());
}

void MqttConnection::resubscribe()
{
    m_pendingSubscriptions = int(m_subscriptions.size());
    for (const auto &[topic, qos] : std::as_const(m_subscriptions))
        mosquitto_subscribe(m_client, nullptr, topic.toUtf8().constData(), qos);
    if (m_subscriptions.isEmpty())
        nowConnected();
}

void MqttConnection::subscribed()
{
    if (m_pendingSubscriptions > 0 && --m_pendingSubscriptions == 0)
        nowConnected();
}

void MqttConnection::nowConnected()
{
    m_state = State::Connected;
    m_refused = false;
    m_lastError.clear();
    emit connected();
}

void MqttConnection::connectAnswered(int rc)
{
    QMetaObject::invokeMethod(
        this,
        [this, rc] {
            if (!m_client)
                return;
            if (rc != 0) {
                m_connected = false;
                goDown(QCoreApplication::translate("MqttConnection", "%1 refused the connection: %2")
                           .arg(serverText(), connack_text(rc)));
                m_refused = true;
                return;
            }
            m_connected = true;
            // Connected once the broker has taken the subscriptions: a
            // call sent from then on is heard.
            resubscribe();
        },
        Qt::QueuedConnection);
}

void MqttConnection::lost(int rc)
{
    m_connected = false;
    const QString why =
        QStringLiteral("%1: %2").arg(serverText(), rc == 0 ? QStringLiteral("disconnected") : error_text(rc));
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            // The end of a connection the broker refused, or whose TLS
            // failed, and of the retries that fail alike: that was said, in
            // more words.
            if (m_refused)
                return;
            goDown(why);
        },
        Qt::QueuedConnection);
}

void MqttConnection::goDown(const QString &reason)
{
    // Said once: the same reason again while retrying tells nothing new.
    if (!m_client || (m_state == State::Down && reason == m_lastError))
        return;
    m_state = State::Down;
    m_lastError = reason;
    qCDebug(lcDsc) << reason;
    emit disconnected(reason);
}

void MqttConnection::failed(const QString &text)
{
    if (m_connected)
        return;
    const bool untrusted = text.contains(QLatin1String("certificate verify failed"));
    const QString why = QStringLiteral("%1: %2").arg(
        serverText(), untrusted ? QCoreApplication::translate(
                                      "MqttConnection", "TLS failed: the broker's certificate is not trusted (%1)")
                                      .arg(text)
                                : text);
    QMetaObject::invokeMethod(
        this,
        [this, why, untrusted] {
            // Said once: the retries fail alike, and the losses that follow say less.
            if (m_refused || !m_client)
                return;
            m_refused = true;
            if (untrusted)
                tellWhyTlsFailed(why);
            else
                goDown(why);
        },
        Qt::QueuedConnection);
}

void MqttConnection::tellWhyTlsFailed(const QString &generic)
{
    // The library says only that the certificate failed; a handshake of
    // our own against the same CA learns why, so an expired certificate is
    // named as one. Said once, when that handshake ends or gives up.
    auto *probe = new QSslSocket(this);
    QSslConfiguration config = probe->sslConfiguration();
    if (!m_options.caFile.isEmpty())
        config.setCaCertificates(QSslCertificate::fromPath(m_options.caFile));
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    probe->setSslConfiguration(config);
    auto done = std::make_shared<bool>(false);
    auto finish = [this, probe, generic, done](const QString &why) {
        if (*done)
            return;
        *done = true;
        probe->deleteLater();
        goDown(why.isEmpty() ? generic : why);
    };
    connect(probe, &QSslSocket::sslErrors, this, [this, finish](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            if (e.error() == QSslError::CertificateExpired)
                return finish(QCoreApplication::translate("MqttConnection",
                                                          "%1: TLS failed: the broker's certificate expired on %2")
                                  .arg(serverText(), e.certificate().expiryDate().toUTC().toString(
                                                         QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"))));
        finish(QString());
    });
    connect(probe, &QSslSocket::encrypted, this, [finish] { finish(QString()); });
    connect(probe, &QSslSocket::errorOccurred, this, [finish] { finish(QString()); });
    QTimer::singleShot(5000, probe, [finish] { finish(QString()); });
    probe->connectToHostEncrypted(m_options.server.host(), quint16(m_options.server.port(8883)));
}

void MqttConnection::delivered(const QString &topic, const QByteArray &payload, quint16 port, qint64 atMs)
{
    QMetaObject::invokeMethod(
        this, [this, topic, payload, port, atMs] { emit messageReceived(topic, payload, port, atMs); },
        Qt::QueuedConnection);
}
