#pragma once

#include <QHostAddress>
#include <QObject>
#include <functional>
#include <memory>

#include "AlarmTone.h"
#include "RadioPath.h"
#include "TranscriptPacket.h"
#include "core/classroom/ClassroomLink.h"

class AudioStage;
class AudioThread;
class GsmCodecStage;
class MicrophoneInput;
class PcmResampler;
class QThread;
class SpeechWorker;
class SpeakerOutput;
class VoiceReceiver;
class VoiceSender;
class WavFileSource;
struct AudioDeviceChoice;

// The station's radio audio on a thread of its own, so a busy window (a
// flood of calls, a modal dialog) never makes the voice stutter. It owns
// three chains:
//   microphone → GSM encoder → voice sender          (push-to-talk)
//   voice receiver → GSM decoder → loudspeaker       (the channel)
//   WAV file → resampler → loudspeaker               (playing a message)
// and links the WAV file to the encoder instead to transmit a message.
// Every call is made on the owner's thread and carried out on the audio
// thread before it returns. Engines may share one audio thread, and with it
// one connection to a classroom server (a session's played stations).
class VoiceEngine : public QObject
{
    Q_OBJECT
public:
    // On audio's thread, which must outlive the engine; none: a thread of its own.
    explicit VoiceEngine(AudioThread *audio = nullptr, QObject *parent = nullptr);
    ~VoiceEngine() override;

    // Ports of the channel's streams, used from their next opening; 0 keeps
    // that stream closed.
    void setPorts(quint16 receivePort, quint16 transmitPort);
    // A channel change: the receiver listens on receivePort from now on
    // (opened if it was not), the loudspeaker's stream going on as it was;
    // the sender uses transmitPort from its next opening.
    void tune(quint16 receivePort, quint16 transmitPort);
    // The receiver's local address ("0.0.0.0" or empty: every address),
    // used from its next opening.
    void setReceiveBindAddress(const QString &address);
    // Reopens the receiver on address.
    void rebind(const QString &address);
    bool openReceiver();
    void closeReceiver();
    // Where the voice sender sends: the broadcast address unless told
    // otherwise (benchmarks on loopback).
    void setTransmitDestination(const QHostAddress &address);

    // The way voice goes from now on, as a classroom link hands it out. The
    // receiver reopens if it was open.
    void setRoute(const VoiceRoute &route);
    // The link's route on this engine's audio thread: through its server
    // over the thread's one voice connection, or by UDP.
    void join(const ClassroomLink &link);
    bool usesClassroomServer() const { return m_route.viaServer(); }
    AudioThread &audioThread() const { return *m_audio; }

    // The VHF paths from the talkers on an exercise's sea to this station;
    // none (the default): every talker heard clean.
    void setRadioPaths(const QHash<quint32, RadioPath::Path> &paths) { m_path.set(paths); }

    // The MMSI the station's voice packets name as their talker.
    void setTalker(quint32 mmsi);

    enum class Talk { Started, NoMicrophone, MicrophoneFailed };
    // The receiver closes while the station talks.
    Talk startTalking();
    void stopTalking();
    bool isTalking() const { return m_talking; }

    // A WAV message on the loudspeaker, or on the channel in place of the
    // microphone; either ends by itself at the end of the file.
    // False, and fileError() says why, when the file cannot be played.
    bool playFile(const QString &path);
    bool transmitFile(const QString &path);
    QString fileError() const;
    // Ends either, links the chains back and opens the receiver again.
    void stopFile();
    bool isPlayingFile() const;
    // The window closes: both voice streams and any file end.
    void closeAll();
    // The encoder runs: the microphone or a file is on the channel.
    bool isTransmitting() const;

    // Each talk spurt recognised after the release (on a thread of its
    // own), its words sent beside the voice on its channel and told by
    // spurtRecognised(). Off by default; on only where the speech model is
    // installed (SpeechRecognizer::modelFolder()).
    void setSpeechRecognition(bool on);
    bool speechRecognition() const { return m_speechThread != nullptr; }

    // The alarm sound on the loudspeaker until told None; a new pattern
    // plays from its start.
    void soundAlarm(AlarmTone::Pattern pattern);
    AlarmTone::Pattern alarmSound() const { return m_alarmTone->pattern(); }
    const SpeakerOutput &alarmSpeaker() const { return *m_alarmSpeaker; }

    // Devices, recording format and codec of the audio device choice;
    // listShift is 1 where position 0 of the device lists is the default device.
    void applyDeviceChoice(const AudioDeviceChoice &choice, int listShift);

    // The stages, for a look at their state.
    const MicrophoneInput &microphone() const { return *m_microphone; }
    const GsmCodecStage &encoder() const { return *m_encoder; }
    const VoiceSender &sender() const { return *m_sender; }
    const VoiceReceiver &receiver() const { return *m_receiver; }
    const GsmCodecStage &decoder() const { return *m_decoder; }
    const SpeakerOutput &speaker() const { return *m_speaker; }
    const WavFileSource &fileSource() const { return *m_fileSource; }
    const SpeakerOutput &fileSpeaker() const { return *m_fileSpeaker; }

signals:
    // Voice arrived on the channel (one signal per codec block).
    void voiceActivity();
    // The classroom server's connection for voice came up, or went down
    // (reason names the server and says why).
    void classroomVoiceConnected();
    void classroomVoiceDisconnected(const QString &reason);
    // What the station's own last spurt said, as recognised.
    void spurtRecognised(const SpokenTranscript &transcript);

private:
    void onAudioThread(const std::function<void()> &work) const;

    std::unique_ptr<AudioThread> m_ownAudio; // without a shared one
    AudioThread *m_audio;
    MicrophoneInput *m_microphone;
    GsmCodecStage *m_encoder;
    VoiceSender *m_sender;
    VoiceReceiver *m_receiver;
    GsmCodecStage *m_decoder;
    SpeakerOutput *m_speaker;
    WavFileSource *m_fileSource;
    PcmResampler *m_resampler;
    SpeakerOutput *m_fileSpeaker;
    AlarmTone *m_alarmTone;
    SpeakerOutput *m_alarmSpeaker;
    std::unique_ptr<QThread> m_speechThread; // while recognition is on
    SpeechWorker *m_speechWorker = nullptr;  // on m_speechThread
    VoiceRoute m_route;
    RadioPath m_path; // read by the receiver and the decoder
    bool m_talking = false;
};
