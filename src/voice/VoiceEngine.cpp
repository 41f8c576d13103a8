/*
 * Wires the eleven audio stages into their chains, moves them onto the audio thread and drives
 * them from the owner's thread. Stage settings go through onAudioThread(), whose work is done
 * before it returns, while open() and close() are called on the stages directly. The receiver
 * closes while the microphone or a transmitted file is on the channel and reopens when it ends.
 * With recognition on, stopTalking() hands the spurt to a SpeechWorker on the speech thread, and
 * each result is built into a transcript datagram and sent beside the voice.
 */
#include "VoiceEngine.h"

#include "AudioDevices.h"
#include "AudioThread.h"
#include "GsmCodec.h"
#include "GsmCodecStage.h"
#include "MicrophoneInput.h"
#include "PcmResampler.h"
#include "SpeakerOutput.h"
#include "SpeechAudio.h"
#include "SpeechWorker.h"
#include "VoiceLogging.h"
#include "VoiceReceiver.h"
#include "VoiceSender.h"
#include "WavFileSource.h"
#include "core/config/AudioDeviceChoice.h"

#include <QDeadlineTimer>
#include <QThread>

// m_ownAudio is declared before m_audio, so it already exists when m_audio falls back to it; the
// stages have no parent, which lets each be moved to the audio thread.
VoiceEngine::VoiceEngine(AudioThread *audio, QObject *parent)
    : QObject(parent), m_ownAudio(audio ? nullptr : std::make_unique<AudioThread>()),
      m_audio(audio ? audio : m_ownAudio.get()), m_microphone(new MicrophoneInput),
      m_encoder(new GsmCodecStage(GsmCodecStage::Encode)), m_sender(new VoiceSender), m_receiver(new VoiceReceiver),
      m_decoder(new GsmCodecStage(GsmCodecStage::Decode)), m_speaker(new SpeakerOutput),
      m_fileSource(new WavFileSource), m_resampler(new PcmResampler), m_fileSpeaker(new SpeakerOutput),
      m_alarmTone(new AlarmTone), m_alarmSpeaker(new SpeakerOutput)
{
    // The names the original components had, for a developer's look.
    const std::pair<AudioStage *, const char *> stages[] = {
        {m_microphone, "InDevice1"}, {m_encoder, "Encoder"},          {m_sender, "BroadcastTX"},
        {m_receiver, "BroadcastRX"}, {m_decoder, "decoder"},          {m_speaker, "OutDevice1"},
        {m_fileSource, "WaveRead2"}, {m_resampler, "Resampler2"},     {m_fileSpeaker, "OutDevice2"},
        {m_alarmTone, "AlarmTone"},  {m_alarmSpeaker, "AlarmSpeaker"}};
    for (const auto &[stage, name] : stages) {
        stage->setObjectName(QLatin1String(name));
        stage->moveToThread(m_audio->thread());
    }
    // transmitFile() and stopFile() later swap the microphone's and the file source's consumers.
    m_microphone->setConsumer(m_encoder);
    m_encoder->setConsumer(m_sender);
    m_receiver->setConsumer(m_decoder);
    m_decoder->setConsumer(m_speaker);
    m_fileSource->setConsumer(m_resampler);
    m_resampler->setConsumer(m_fileSpeaker);
    m_alarmTone->setConsumer(m_alarmSpeaker);
    m_receiver->setRadioPath(&m_path);
    m_decoder->setRadioPath(&m_path);
    onAudioThread([this] {
        m_sender->setPort(17000);
        m_sender->setBindAddress(QStringLiteral("0.0.0.0"));
        m_receiver->setPort(17016);
        // A message file has no one waiting on its first word; a longer
        // buffer keeps it smooth on a busy machine.
        m_fileSpeaker->setBufferMilliseconds(60);
        m_microphone->setDeliveryRate(GsmCodec::SampleRate);
    });
    // Queued, because the decoder emits on the audio thread; each emission becomes one
    // voiceActivity() on the engine's thread.
    connect(m_decoder, &AudioStage::dataAvailable, this, &VoiceEngine::voiceActivity, Qt::QueuedConnection);
    connect(m_audio, &AudioThread::connected, this, &VoiceEngine::classroomVoiceConnected);
    connect(m_audio, &AudioThread::disconnected, this, &VoiceEngine::classroomVoiceDisconnected);
}

VoiceEngine::~VoiceEngine()
{
    // Recognition stops first, so the speech thread is joined and its worker deleted before the
    // sender it uses goes.
    setSpeechRecognition(false);
    const std::initializer_list<AudioStage *> stages{m_microphone,  m_encoder,   m_sender,      m_receiver,
                                                     m_decoder,     m_speaker,   m_fileSource,  m_resampler,
                                                     m_fileSpeaker, m_alarmTone, m_alarmSpeaker};
    for (AudioStage *stage : stages)
        stage->close();
    // Every stage is closed and unlinked before any is deleted, so none passes data on to a stage
    // already gone.
    for (AudioStage *stage : stages)
        stage->setConsumer(nullptr);
    // On the audio thread, which may go on for other engines.
    onAudioThread([&stages] { qDeleteAll(stages); });
}

void VoiceEngine::onAudioThread(const std::function<void()> &work) const
{
    m_audio->run(work);
}

void VoiceEngine::setPorts(quint16 receivePort, quint16 transmitPort)
{
    onAudioThread([=, this] {
        m_receiver->setPort(receivePort);
        m_sender->setPort(transmitPort);
    });
}

void VoiceEngine::setRoute(const VoiceRoute &route)
{
    // Only a receiver that was listening is reopened on the new route; the sender stays closed.
    const bool listening = m_receiver->isActive();
    m_receiver->close();
    m_sender->close();
    m_route = route;
    onAudioThread([=, this] {
        m_sender->setRoute(route);
        m_receiver->setRoute(route);
    });
    if (listening)
        openReceiver();
}

void VoiceEngine::join(const ClassroomLink &link)
{
    setRoute(m_audio->route(link));
}

void VoiceEngine::setTalker(quint32 mmsi)
{
    onAudioThread([=, this] { m_sender->setTalker(mmsi); });
}

void VoiceEngine::tune(quint16 receivePort, quint16 transmitPort)
{
    onAudioThread([=, this] { m_sender->setPort(transmitPort); });
    // retune() opens a closed receiver, and moves an open one to the new port; a port it cannot
    // bind leaves it closed.
    if (!m_receiver->retune(receivePort))
        qCInfo(lcVoice) << "voice receiver could not bind port" << receivePort;
}

void VoiceEngine::setReceiveBindAddress(const QString &address)
{
    onAudioThread([=, this] { m_receiver->setBindAddress(address); });
}

void VoiceEngine::rebind(const QString &address)
{
    m_receiver->close();
    setReceiveBindAddress(address);
    openReceiver();
}

bool VoiceEngine::openReceiver()
{
    const bool ok = m_receiver->open();
    if (!ok)
        qCInfo(lcVoice) << "voice receiver could not bind port" << m_receiver->port();
    return ok;
}

void VoiceEngine::closeReceiver()
{
    m_receiver->close();
}

void VoiceEngine::setTransmitDestination(const QHostAddress &address)
{
    onAudioThread([=, this] { m_sender->setDestination(address); });
}

VoiceEngine::Talk VoiceEngine::startTalking()
{
    // Without an input device the receiver is left as it was.
    if (audio_devices::input_count() < 1)
        return Talk::NoMicrophone;
    m_receiver->close();
    if (!m_microphone->open()) {
        qCInfo(lcVoice) << "microphone" << m_microphone->deviceId() << "did not open";
        // A microphone that fails to open must not leave the channel unheard, so the receiver
        // opens again.
        m_receiver->open();
        return Talk::MicrophoneFailed;
    }
    m_talking = true;
    return Talk::Started;
}

void VoiceEngine::stopTalking()
{
    // Read before anything closes, so resultMs counts from the release itself.
    const qint64 released = QDeadlineTimer::current().deadline();
    m_microphone->close();
    m_talking = false;
    m_receiver->open();
    if (!m_speechWorker)
        return;
    SpeechWorker::Spurt spurt;
    spurt.pcm = m_microphone->takeSpeech();
    spurt.stream = m_sender->stream();
    spurt.talker = m_sender->talker();
    spurt.port = m_sender->port();
    spurt.releasedMs = released;
    // Under a quarter of speech_audio::SampleRate in samples is not recognised.
    if (spurt.pcm.size() < speech_audio::SampleRate / 4)
        return; // a click of the key, no speech
    // The worker lives on the speech thread, so this is queued there with its own copy of the
    // spurt and returns at once.
    QMetaObject::invokeMethod(m_speechWorker, [worker = m_speechWorker, spurt] { worker->recognize(spurt); });
}

void VoiceEngine::setSpeechRecognition(bool on)
{
    m_microphone->setSpeechCapture(on);
    if (!on) {
        if (m_speechThread) {
            m_speechThread->quit();
            // The worker is deleted only after wait(), when its thread can no longer be running
            // recognize().
            m_speechThread->wait();
            delete m_speechWorker;
            m_speechWorker = nullptr;
            m_speechThread.reset();
        }
        return;
    }
    // Turning it on again keeps the thread and worker already running.
    if (m_speechThread)
        return;
    m_speechThread = std::make_unique<QThread>();
    m_speechThread->setObjectName(QStringLiteral("speech"));
    m_speechWorker = new SpeechWorker;
    m_speechWorker->moveToThread(m_speechThread.get());
    // With this as context the lambda runs on the engine's thread; the datagram goes to the
    // sender's thread without waiting, and the transcript is emitted here.
    connect(m_speechWorker, &SpeechWorker::recognised, this, [this](const SpokenTranscript &transcript, quint16 port) {
        const QByteArray datagram = transcript_packet::build(transcript);
        QMetaObject::invokeMethod(m_sender, [sender = m_sender, datagram, port] {
            if (!sender->sendAside(datagram, port))
                qCInfo(lcVoice) << "the words of a spurt were not sent on port" << port;
        });
        emit spurtRecognised(transcript);
    });
    connect(m_speechWorker, &SpeechWorker::unavailable, this,
            [](const QString &why) { qCInfo(lcVoice) << "speech recognition is off:" << why; });
    m_speechThread->start();
}

// The previous file closes before the name changes; the new one opens after.
bool VoiceEngine::playFile(const QString &path)
{
    m_fileSource->close();
    onAudioThread([=, this] { m_fileSource->setFileName(path); });
    return m_fileSource->open();
}

bool VoiceEngine::transmitFile(const QString &path)
{
    m_receiver->close();
    // Unlinked so the microphone cannot feed the encoder alongside the file.
    m_microphone->setConsumer(nullptr);
    m_fileSource->setConsumer(m_encoder);
    return playFile(path);
}

void VoiceEngine::stopFile()
{
    m_fileSource->close();
    // The playing chain is relinked before the receiver reopens.
    m_fileSource->setConsumer(m_resampler);
    m_microphone->setConsumer(m_encoder);
    onAudioThread([this] { m_fileSource->setFileName(QString()); });
    m_fileSpeaker->close();
    m_resampler->close();
    m_receiver->open();
}

void VoiceEngine::soundAlarm(AlarmTone::Pattern pattern)
{
    // None closes the tone before the pattern is stored; any other pattern is stored first, and a
    // tone already sounding is not reopened.
    if (pattern == AlarmTone::Pattern::None) {
        m_alarmTone->close(); // and its loudspeaker stream
        m_alarmTone->setPattern(pattern);
        return;
    }
    m_alarmTone->setPattern(pattern);
    if (!m_alarmTone->isActive() && !m_alarmTone->open())
        qCInfo(lcVoice) << "the alarm sound has no loudspeaker";
}

void VoiceEngine::closeAll()
{
    m_sender->close();
    m_receiver->close();
    m_fileSource->close();
    m_fileSpeaker->close();
    soundAlarm(AlarmTone::Pattern::None);
}

QString VoiceEngine::fileError() const
{
    QString error;
    // error is captured by reference, which holds because onAudioThread() returns only after the
    // work has run.
    onAudioThread([&error, this] { error = m_fileSource->error(); });
    return error;
}

bool VoiceEngine::isPlayingFile() const
{
    return m_fileSpeaker->isActive();
}

bool VoiceEngine::isTransmitting() const
{
    return m_encoder->isActive();
}

void VoiceEngine::applyDeviceChoice(const AudioDeviceChoice &c, int listShift)
{
    onAudioThread([=, this] {
        // With listShift 1 a choice of 3 becomes device 2.
        m_microphone->setDeviceId(c.waveIn - listShift);
        m_microphone->setSilenceDetectionMode(c.silenceMode);
        m_microphone->setPcmFormat(c.recording);
        m_speaker->setDeviceId(c.waveOut - listShift);
        m_alarmSpeaker->setDeviceId(c.waveOut - listShift);
        m_encoder->setDriverMode(0); // only the built-in codecs exist here
        m_encoder->setFormatTag(format_tag::Gsm610);
    });
}
