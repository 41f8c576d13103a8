// Voice figures: GSM 6.10 speed as a real-time factor; the software voice
// delay from a PCM frame entering the encoder to the same audio leaving the
// decoder toward the loudspeaker over loopback (and the playout queue's
// share); the CPU a station spends talking and listening. With a sound
// server (PULSE_SERVER, as scripts/sound-server starts one) the talking and
// listening figures use the real devices, and mouth to ear is measured
// beside the machine's floor and, where Mosquitto is installed, through a
// private classroom server on loopback; its last line is for scripts. Run headless;
// QUILLET_BENCH_RUNS sets the mouth-to-ear runs (5).
#include "ClickMicrophone.h"
#include "MonotonicClock.h"
#include "MouthToEar.h"
#include "Percentile.h"
#include "PrivateBroker.h"
#include "RunFor.h"
#include "Tone.h"
#include "TwoStationRig.h"
#include "core/classroom/ClassroomLink.h"
#include "core/config/AudioDeviceChoice.h"
#include "core/config/ClassroomServer.h"
#include "voice/AudioDevices.h"
#include "voice/GsmCodec.h"
#include "voice/GsmCodecStage.h"
#include "voice/MicrophoneInput.h"
#include "voice/SpeakerOutput.h"
#include "voice/VoiceEngine.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void codecSpeed()
{
    GsmCodec codec;
    std::vector<qint16> pcm(GsmCodec::BlockSamples);
    for (int i = 0; i < GsmCodec::BlockSamples; ++i)
        pcm[i] = qint16(8000 * std::sin(i * 0.7));
    const int blocks = 5000; // 200 s of audio
    QElapsedTimer t;
    t.start();
    QByteArray block;
    for (int i = 0; i < blocks; ++i)
        block = codec.encode(pcm.data());
    const double encode = t.nsecsElapsed() / 1e9;
    t.restart();
    for (int i = 0; i < blocks; ++i)
        codec.decode(block, pcm.data());
    const double decode = t.nsecsElapsed() / 1e9;
    const double audio = blocks * 0.040;
    std::printf("GSM 6.10 at 8000 Hz: encode %.0fx real time (%.1f us per 40 ms block), decode %.0fx (%.1f us)\n",
                audio / encode, encode / blocks * 1e6, audio / decode, decode / blocks * 1e6);
}

// A host floods the channel with packets of ever new talk spurts while a
// talker holds it: what refusing one costs the listener, and how many of
// the talker's blocks still reach the decoder.
void takeoverFlood()
{
    VoiceReceiver receiver;
    GsmCodecStage decoder(GsmCodecStage::Decode);
    receiver.setConsumer(&decoder);
    decoder.open();
    const QByteArray block(GsmCodec::FrameBytes, '\x11');
    const int floodPackets = 1000000, talkerEvery = 400; // one talker packet per 400 flood packets
    QElapsedTimer clock;
    clock.start();
    quint32 sequence = 0;
    for (int i = 0; i < floodPackets; ++i) {
        if (i % talkerEvery == 0)
            receiver.receive(voice_packet::build(7, sequence++, 0, block));
        receiver.receive(voice_packet::build(quint16(1000 + i % 60000), 0, 0, block));
    }
    const double ns = double(clock.nsecsElapsed()) / floodPackets;
    std::printf("take-over flood: %.2f us per refused packet (%.1f%% of a core at 10,000 packets/s); "
                "%llu refused, %d of %u talker packets passed on\n",
                ns / 1000, ns * 10000 / 1e9 * 100, receiver.packetsRefused(), receiver.packetsReceived(), sequence);
}

// Encoder -> sender -> loopback -> receiver -> decoder, pulled every 10 ms
// as a sound card would. Bursts of tone go in every 300 ms; the delay is
// until the pulled audio carries the burst.
void softwareLatency()
{
    GsmCodecStage encoder(GsmCodecStage::Encode);
    VoiceSender sender;
    VoiceReceiver receiver;
    GsmCodecStage decoder(GsmCodecStage::Decode);
    encoder.setConsumer(&sender);
    sender.setPort(19300);
    sender.setDestination(QHostAddress::LocalHost);
    receiver.setPort(19300);
    receiver.setBindAddress("127.0.0.1");
    receiver.setConsumer(&decoder);
    receiver.open();
    encoder.open();

    const StreamFormat in{format_tag::Pcm, 8000, 1, 16};
    const StreamFormat out{format_tag::Pcm, 48000, 1, 16};
    QElapsedTimer clock;
    clock.start();
    qint64 injected = -1, arrived = -1;
    std::vector<double> total, jitter;
    QObject::connect(&decoder, &AudioStage::dataAvailable, [&] {
        if (injected >= 0 && arrived < 0)
            arrived = clock.nsecsElapsed();
    });
    // The talker never stops: silence between bursts, as a microphone sends.
    QTimer talk;
    int block = 0;
    QObject::connect(&talk, &QTimer::timeout, [&] {
        const bool burst = block++ % 16 == 8 && injected < 0;
        QByteArray pcm(GsmCodec::FrameSamples * 2, '\0');
        if (burst) {
            qint16 *s = reinterpret_cast<qint16 *>(pcm.data());
            for (int i = 0; i < GsmCodec::FrameSamples; ++i)
                s[i] = qint16(12000 * std::sin(i * 2 * M_PI * 1000 / 8000));
            injected = clock.nsecsElapsed();
            arrived = -1;
        }
        encoder.write({pcm, in, 0, 0});
    });
    QTimer sink;
    QObject::connect(&sink, &QTimer::timeout, [&] {
        std::vector<qint16> pcm(480);
        decoder.pull(reinterpret_cast<char *>(pcm.data()), qint64(pcm.size() * 2), out);
        int loud = 0;
        for (qint16 s : pcm)
            loud += std::abs(s) > 2000;
        if (injected >= 0 && arrived >= 0 && loud > 20) {
            const qint64 now = clock.nsecsElapsed();
            total.push_back((now - injected) / 1e6);
            jitter.push_back((now - arrived) / 1e6);
            injected = -1;
        }
    });
    talk.setTimerType(Qt::PreciseTimer);
    sink.setTimerType(Qt::PreciseTimer);
    talk.start(20);
    sink.start(10);
    run_for(30000);
    std::printf("software voice delay, encoder in -> decoder out over loopback (%zu bursts): p50 %.1f ms, "
                "p99 %.1f ms; of it in the playout queue and output pull: p50 %.1f ms, p99 %.1f ms\n"
                "  (add up to 20 ms of framing: a frame leaves only when its 160 samples are complete)\n",
                total.size(), percentile(total, 0.5), percentile(total, 0.99), percentile(jitter, 0.5),
                percentile(jitter, 0.99));
    encoder.close();
    receiver.close();
}

// A talking station and a listening one on loopback, as two stations' voice
// engines on one channel.
struct TwoStations
{
    VoiceEngine talker, listener;
    TwoStations(quint16 port, const AudioDeviceChoice &talkerDevices, const AudioDeviceChoice &listenerDevices)
    {
        talker.applyDeviceChoice(talkerDevices, 0);
        talker.setPorts(port + 1, port);
        talker.setTransmitDestination(QHostAddress::LocalHost);
        listener.applyDeviceChoice(listenerDevices, 0);
        listener.setPorts(port, port + 2);
        listener.setReceiveBindAddress(QStringLiteral("127.0.0.1"));
    }
};

void stationCpu()
{
    if (audio_devices::input_count() == 0) {
        std::printf("talking and listening CPU: no sound server (run under scripts/sound-server)\n");
        return;
    }
    // The default devices (-1), recording 44100 Hz stereo.
    AudioDeviceChoice devices;
    devices.waveIn = devices.waveOut = -1;
    TwoStations stations(19400, devices, devices);

    const int seconds = 10;
    double before = cpuSeconds();
    stations.talker.startTalking();
    run_for(seconds * 1000);
    stations.talker.stopTalking();
    stations.talker.closeReceiver();
    const double talking = (cpuSeconds() - before) / seconds * 100;

    // Listening: the other station's packets arrive; this one plays them.
    stations.listener.openReceiver();
    stations.talker.startTalking();
    run_for(1000);
    before = cpuSeconds();
    const double talkerOnly = talking;
    run_for(seconds * 1000);
    const double both = (cpuSeconds() - before) / seconds * 100;
    stations.talker.stopTalking();
    stations.listener.closeReceiver();
    std::printf("station CPU (one core = 100%%): talking %.1f%%, listening %.1f%% (both ends in one process: "
                "%.1f%%, less the talker's %.1f%%)\n",
                talkerOnly, both - talkerOnly, both, talkerOnly);
}

// Notes when each click reaches it, to the sample (monotonic ns): a
// chunk's samples are dated back from the moment the chunk came.
class ClickDetector : public AudioStage
{
public:
    std::vector<qint64> onsets; // ns on the clock
    void write(const AudioChunk &chunk) override
    {
        const qint64 now = monotonic_ns();
        const int channels = std::max(1, chunk.format.channels);
        const qsizetype frames = chunk.data.size() / (2 * channels);
        const qint16 *s = reinterpret_cast<const qint16 *>(chunk.data.constData());
        for (qsizetype i = 0; i < frames; ++i) {
            if (std::abs(s[i * channels]) < 4000)
                continue;
            const qint64 at = now - qint64(frames - i) * 1000000000 / chunk.format.sampleRate;
            if (onsets.empty() || at - onsets.back() > 200000000)
                onsets.push_back(at);
        }
    }

protected:
    bool doOpen() override { return true; }
    void doClose() override {}
};

QString pactl(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

int deviceIndex(const QList<QAudioDevice> &devices, const QByteArray &id)
{
    for (int i = 0; i < devices.size(); ++i)
        if (devices[i].id() == id)
            return i;
    return -1;
}

// The machine's floor: the click microphone read in 10 ms pieces, sent as
// raw PCM over UDP on loopback and written straight to a push-mode sink
// with a buffer as short as plays. No codec, no jitter handling.
class FloorPath : public QObject
{
public:
    FloorPath(const QAudioDevice &mic, const QAudioDevice &speaker)
    {
        QAudioFormat format;
        format.setSampleRate(16000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_receive.bind(QHostAddress::LocalHost, 0);
        m_source = new QAudioSource(mic, format, this);
        m_source->setBufferSize(format.bytesForDuration(10000));
        m_sink = new QAudioSink(speaker, format, this);
        m_sink->setBufferSize(format.bytesForDuration(20000));
        m_out = m_sink->start();
        m_in = m_source->start();
        connect(&m_poll, &QTimer::timeout, this, [this] {
            const QByteArray pcm = m_in ? m_in->readAll() : QByteArray();
            for (qsizetype at = 0; at < pcm.size(); at += 320)
                m_send.writeDatagram(pcm.mid(at, 320), QHostAddress::LocalHost, m_receive.localPort());
        });
        connect(&m_receive, &QUdpSocket::readyRead, this, [this] {
            while (m_receive.hasPendingDatagrams()) {
                const QNetworkDatagram d = m_receive.receiveDatagram();
                if (m_out)
                    m_out->write(d.data());
            }
        });
        m_poll.setTimerType(Qt::PreciseTimer);
        m_poll.start(2);
    }
    ~FloorPath() override
    {
        m_source->stop();
        m_sink->stop();
    }

private:
    QAudioSource *m_source;
    QAudioSink *m_sink;
    QIODevice *m_in = nullptr;
    QIODevice *m_out = nullptr;
    QUdpSocket m_send, m_receive;
    QTimer m_poll;
};

QString runList(const PathFigures &f)
{
    QStringList out;
    for (double p : f.runP50)
        out << QString::number(p, 'f', 0);
    return out.join(QLatin1Char(' '));
}

// Mouth to ear as trainees hear it: two station programs, each on a PC of
// its own (a network namespace) with a sound server of its own, talking
// over UDP in network mode. Each run has four transmissions: the trainee
// presses push-to-talk, starts speaking 0.3 s later (a 10 ms click, then
// one every 0.5 s) and lets go after 4 s; 2 to 3 s pass between them.
// Before the first and the third both stations switch channel, as two
// trainees go to the working channel they agreed, and the talker presses
// at once: 0.3 s later in the first, speaking at the press in the third. The
// floor runs on the same hosts and sound servers, raw PCM over UDP. With
// Mosquitto, the same again through a classroom server on a third host.
// The CPU of each station program: B idle for 10 s, and while A talks, A
// talking and B listening. QUILLET_BENCH_ONLY=two-station runs this alone;
// QUILLET_RIG_A11Y=1 runs each window on a display with an accessibility
// bus and its bridge on.
void twoStationMouthToEar(int runs)
{
    const QString why = TwoStationRig::unavailable();
    if (!why.isEmpty()) {
        std::printf("two-station mouth to ear: not measured (%s)\n", qPrintable(why));
        return;
    }
    QRandomGenerator random(20);
    int row = 40; // channel 72
    // CPU seconds of A and B while A talks, and the seconds talked.
    double talkerCpu = 0, listenerCpu = 0, talked = 0;
    auto transmissions = [&](TwoStationRig &rig, bool station) {
        for (int t = 0; t < 4; ++t) {
            const bool change = t % 2 == 0;
            if (station && change && !rig.tune(++row % 2 ? 41 : 40))
                std::printf("  the channel was not changed\n");
            const double a = rig.stationCpu(0), b = rig.stationCpu(1);
            QElapsedTimer pressed;
            pressed.start();
            if (station && !rig.talk())
                std::printf("  push-to-talk was not taken\n");
            for (int c = 0; c < 8; ++c) {
                run_for(c == 0 ? (t == 2 ? 5 : 300) : 500);
                rig.mouth().click(c == 0, 1);
            }
            run_for(200);
            if (station) {
                rig.release();
                talkerCpu += rig.stationCpu(0) - a;
                listenerCpu += rig.stationCpu(1) - b;
                talked += pressed.elapsed() / 1000.0;
            }
            run_for(2000 + int(random.bounded(1000)));
        }
    };
    auto collect = [](TwoStationRig &rig, PathFigures &figures) {
        run_for(400);
        if (qEnvironmentVariableIsSet("QUILLET_RIG_TRACE")) {
            for (const ClickMicrophone::Click &c : rig.mouth().clicks()) {
                const auto ear = std::lower_bound(rig.ear().onsets.begin(), rig.ear().onsets.end(), c.at);
                std::printf("click %.1f%s ear %.1f\n", c.at / 1e6, c.first ? " first" : "",
                            ear == rig.ear().onsets.end() ? 0 : *ear / 1e6);
            }
            std::printf("%s\n", rig.stationErrors().constData());
        }
        // From the click going into A's microphone to B's loudspeaker as
        // recorded: no capture delay of a tap is taken off, the floor is the same.
        score(rig.mouth().clicks(), rig.ear().onsets, {}, figures);
        rig.mouth().clear();
        rig.ear().clear();
    };
    PathFigures station, floor, viaServer;
    struct Cpu
    {
        double idle = 0, listening = 0, talking = 0;
    } cpu;
    for (const bool viaBroker : {false, true}) {
        if (viaBroker
            && (QStandardPaths::findExecutable(QStringLiteral("mosquitto")).isEmpty()
                || qEnvironmentVariableIsSet("QUILLET_BENCH_NO_SERVER")))
            break;
        TwoStationRig rig(QStringLiteral("qvb"), QStringLiteral("10.234.0"));
        QString problem;
        // The station's real window, headless; QUILLET_BENCH_HEADLESS: its voice engine alone.
        if (!rig.start(QStringLiteral(QUILLET_VOICE_STATION), viaBroker, &problem,
                       qEnvironmentVariableIsSet("QUILLET_BENCH_HEADLESS") ? QString()
                                                                           : QStringLiteral(QUILLET_STATION_PROBE))) {
            std::printf("two-station mouth to ear%s: not measured (%s)\n", viaBroker ? " through a server" : "",
                        qPrintable(problem));
            continue;
        }
        run_for(3000); // the loudspeaker idle before the first transmission
        if (!viaBroker) {
            const double idleBefore = rig.stationCpu(1);
            run_for(10000);
            cpu.idle = (rig.stationCpu(1) - idleBefore) / 10 * 100;
        }
        for (int r = 0; r < runs; ++r) {
            transmissions(rig, true);
            if (!viaBroker) {
                cpu.talking = talkerCpu / talked * 100;
                cpu.listening = listenerCpu / talked * 100;
            }
            collect(rig, viaBroker ? viaServer : station);
            if (viaBroker)
                continue;
            if (!rig.startFloor()) {
                std::printf("  the floor path did not start\n");
                continue;
            }
            run_for(1000);
            transmissions(rig, false);
            rig.stopFloor();
            collect(rig, floor);
        }
        if (qEnvironmentVariableIsSet("QUILLET_BENCH_VERBOSE"))
            std::printf("%s\n", rig.stationErrors().constData());
    }
    auto line = [](const char *name, const PathFigures &f) {
        std::printf("  %s: p50 %.0f ms, p99 %.0f ms, first word of a transmission: p50 %.0f ms, worst %.0f ms; "
                    "after a channel change: worst %.0f ms; clicks lost %zu/%zu (%zu of them the first of a "
                    "transmission, %zu after a change); each run's p50: %s ms\n",
                    name, percentile(f.all, 0.5), percentile(f.all, 0.99), percentile(f.first, 0.5),
                    percentile(f.first, 1), percentile(f.afterChange, 1), f.sent - f.found, f.sent, f.lostFirst,
                    f.lostAfterChange, qPrintable(runList(f)));
    };
    std::printf("mouth to ear between two station programs (a network namespace and a sound server each), %d runs "
                "of 4 transmissions (from the click into the microphone's pipe to the loudspeaker's monitor)\n",
                runs);
    line("station over UDP", station);
    if (viaServer.sent)
        line("through a classroom server", viaServer);
    std::printf("  floor (raw PCM over UDP, no codec): p50 %.0f ms, p99 %.0f ms; clicks lost %zu/%zu; each run's "
                "p50: %s ms\n",
                percentile(floor.all, 0.5), percentile(floor.all, 0.99), floor.sent - floor.found, floor.sent,
                qPrintable(runList(floor)));
    std::printf("  station program CPU (one core = 100%%): idle %.2f%%, listening %.2f%%, talking %.2f%%\n", cpu.idle,
                cpu.listening, cpu.talking);
    std::printf("voice two-station p50_ms=%.0f p99_ms=%.0f first_ms=%.0f first_after_change_ms=%.0f lost=%zu/%zu "
                "floor_p50_ms=%.0f runs=%d\n",
                percentile(station.all, 0.5), percentile(station.all, 0.99), percentile(station.first, 1),
                percentile(station.afterChange, 1), station.sent - station.found, station.sent,
                percentile(floor.all, 0.5), runs);
}

// Mouth to ear through the sound server, over several runs. Each run has
// four talk spurts: the talker presses push-to-talk, clicks 150 ms later
// (the first click of the spurt), then every 400 ms, six in all, and lets
// go. The clicks go through the whole station path (microphone, encoder,
// network, playout, loudspeaker) and the loudspeaker's monitor hears them
// again. The same clicks then go through the floor path.
void mouthToEar(int runs)
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || pactl({"info"}).isEmpty()) {
        std::printf("mouth to ear: no sound server (run under scripts/sound-server)\n");
        return;
    }
    QTemporaryDir dir;
    const QString fifo = dir.filePath("mic");
    // The pipe source makes the pipe itself.
    const QString micModule = pactl({"load-module", "module-pipe-source", "source_name=clickmic", "file=" + fifo,
                                     "format=s16le", "rate=16000", "channels=1"});
    const QString earModule =
        pactl({"load-module", "module-remap-source", "master=speaker_b.monitor", "source_name=ear"});
    run_for(800); // the device lists follow the server
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs(), outputs = QMediaDevices::audioOutputs();
    const int mic = deviceIndex(inputs, "clickmic"), ear = deviceIndex(inputs, "ear");
    const int speaker = deviceIndex(outputs, "speaker_b");
    auto unload = [&] {
        pactl({"unload-module", micModule});
        pactl({"unload-module", earModule});
    };
    if (mic < 0 || ear < 0 || speaker < 0) {
        std::printf("mouth to ear: the sound server lacks the pipe source, remap source or speaker_b\n");
        unload();
        return;
    }

    // A classroom server of its own, if Mosquitto is there.
    PrivateBroker broker;
    ClassroomServer server;
    if (PrivateBroker::available() && broker.start(18892, {"bench:bench"}))
        server = {QStringLiteral("mqtt://127.0.0.1:18892"), QStringLiteral("bench"), QStringLiteral("bench"),
                  QStringLiteral("bench"), QString()};

    PathFigures station, floor, viaServer;
    {
        ClickMicrophone clicker(fifo);
        AudioDeviceChoice talkerDevices, listenerDevices;
        talkerDevices.waveIn = mic;
        talkerDevices.recording = {format_tag::Pcm, 16000, 1, 16};
        listenerDevices.waveOut = speaker;
        TwoStations stations(19500, talkerDevices, listenerDevices);
        std::unique_ptr<TwoStations> serverStations;
        if (server.inUse()) {
            serverStations = std::make_unique<TwoStations>(19600, talkerDevices, listenerDevices);
            int up = 0;
            for (VoiceEngine *e : {&serverStations->talker, &serverStations->listener}) {
                QObject::connect(e, &VoiceEngine::classroomVoiceConnected, [&up] { ++up; });
                e->join(ClassroomLink(ClassroomSettings{0, 8090, 19000, server}));
            }
            for (int i = 0; i < 50 && up < 2; ++i)
                run_for(100);
            if (up < 2)
                serverStations.reset();
        }
        // The measurement's own taps: the microphone heard directly, and the loudspeaker's monitor.
        MicrophoneInput direct, heard;
        ClickDetector atMic, atEar;
        direct.setDeviceId(mic);
        direct.setPcmFormat({format_tag::Pcm, 16000, 1, 16});
        direct.setConsumer(&atMic);
        heard.setDeviceId(ear);
        heard.setPcmFormat({format_tag::Pcm, 16000, 1, 16});
        heard.setConsumer(&atEar);
        heard.open();
        direct.open();
        run_for(1000);

        auto spurts = [&](const std::function<void()> &press, const std::function<void()> &release) {
            for (int s = 0; s < 4; ++s) {
                press();
                for (int c = 0; c < 6; ++c) {
                    run_for(c == 0 ? 150 : 400);
                    clicker.click(c == 0);
                }
                run_for(250);
                release();
                run_for(600);
            }
        };
        auto collect = [&](PathFigures &figures) {
            run_for(400);
            score(clicker.clicks(), atEar.onsets, atMic.onsets, figures);
            clicker.clear();
            atEar.onsets.clear();
            atMic.onsets.clear();
        };
        for (int r = 0; r < runs; ++r) {
            stations.listener.openReceiver();
            spurts([&] { stations.talker.startTalking(); }, [&] { stations.talker.stopTalking(); });
            stations.listener.closeReceiver();
            collect(station);

            if (serverStations) {
                serverStations->listener.openReceiver();
                run_for(200); // the subscription reaches the broker
                spurts([&] { serverStations->talker.startTalking(); }, [&] { serverStations->talker.stopTalking(); });
                serverStations->listener.closeReceiver();
                collect(viaServer);
            }

            std::unique_ptr<FloorPath> path;
            spurts([&] { path = std::make_unique<FloorPath>(inputs[mic], outputs[speaker]); }, [&] { path.reset(); });
            collect(floor);
        }
        direct.close();
        heard.close();
    }
    unload();

    if (qEnvironmentVariableIsSet("QUILLET_BENCH_VERBOSE"))
        for (double d : station.all)
            std::printf("  %.0f ms\n", d);
    std::printf("mouth to ear through the sound server, %d runs of 4 spurts (the measuring capture's own delay "
                "taken off)\n",
                runs);
    std::printf("  station: p50 %.0f ms, p99 %.0f ms, first click of a spurt: p50 %.0f ms, worst %.0f ms; "
                "clicks found %zu/%zu; each run's p50: %s ms\n",
                percentile(station.all, 0.5), percentile(station.all, 0.99), percentile(station.first, 0.5),
                percentile(station.first, 1), station.found, station.sent, qPrintable(runList(station)));
    if (viaServer.sent)
        std::printf(
            "  through a classroom server (MQTT on loopback, QoS 0): p50 %.0f ms, p99 %.0f ms, first click of a "
            "spurt: p50 %.0f ms, worst %.0f ms; clicks found %zu/%zu; each run's p50: %s ms\n",
            percentile(viaServer.all, 0.5), percentile(viaServer.all, 0.99), percentile(viaServer.first, 0.5),
            percentile(viaServer.first, 1), viaServer.found, viaServer.sent, qPrintable(runList(viaServer)));
    else
        std::printf("  through a classroom server: not measured (no mosquitto)\n");
    std::printf("  floor (raw PCM over UDP, no codec): p50 %.0f ms, p99 %.0f ms; clicks found %zu/%zu; each run's "
                "p50: %s ms\n",
                percentile(floor.all, 0.5), percentile(floor.all, 0.99), floor.found, floor.sent,
                qPrintable(runList(floor)));
    std::printf("voice mouth-to-ear p50_ms=%.0f p99_ms=%.0f first_ms=%.0f floor_p50_ms=%.0f clicks=%zu/%zu "
                "server_p50_ms=%.0f server_p99_ms=%.0f server_clicks=%zu/%zu runs=%d\n",
                percentile(station.all, 0.5), percentile(station.all, 0.99), percentile(station.first, 1),
                percentile(floor.all, 0.5), station.found, station.sent, percentile(viaServer.all, 0.5),
                percentile(viaServer.all, 0.99), viaServer.found, viaServer.sent, runs);
}

// Voice at the edge of the sea's range as a trainee hears it: two station
// programs (a network namespace and a sound server each) placed by an
// exercise's session on a third host at 50 %, 85 % and 105 % of their VHF
// range (two 10 m antennas: 14.0 nm). A says a 1 kHz tone for 1.5 s; B's
// loudspeaker is recorded, and the tone is weighed against what else comes
// out (noise): the speech-to-noise ratio the listener gets.
// QUILLET_BENCH_ONLY=sea-edge runs this alone.
void seaEdge()
{
    const QString why = TwoStationRig::unavailable();
    if (!why.isEmpty()) {
        std::printf("voice at the edge of range: not measured (%s)\n", qPrintable(why));
        return;
    }
    std::printf("voice at the edge of range, B's loudspeaker (two station programs, the sea from a session on a "
                "third host):\n");
    QStringList figures;
    // 0: no sea at all, the codec's own noise for comparison.
    for (const double ratio : {0.0, 0.5, 0.85, 1.05}) {
        TwoStationRig rig(QStringLiteral("qse"), QStringLiteral("10.239.0"));
        QString problem;
        if (!rig.start(QStringLiteral(QUILLET_VOICE_STATION), false, &problem, QStringLiteral(QUILLET_STATION_PROBE))) {
            std::printf("  %.0f %%: not measured (%s)\n", ratio * 100, qPrintable(problem));
            continue;
        }
        const double rangeNm = 2.22 * 2 * std::sqrt(10.0);
        QFile toml(rig.folder() + QStringLiteral("/edge.toml"));
        if (!toml.open(QIODevice::WriteOnly))
            continue;
        // B due north of A: a minute of latitude is a nautical mile.
        const double north = ratio * rangeNm;
        toml.write(QStringLiteral("[exercise]\ntitle = \"edge\"\nduration = \"90s\"\n"
                                  "[[station]]\nname = \"Coast\"\nmmsi = \"002275300\"\nkind = \"coast\"\n"
                                  "position = \"41 00.000N 008 00.000E\"\n"
                                  "[[trainee]]\nmmsi = \"274111001\"\nposition = \"42 00.000N 007 00.000E\"\n"
                                  "[[trainee]]\nmmsi = \"211000002\"\nposition = \"42 %1N 007 00.000E\"\n")
                       .arg(north, 6, 'f', 3, QLatin1Char('0'))
                       .toUtf8());
        toml.close();
        if (ratio > 0 && !rig.startSession(QStringLiteral(QUILLET_EXERCISE), toml.fileName())) {
            std::printf("  %.0f %%: the session did not start\n", ratio * 100);
            continue;
        }
        run_for(5000); // both stations take the sea (once a second)
        if (ratio < 0.6) {
            // A station at rest, without a sea and with one coming once a second.
            const double before = rig.stationCpu(1);
            run_for(10000);
            std::printf("  station program idle CPU %s: %.2f %% of one core\n",
                        ratio == 0 ? "without a sea" : "with a sea", (rig.stationCpu(1) - before) / 10 * 100);
        }
        rig.ear().keep();
        if (!rig.talk())
            std::printf("  push-to-talk was not taken\n");
        run_for(300);
        rig.mouth().click(true, 150);
        run_for(2000);
        rig.release();
        run_for(500);
        const std::vector<qint16> heard = rig.ear().takeKept();
        if (qEnvironmentVariableIsSet("QUILLET_RIG_TRACE")) {
            QStringList steps;
            for (size_t at = 0; at + 1600 <= heard.size(); at += 1600) {
                const QVector<short> w(heard.begin() + qsizetype(at), heard.begin() + qsizetype(at) + 1600);
                steps << QStringLiteral("%1/%2")
                             .arg(int(rms(w)))
                             .arg(int(tone_amplitude(w, 16000, 1000) / std::sqrt(2.0)));
            }
            std::printf("  trace (rms/tone per 100 ms): %s\n", qPrintable(steps.join(u' ')));
        }
        // The second of what came out where the tone is strongest: the tone
        // with its noise (A's carrier is on the air throughout).
        double bestTone = -1, bestRms = 0;
        for (size_t at = 0; at + 16000 <= heard.size(); at += 1600) {
            const QVector<short> window(heard.begin() + qsizetype(at), heard.begin() + qsizetype(at) + 16000);
            const double tone = tone_amplitude(window, 16000, 1000) / std::sqrt(2.0);
            if (tone > bestTone) {
                bestTone = tone;
                bestRms = rms(window);
            }
        }
        const double noise = std::sqrt(std::max(bestRms * bestRms - bestTone * bestTone, 1e-9));
        if (bestRms < 1) {
            std::printf("  %.0f %% of range (%.1f nm): nothing came out (squelch closed)\n", ratio * 100, north);
            figures << QStringLiteral("%1:closed").arg(int(ratio * 100));
            continue;
        }
        const double snr = 20 * std::log10(std::max(bestTone, 1e-9) / noise);
        if (ratio == 0)
            std::printf("  no sea (the codec alone): tone %.0f rms, noise %.0f rms, speech-to-noise %.1f dB\n",
                        bestTone, noise, snr);
        else
            std::printf("  %.0f %% of range (%.1f nm): tone %.0f rms, noise %.0f rms, speech-to-noise %.1f dB\n",
                        ratio * 100, north, bestTone, noise, snr);
        figures << QStringLiteral("%1:%2").arg(int(ratio * 100)).arg(snr, 0, 'f', 1);
    }
    std::printf("voice sea-edge snr_db %s\n", qPrintable(figures.join(u' ')));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs =
        qEnvironmentVariableIntValue("QUILLET_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("QUILLET_BENCH_RUNS") : 5;
    if (qEnvironmentVariable("QUILLET_BENCH_ONLY") == QLatin1String("sea-edge")) {
        seaEdge();
        return 0;
    }
    // QUILLET_BENCH_ONLY=two-station: that part alone.
    if (qEnvironmentVariable("QUILLET_BENCH_ONLY") == QLatin1String("two-station")) {
        twoStationMouthToEar(runs);
        return 0;
    }
    codecSpeed();
    takeoverFlood();
    softwareLatency();
    stationCpu();
    mouthToEar(runs);
    seaEdge();
    // Last: its line closes the output, for scripts.
    twoStationMouthToEar(runs);
    return 0;
}
