/*
 * Listens to the classroom link for DSC datagrams and voice, and turns what it hears into
 * session-record entries and signals. start opens the link and a transport for the data port whose
 * datagrams go to hear; stop undoes this and ends any recording. Recognised words from the
 * VoiceRecorder are matched to ended spurts through two maps keyed by talker and channel, because
 * the words can arrive before or after their spurt ends. Every write to the record goes through
 * writeRecord, and a RecordError there abandons the recording while listening goes on. An optional
 * m_reach callback marks calls and spurts with their reach at sea.
 */
#include "ClassroomMonitor.h"

#include "ExerciseLogging.h"
#include "TalkerBinding.h"
#include "VoiceRecorder.h"
#include "core/dsc/CallKind.h"
#include "core/dsc/DatagramParser.h"
#include "core/dsc/DscTransport.h"
#include "core/log/LogRules.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "core/text/Ascii.h"

#include <QDateTime>

ClassroomMonitor::ClassroomMonitor(ClassroomLink &link, QObject *parent)
    : QObject(parent), m_link(&link), m_voice(new VoiceRecorder(this))
{
    connect(&link, &ClassroomLink::connected, this, &ClassroomMonitor::serverConnected);
    connect(&link, &ClassroomLink::disconnected, this, &ClassroomMonitor::serverDisconnected);
    connect(m_voice, &VoiceRecorder::spurtStarted, this, &ClassroomMonitor::spurtStarted);
    connect(m_voice, &VoiceRecorder::voiceLevel, this, &ClassroomMonitor::voiceLevel);
    connect(m_voice, &VoiceRecorder::spurtEnded, this, [this](const RecordedSpurt &ended) {
        // Copied so sea reach and words can be added; words are attached before the write, so the
        // stored spurt carries them.
        RecordedSpurt spurt = ended;
        if (m_reach && !spurt.talker.isEmpty())
            if (const std::optional<SeaReach> reach = m_reach(spurt.talker, true)) {
                spurt.onSea = true;
                spurt.outOfRange = reach->outOfRange;
            }
        attachWords(spurt);
        writeRecord([&spurt](SessionRecord &r) { r.addSpurt(spurt); });
        emit spurtEnded(spurt);
    });
    connect(m_voice, &VoiceRecorder::wordsHeard, this, &ClassroomMonitor::pairWords);
    // A flood of new spurts is refused; the record says so.
    connect(m_voice, &VoiceRecorder::spurtsRefused, this, [this](const QString &source, quint64 total) {
        // The event's text names the source, the per-second limit and the running total of refused
        // spurts.
        recordEvent({QDateTime::currentMSecsSinceEpoch(), QStringLiteral("talk refused"), source,
                     tr("%1 started more than %2 talk spurts a second; those were not recorded (%3 so far)")
                         .arg(source)
                         .arg(VoiceRecorder::MaxSpurtsPerSecond)
                         .arg(total)});
    });
}

namespace {
QString speaker_key(const QString &talker, const QString &channel)
{
    // For example "002275300|16": the same talker on another channel is a different speaker.
    return talker + u'|' + channel;
}
// Words come within this long of the end of their spurt, or belong to none.
constexpr qint64 WordsWithinMs = 30000;
// The spurt as its station timed it and as it was heard: the same talk
// within a second and a half (the network's jitter and the recorder's gap).
bool same_length(const RecordedSpurt &spurt, const RecordedSpeech &speech)
{
    // A 10000 ms spurt matches speech of 11200 ms (a 1200 ms difference), but not speech of 12000
    // ms (2000 ms).
    return std::abs((spurt.endMs - spurt.startMs) - speech.spurtMs) <= 1500;
}
} // namespace

void ClassroomMonitor::pairWords(const RecordedSpeech &heard)
{
    const QString key = speaker_key(heard.talker, heard.channel);
    const auto last = m_lastSpurt.find(key);
    // Words go to the last ended spurt only if it is still unrecognised, they arrive no earlier
    // than its start and at most 30 s after its end, and the lengths agree; in every other case
    // they are held for attachWords.
    if (last == m_lastSpurt.end() || last->recognised || heard.atMs - last->endMs > WordsWithinMs
        || heard.atMs < last->startMs || !same_length(*last, heard)) {
        m_earlyWords.insert(key, heard); // its spurt is still running
        return;
    }
    RecordedSpeech speech = heard;
    speech.spurtStartMs = last->startMs;
    // Marking it recognised sends a second set of words for this spurt to the early map.
    last->recognised = true;
    last->words = speech.words;
    last->spoken = speech.spoken;
    // spurtStartMs ties the speech entry to its spurt in the record.
    writeRecord([&speech](SessionRecord &r) { r.addSpeech(speech); });
    emit spurtRecognised(*last);
}

void ClassroomMonitor::attachWords(RecordedSpurt &spurt)
{
    const QString key = speaker_key(spurt.talker, spurt.channel);
    if (const auto early = m_earlyWords.find(key); early != m_earlyWords.end()) {
        // The same three tests as pairWords, from the spurt's side: not before its start, within
        // 30 s of its end, and the same length.
        if (early->atMs >= spurt.startMs && early->atMs - spurt.endMs <= WordsWithinMs && same_length(spurt, *early)) {
            RecordedSpeech speech = *early;
            speech.spurtStartMs = spurt.startMs;
            spurt.recognised = true;
            spurt.words = speech.words;
            spurt.spoken = speech.spoken;
            writeRecord([&speech](SessionRecord &r) { r.addSpeech(speech); });
        }
        // Held words are dropped whether they matched or not, so they cannot attach to a later
        // spurt.
        m_earlyWords.erase(early);
    }
    RecordedSpurt last = spurt;
    // Only timing and words are needed for pairing, so the stored copy drops the audio.
    last.audio.clear();
    m_lastSpurt.insert(key, last);
}

ClassroomMonitor::~ClassroomMonitor()
{
    stop();
}

quint16 ClassroomMonitor::dataPort() const
{
    // Without a link the port is 0.
    return m_link ? quint16(m_link->settings().dataPort) : 0;
}

MqttConnection *ClassroomMonitor::classroomConnection() const
{
    return m_link ? m_link->connection() : nullptr;
}

void ClassroomMonitor::start()
{
    // Does nothing when already receiving or when there is no link.
    if (m_transport || !m_link)
        return;
    if (const Result<> opened = m_link->open(); !opened)
        throw std::runtime_error(opened.text().toStdString());
    // The datagrams for the data port, as on the network.
    std::unique_ptr<DscTransport> transport = m_link->dscTransport(dataPort());
    connect(transport.get(), &DscTransport::datagramReceived, this, &ClassroomMonitor::hear);
    transport->startReceiving(); // throws when the port is held
    // Stored only after receiving has started, so a throw leaves no transport and start can be
    // tried again.
    m_transport = std::move(transport);
}

void ClassroomMonitor::stop()
{
    // Voice and recording end before the transport and the link close.
    m_voice->stop();
    stopRecording();
    if (m_transport) {
        // A subscription goes too: a start after this one makes its own.
        m_transport->stopReceiving();
        m_transport.reset();
    }
    if (m_link)
        m_link->close();
}

bool ClassroomMonitor::isListening() const
{
    return m_transport && m_transport->isReceiving();
}

void ClassroomMonitor::listenToVoice(const QMap<quint16, QString> &channels, QString *error)
{
    // Always restarts the recorder; without a link it stays stopped.
    m_voice->stop();
    if (m_link)
        m_voice->start(m_link->voiceRoute(), channels, error);
}

QMap<quint16, QString> ClassroomMonitor::voiceChannels(const Station &station)
{
    QMap<quint16, QString> out;
    // Rows run from 1 to ChannelTable::Rows; a row with receive port 0 is left out, and the map
    // goes from port to channel name.
    for (int row = 1; row <= ChannelTable::Rows; ++row)
        if (const quint16 port = station.voicePorts(row).receivePort())
            out.insert(port, station.channels().row(row).channel.str());
    return out;
}

void ClassroomMonitor::startRecording(const QString &path, const QString &title, double speed)
{
    auto record = std::make_unique<SessionRecord>();
    // If create throws, m_record is left as it was.
    record->create(path, title, speed);
    // A write failure the record reports by itself ends the recording the same way a thrown
    // RecordError does.
    connect(record.get(), &SessionRecord::writeFailed, this, &ClassroomMonitor::abandonRecording);
    m_record = std::move(record);
}

template <typename Write>
void ClassroomMonitor::writeRecord(Write write)
{
    // With no recording going, every write is silently skipped.
    if (!m_record)
        return;
    // Thrown on a full disk, from a socket's or a timer's slot: the
    // recording ends there and the program goes on.
    try {
        write(*m_record);
    } catch (const RecordError &e) {
        abandonRecording(QString::fromStdString(e.what()));
    }
}

void ClassroomMonitor::abandonRecording(const QString &reason)
{
    if (!m_record)
        return;
    qCInfo(lcExercise) << "recording stopped:" << reason;
    // What was committed stays readable; the rest is lost with the space.
    // The record may be the one saying so, from its own timer: it goes
    // once that has returned.
    SessionRecord *record = m_record.release();
    record->close();
    record->deleteLater();
    emit recordingFailed(reason);
}

void ClassroomMonitor::recordEvent(const RecordedEvent &event)
{
    writeRecord([&event](SessionRecord &r) { r.addEvent(event); });
}

void ClassroomMonitor::recordSea(const SeaWorld &world)
{
    writeRecord([&world](SessionRecord &r) { r.addTrack(world); });
}

void ClassroomMonitor::recordExam(const Exercise &exercise)
{
    writeRecord([&exercise](SessionRecord &r) { r.addExam(exercise); });
}

void ClassroomMonitor::stopRecording()
{
    if (!m_record)
        return;
    // Talk still going on goes in as far as it went.
    m_voice->flush();
    m_record->close();
    m_record.reset();
}

RecordedCall ClassroomMonitor::describe(const QByteArray &datagram, const QString &source, qint64 atMs,
                                        const QString &topicMmsi) const
{
    const DscCall call = parse_datagram(ascii_decode(datagram));
    const CallTexts shown = call_texts(call);
    RecordedCall r;
    r.atMs = atMs;
    // Attribution takes the transport's source, the topic's MMSI and the call's own transmitting
    // MMSI.
    r.source = TalkerBinding::callThroughServer(source, topicMmsi, call.TXMMSI.str().trimmed());
    r.call = call;
    r.from = shown.from;
    r.to = shown.to;
    r.format = shown.format;
    r.category = shown.category;
    r.information = shown.information;
    r.nature = shown.nature;
    r.latitude = shown.latitude;
    r.longitude = shown.longitude;
    r.positionTime = shown.positionTime;
    r.channel = shown.channel;
    r.kind = call_kind::of(call);
    r.simulated = m_simulated.contains(call.TXMMSI.str());
    // m_reach gets false here and true for spurts.
    if (m_reach)
        if (const std::optional<SeaReach> reach = m_reach(call.TXMMSI.str().trimmed(), false)) {
            r.onSea = true;
            r.traineesInRange = reach->traineesInRange;
            r.outOfRange = reach->outOfRange;
        }
    // The record keeps the decoded datagram text as well as the parsed call.
    r.datagram = ascii_decode(datagram);
    return r;
}

void ClassroomMonitor::hear(const QByteArray &datagram, const QString &source, qint64 atMs, const QString &topicMmsi)
{
    const RecordedCall call =
        describe(datagram, source, atMs < 0 ? QDateTime::currentMSecsSinceEpoch() : atMs, topicMmsi);
    qCDebug(lcExercise) << "heard" << call.kind << "from" << call.from << source;
    // Recorded before callHeard is emitted.
    writeRecord([&call](SessionRecord &r) { r.addCall(call); });
    emit callHeard(call, datagram);
}
