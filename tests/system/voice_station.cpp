// A station's radio audio without its window, for voice measured between
// two programs: the station's own VoiceEngine on the default devices of
// the sound server in PULSE_SERVER, set up as the window sets it up (the
// default recording format, the receiver open from the start, push-to-talk
// closing it), driven by lines on standard input.
//
//   voice_station station --rx PORT --tx PORT [--talker MMSI]
//                 [--server URL --room ROOM]   (anonymous, base port 17000)
//       commands: talk, stop, quit; answers: ready, talking, stopped
//       (a classroom server: ready once its voice connection is up)
//
//   voice_station floor-send ADDRESS PORT   the default microphone as raw
//                 16 kHz PCM in 10 ms datagrams, no codec
//   voice_station floor-play PORT           such datagrams straight to the
//                 default loudspeaker, as short a buffer as plays
//       command: quit
//
// Each answer goes out on its own line as soon as the engine has done it.
#include "StdinCommands.h"
#include "TakeOption.h"
#include "core/classroom/ClassroomLink.h"
#include "core/config/AudioDeviceChoice.h"
#include "core/config/ClassroomServer.h"
#include "voice/VoiceEngine.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <cstdio>

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

QAudioFormat floorFormat()
{
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

int station(QCoreApplication &app, QStringList args)
{
    const quint16 rx = quint16(take_option(args, "--rx").toUInt()), tx = quint16(take_option(args, "--tx").toUInt());
    const QString talker = take_option(args, "--talker");
    ClassroomServer server;
    server.server = take_option(args, "--server");
    if (const QString room = take_option(args, "--room"); !room.isEmpty())
        server.room = room;

    VoiceEngine engine;
    // The window's own start: the default devices, the default recording format.
    engine.applyDeviceChoice(AudioDeviceChoice{}, 1);
    engine.setTalker(talker.toUInt());
    engine.setPorts(rx, tx);
    if (server.inUse()) {
        QObject::connect(&engine, &VoiceEngine::classroomVoiceConnected, &app, [] { say("ready"); });
        engine.join(ClassroomLink(ClassroomSettings{0, 8090, 17000, server}));
    }
    if (!engine.openReceiver()) {
        std::fprintf(stderr, "voice_station: the receiver did not open on port %u\n", rx);
        return 1;
    }
    if (!server.inUse())
        say("ready");
    read_stdin_commands(app, [&engine](const QByteArray &command) {
        if (command == "talk")
            say(engine.startTalking() == VoiceEngine::Talk::Started ? "talking" : "no microphone");
        else if (command == "stop") {
            engine.stopTalking();
            say("stopped");
        }
    });
    const int code = app.exec();
    engine.closeAll();
    std::fprintf(stderr, "voice_station: sent %llu, received %d, dropped %llu, refused %llu\n",
                 (unsigned long long)engine.sender().packetsSent(), engine.receiver().packetsReceived(),
                 (unsigned long long)engine.receiver().packetsDropped(),
                 (unsigned long long)engine.receiver().packetsRefused());
    return code;
}

int floorSend(QCoreApplication &app, const QHostAddress &to, quint16 port)
{
    QAudioSource source(QMediaDevices::defaultAudioInput(), floorFormat());
    source.setBufferSize(floorFormat().bytesForDuration(10000));
    QIODevice *in = source.start();
    if (!in)
        return 1;
    QUdpSocket socket;
    QTimer poll;
    QByteArray pending;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        pending += in->readAll();
        qsizetype at = 0;
        for (; pending.size() - at >= 320; at += 320)
            socket.writeDatagram(pending.mid(at, 320), to, port);
        pending.remove(0, at);
    });
    poll.setTimerType(Qt::PreciseTimer);
    poll.start(2);
    say("ready");
    read_stdin_commands(app, [](const QByteArray &) {});
    const int code = app.exec();
    source.stop();
    return code;
}

int floorPlay(QCoreApplication &app, quint16 port)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, port))
        return 1;
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), floorFormat());
    sink.setBufferSize(floorFormat().bytesForDuration(20000));
    QIODevice *out = sink.start();
    if (!out)
        return 1;
    QObject::connect(&socket, &QUdpSocket::readyRead, &app, [&] {
        while (socket.hasPendingDatagrams())
            out->write(socket.receiveDatagram().data());
    });
    say("ready");
    read_stdin_commands(app, [](const QByteArray &) {});
    const int code = app.exec();
    sink.stop();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    if (mode == QLatin1String("station"))
        return station(app, args.mid(1));
    if (mode == QLatin1String("floor-send") && args.size() == 3)
        return floorSend(app, QHostAddress(args[1]), quint16(args[2].toUInt()));
    if (mode == QLatin1String("floor-play") && args.size() == 2)
        return floorPlay(app, quint16(args[1].toUInt()));
    std::fprintf(stderr, "usage: voice_station station|floor-send|floor-play ...\n");
    return 2;
}
