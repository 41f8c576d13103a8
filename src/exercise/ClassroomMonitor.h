#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include "SessionRecord.h"
#include "core/classroom/ClassroomLink.h"

class DscTransport;
class MqttConnection;
class Station;
class VoiceRecorder;

// What a classroom sends, heard in one place: every DSC call on the data
// port and every talk spurt on every channel and, while recording, all of
// it in a session record. The exercise runner and the instructor console
// listen through it; it runs on the same PC as a station, whose receive
// port it leaves alone. Through a classroom server it hears the room's calls
// for the data port and every channel's voice topic instead.
class ClassroomMonitor : public QObject
{
    Q_OBJECT
public:
    // Listens to the classroom link reaches, on its data port.
    explicit ClassroomMonitor(ClassroomLink &link, QObject *parent = nullptr);
    ~ClassroomMonitor() override;

    quint16 dataPort() const;
    // The link it listens through; null once the link has gone.
    ClassroomLink *link() const { return m_link; }
    // The connection to the server, shared with the simulated stations;
    // null while no server is in use.
    MqttConnection *classroomConnection() const;
    // Binds the data port, or connects to the classroom server; throws
    // std::runtime_error with the station's own words when another program
    // holds the port, or the server's keys cannot be used.
    void start();
    void stop();
    bool isListening() const;

    // Hears the voice of these channels (port → channel); error names the
    // ports that could not be had.
    void listenToVoice(const QMap<quint16, QString> &channels, QString *error);
    // Every channel of a station's table, by its receive port.
    static QMap<quint16, QString> voiceChannels(const Station &station);

    // Starts a new record (RecordError when it cannot); the calls and talk
    // spurts go into it until stopRecording().
    void startRecording(const QString &path, const QString &title, double speed);
    void stopRecording();
    // Null while not recording.
    const SessionRecord *record() const { return m_record.get(); }
    bool isRecording() const { return m_record != nullptr; }
    // Into the record, while recording; a write that fails stops it.
    void recordEvent(const RecordedEvent &event);
    // The exercise's expectations, tasks, faults and roster, for the debrief.
    void recordExam(const Exercise &exercise);

    // On an exercise's sea: who could hear a sender's call (voice: make out
    // its voice), or nothing when the sea cannot say (the sender not on
    // it); kept with each call and talk spurt.
    struct SeaReach
    {
        QStringList traineesInRange;
        QStringList outOfRange; // every station on the sea that could not
    };
    using Reach = std::function<std::optional<SeaReach>(const QString &senderMmsi, bool voice)>;
    void setReach(Reach reach) { m_reach = std::move(reach); }
    // Every station's place on the sea into the record, while recording.
    void recordSea(const SeaWorld &world);

    // Calls from these MMSIs are the program's own (simulated stations).
    void setSimulated(const QSet<QString> &mmsis) { m_simulated = mmsis; }
    void addSimulated(const QString &mmsi) { m_simulated.insert(mmsi); }
    bool isSimulated(const QString &mmsi) const { return m_simulated.contains(mmsi); }

    // One datagram as heard (the socket's path, and tests'), at atMs since
    // the epoch (when the socket had it; by default now); topicMmsi: the
    // MMSI whose broker topic carried it. A call whose sender is not that
    // MMSI (a distress alert sent for another vessel) names the topic in
    // its source: "mqtt://host:1883 (topic 274111001)".
    void hear(const QByteArray &datagram, const QString &source, qint64 atMs = -1,
              const QString &topicMmsi = QString());
    // A datagram as the record and the console show it.
    RecordedCall describe(const QByteArray &datagram, const QString &source, qint64 atMs,
                          const QString &topicMmsi = QString()) const;

signals:
    void callHeard(const RecordedCall &call, const QByteArray &datagram);
    void spurtStarted(const QString &channel, const QString &talker);
    void spurtEnded(const RecordedSpurt &spurt);
    // A spurt that had ended got its words (its talker's station
    // recognised it after the release): the spurt again, with them.
    void spurtRecognised(const RecordedSpurt &spurt);
    // The loudness of the voice on a channel now, 0 to 32767.
    void voiceLevel(const QString &channel, int level);
    // The classroom server's connection came up, or went down.
    void serverConnected();
    void serverDisconnected(const QString &reason);
    // The record could not be written (the disk is full) and was closed as
    // far as it went: "<file>: disk full". Said once per recording.
    void recordingFailed(const QString &reason);

private:
    template <typename Write>
    void writeRecord(Write write);
    void abandonRecording(const QString &reason);
    // Words and spurts meet in whichever order they come.
    void pairWords(const RecordedSpeech &speech);
    void attachWords(RecordedSpurt &spurt);

    // Its owner may end first, as a window's children go.
    QPointer<ClassroomLink> m_link;
    // The data port's datagrams: UDP, or the classroom server's topics.
    std::unique_ptr<DscTransport> m_transport;
    VoiceRecorder *m_voice = nullptr;
    std::unique_ptr<SessionRecord> m_record;
    QSet<QString> m_simulated;
    Reach m_reach;
    // By talker and channel: the last spurt ended (without its audio), and
    // words that came before their spurt had ended.
    QHash<QString, RecordedSpurt> m_lastSpurt;
    QHash<QString, RecordedSpeech> m_earlyWords;
};
