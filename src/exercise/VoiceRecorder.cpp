/*
 * Hears voice datagrams either on bound UDP ports or through a classroom server's MQTT topics, and
 * funnels both into receive(). receive() groups packets into spurts keyed by port and
 * source|talker, limits spurt starts per source, caps kept audio by time on the air, and decodes
 * frames only to report a level. A 100 ms timer runs endIdle, which closes spurts silent longer
 * than SpurtGapMs and drops per-source start windows older than a second. stop() and flush() both
 * hand out every running spurt; only stop() also releases the sockets and the subscription.
 */
#include "VoiceRecorder.h"

#include "TalkerBinding.h"
#include "core/net/ClassroomTopics.h"
#include "core/net/MqttConnection.h"
#include "voice/GsmCodec.h"
#include "voice/TranscriptPacket.h"
#include "voice/VoicePacket.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>

VoiceRecorder::VoiceRecorder(QObject *parent) : QObject(parent)
{
    // The 100 ms tick bounds how late a silent spurt is closed: at most about SpurtGapMs plus 100
    // ms after its last packet.
    m_idle.setInterval(100);
    connect(&m_idle, &QTimer::timeout, this, &VoiceRecorder::endIdle);
}

VoiceRecorder::~VoiceRecorder()
{
    stop();
}

void VoiceRecorder::start(const VoiceRoute &route, const QMap<quint16, QString> &channels, QString *error)
{
    // A server route opens no UDP sockets at all.
    if (route.viaServer()) {
        startThroughServer(route, channels);
        return;
    }
    QStringList failed;
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        auto *socket = new QUdpSocket(this);
        // Shared with the stations on this PC, which hear the same broadcasts.
        if (!socket->bind(QHostAddress::AnyIPv4, it.key(),
                          QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
            // A port that fails to bind is named in the error and is never entered in m_channels.
            failed << tr("%1 (channel %2): %3").arg(it.key()).arg(it.value(), socket->errorString());
            delete socket;
            continue;
        }
        m_channels.insert(it.key(), it.value());
        const quint16 port = it.key();
        connect(socket, &QUdpSocket::readyRead, this, [this, socket, port] {
            while (socket->hasPendingDatagrams()) {
                const QNetworkDatagram d = socket->receiveDatagram();
                // An IPv4-mapped IPv6 sender is written as plain IPv4, so one station always
                // yields the same source string. That keeps both its spurt key and its start
                // counter the same however the packet arrived.
                QHostAddress from = d.senderAddress();
                bool mapped = false;
                const quint32 v4 = from.toIPv4Address(&mapped);
                receive(port, d.data(), mapped ? QHostAddress(v4).toString() : from.toString(),
                        QDateTime::currentMSecsSinceEpoch());
            }
        });
        m_sockets << socket;
    }
    // error is written only when a pointer is given and some port failed; otherwise it is left
    // untouched.
    if (error && !failed.isEmpty())
        *error = tr("voice not recorded on ports ") + failed.join(QStringLiteral("; "));
    m_idle.start();
}

void VoiceRecorder::startThroughServer(const VoiceRoute &route, const QMap<quint16, QString> &channels)
{
    MqttConnection *connection = route.connection;
    const QString room = route.room;
    const int basePort = route.basePort;
    m_channels = channels;
    m_connection = connection;
    // The topic filter is kept so that stop() can unsubscribe from the same topics.
    m_topics = classroom_topics::allVoice(room);
    m_subscription = connect(
        connection, &MqttConnection::messageReceived, this,
        [this, room, basePort, server = connection->serverText()](const QString &topic, const QByteArray &payload) {
            const std::optional<classroom_topics::VoiceTopic> heard = classroom_topics::voiceTopic(room, topic);
            // The port is the base port plus the topic's offset: base 20000 with offset 6 gives
            // 20006. Foreign topics, out-of-range ports and ports not in channels are dropped.
            const int port = heard ? basePort + heard->offset : -1;
            if (port >= 1 && port <= 65535 && m_channels.contains(quint16(port)))
                receive(quint16(port), payload, TalkerBinding::throughServer(server, heard->talker),
                        QDateTime::currentMSecsSinceEpoch(), heard->talker);
        });
    // Subscribes at QoS 0.
    connection->subscribe(m_topics, 0);
    m_idle.start();
}

void VoiceRecorder::stop()
{
    // The timer is stopped first so that endIdle cannot end a spurt while stop() is handing them
    // out.
    m_idle.stop();
    if (m_connection) {
        disconnect(m_subscription);
        m_connection->unsubscribe(m_topics);
        m_connection = nullptr;
    }
    qDeleteAll(m_sockets);
    m_sockets.clear();
    for (const Running &r : std::as_const(m_running))
        emit spurtEnded(r.spurt);
    m_running.clear();
}

void VoiceRecorder::receive(quint16 port, const QByteArray &datagram, const QString &source, qint64 nowMs,
                            quint32 topicTalker)
{
    // Transcripts arrive on the same ports and topics as voice and are routed away before voice
    // parsing.
    if (transcript_packet::is_transcript(datagram)) {
        heardWords(port, datagram, nowMs, topicTalker);
        return;
    }
    const std::optional<voice_packet::Parsed> packet = voice_packet::parse(datagram);
    if (!packet)
        return;
    if (topicTalker != 0 && packet->talker != topicTalker)
        return; // another's voice under this talker's topic
    const QString talker = voice_packet::talker_text(packet->talker);
    // The key includes the talker, so two talkers behind one address are two separate spurts.
    const std::pair<quint16, QString> sender{port, source + u'|' + talker};
    auto it = m_running.find(sender);
    // Once the gap since the last packet exceeds SpurtGapMs, the old spurt is handed out and this
    // packet starts a new one.
    if (it != m_running.end() && nowMs - it->spurt.endMs > SpurtGapMs) {
        emit spurtEnded(it->spurt);
        m_running.erase(it);
        it = m_running.end();
    }
    if (it == m_running.end()) {
        Starts &starts = m_starts[source];
        // A source's one-second window restarts after a second, or if the clock went back. With
        // MaxSpurtsPerSecond at 2, a third new spurt in the window is refused and counted;
        // spurtsRefused is emitted only once per window.
        if (nowMs - starts.sinceMs >= 1000 || nowMs < starts.sinceMs)
            starts = {nowMs, 0, false};
        if (starts.count >= MaxSpurtsPerSecond) {
            ++m_spurtsRefused;
            if (!starts.said) {
                starts.said = true;
                emit spurtsRefused(source, m_spurtsRefused);
            }
            return;
        }
        ++starts.count;
        Running r;
        r.stream = packet->stream;
        r.spurt.channel = m_channels.value(port);
        r.spurt.port = port;
        r.spurt.startMs = nowMs;
        r.spurt.talker = talker;
        r.spurt.source = source;
        // Version 1 packets carry WAV49 blocks; other versions carry plain frames.
        r.spurt.frameBytes = packet->version == 1 ? voice_packet::BlockSizeV1 : voice_packet::FrameSize;
        it = m_running.insert(sender, r);
        emit spurtStarted(r.spurt.channel, r.spurt.talker);
    }
    // Decoder state is not carried across streams; a later transmission joined to the spurt gets a
    // fresh decoder.
    if (it->stream != packet->stream || !it->decoder) {
        // A sender's next transmission close after its last joins it; its
        // frames decode afresh.
        it->stream = packet->stream;
        it->decoder = std::make_shared<GsmCodec>(
            it->spurt.frameBytes == voice_packet::BlockSizeV1 ? GsmCodec::Framing::Wav49 : GsmCodec::Framing::Plain);
    }
    it->spurt.endMs = nowMs;
    double energy = 0;
    int samples = 0;
    // A WAV49 block holds two 20 ms frames.
    const int framesPerPiece = it->spurt.frameBytes == voice_packet::BlockSizeV1 ? 2 : 1;
    // Consider a spurt that started 3000 ms ago. It may hold 4000 ms of audio: 200 plain frames or
    // 100 WAV49 blocks. The cap is MaxSpurtMs.
    const qint64 allowedMs = std::min(MaxSpurtMs, nowMs - it->spurt.startMs + SlackMs);
    const qint64 allowedPieces = allowedMs / (20 * framesPerPiece);
    for (const QByteArray &piece : packet->pieces) {
        // Pieces of the wrong size are skipped without being counted as refused.
        if (piece.size() != it->spurt.frameBytes)
            continue;
        if (it->spurt.audio.size() / it->spurt.frameBytes >= allowedPieces) {
            m_refused += quint64(framesPerPiece);
            continue;
        }
        it->spurt.audio += piece;
        QVector<qint16> pcm(it->decoder->samples());
        it->decoder->decode(piece, pcm.data());
        for (qint16 s : pcm)
            energy += double(s) * s;
        samples += int(pcm.size());
    }
    // The level is the RMS of this packet's samples. If every sample is ±1000, the level is 1000.
    if (samples)
        emit voiceLevel(it->spurt.channel, int(std::sqrt(energy / samples)));
}

void VoiceRecorder::flush()
{
    // Unlike stop(), flush() leaves the sockets and the subscription open, so later packets start
    // new spurts.
    for (const Running &r : std::as_const(m_running))
        emit spurtEnded(r.spurt);
    m_running.clear();
}

void VoiceRecorder::endIdle()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Drops start windows older than a second, so m_starts does not grow with every source ever
    // heard.
    for (auto it = m_starts.begin(); it != m_starts.end();)
        it = now - it->sinceMs > 1000 ? m_starts.erase(it) : std::next(it);
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (now - it->spurt.endMs > SpurtGapMs) {
            emit spurtEnded(it->spurt);
            it = m_running.erase(it);
        } else {
            ++it;
        }
    }
}

void VoiceRecorder::heardWords(quint16 port, const QByteArray &datagram, qint64 nowMs, quint32 topicTalker)
{
    const std::optional<SpokenTranscript> t = transcript_packet::parse(datagram);
    // Bound as the voice is: under a talker's topic, that talker's words only.
    if (!t || t->talker == 0 || (topicTalker != 0 && t->talker != topicTalker))
        return;
    RecordedSpeech speech;
    speech.atMs = nowMs;
    speech.channel = m_channels.value(port);
    speech.talker = voice_packet::talker_text(t->talker);
    speech.words = t->words;
    speech.spoken = t->fields;
    // resultMs is clamped to 600000 before it is narrowed to int.
    speech.resultMs = int(std::min<quint32>(t->resultMs, 600000));
    speech.spurtMs = t->spurtMs;
    emit wordsHeard(speech);
}
