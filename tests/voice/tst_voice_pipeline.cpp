// The voice path without sound cards: a tone from a WAV file goes through
// the encoder and the network to receivers that record what they would play.
#include "PcmCapture.h"
#include "PrivateBroker.h"
#include "RunFor.h"
#include "SoxTone.h"
#include "Tone.h"
#include "VoiceListener.h"
#include "WavSamples.h"
#include "core/classroom/ClassroomLink.h"
#include "core/config/ClassroomServer.h"
#include "core/net/MqttConnection.h"
#include "voice/VoiceEngine.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"
#include "voice/WavFileSource.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

// Each test builds its own chain of sources, receivers and recorders, lets it run with run_for,
// then checks the recorded samples with the tone helpers; each test uses its own ports.
class TestVoicePipeline : public QObject
{
    Q_OBJECT

private slots:
    void encodingsDecodeToTheTone_data()
    {
        // Each row pairs sox encoding arguments with a different sample rate, so the reader is
        // checked on sample format and rate at once.
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<int>("rate");
        QTest::newRow("PCM 8-bit") << QStringList{"-e", "unsigned-integer", "-b", "8"} << 22050;
        QTest::newRow("PCM 16-bit") << QStringList{"-e", "signed-integer", "-b", "16"} << 44100;
        QTest::newRow("PCM 24-bit") << QStringList{"-e", "signed-integer", "-b", "24"} << 48000;
        QTest::newRow("PCM 32-bit") << QStringList{"-e", "signed-integer", "-b", "32"} << 16000;
        QTest::newRow("float") << QStringList{"-e", "floating-point", "-b", "32"} << 22050;
        QTest::newRow("A-law") << QStringList{"-e", "a-law"} << 8000;
        QTest::newRow("mu-law") << QStringList{"-e", "mu-law"} << 8000;
        QTest::newRow("IMA ADPCM") << QStringList{"-e", "ima-adpcm"} << 11025;
        QTest::newRow("GSM 6.10") << QStringList{"-e", "gsm-full-rate"} << 8000;
    }
    void encodingsDecodeToTheTone()
    {
        QFETCH(QStringList, encoding);
        QFETCH(int, rate);
        QTemporaryDir dir;
        const QString file = dir.filePath("tone.wav");
        // The tone is 1000 Hz for 0.5 s at the row's rate and encoding; the test stops here if sox
        // cannot make it.
        QVERIFY2(make_tone_wav(file, 1000, 0.5, rate, encoding), "sox could not make the file");
        WavFileSource reader;
        PcmCapture capture;
        reader.setFileName(file);
        reader.setConsumer(&capture);
        QVERIFY(reader.open());
        // The reader reports the file's own rate, which is the rate the captured samples are
        // checked at below.
        QCOMPARE(reader.format().sampleRate, rate);
        // Opening the reader also opened its consumer.
        QVERIFY(capture.isActive());
        // Up to 100 rounds of 20 ms, 2 s in all, for a 0.5 s file; the loop stops as soon as the
        // reader closes itself.
        for (int i = 0; i < 100 && reader.isActive(); ++i)
            run_for(20);
        QVERIFY(!reader.isActive() && !capture.isActive()); // the end closed both
        const QVector<short> heard = capture.samples();
        // About 0.5 s of samples: at 8000 Hz between 3600 and 4800 samples are accepted.
        QVERIFY2(heard.size() >= rate * 0.45 && heard.size() <= rate * 0.6, qPrintable(QString::number(heard.size())));
        QVERIFY(has_tone(heard, rate, 1000, 5000));
    }

    void stationOnTheChannelHearsTheTone()
    {
        QTemporaryDir dir;
        const QString tone = dir.filePath("tone.wav");
        QVERIFY2(make_tone_wav(tone, 1000, 1.5), "sox could not make the tone");

        // same listens on 19016, the port the engine sends to, and other on 19072, which nothing
        // sends to; each records to its own WAV file.
        VoiceListener same(19016, dir.filePath("same.wav")), other(19072, dir.filePath("other.wav"));
        QVERIFY(same.receiver.open() && same.recorder.isActive());
        QVERIFY(other.receiver.open());

        // A message transmitted on the channel, as the TX button does.
        VoiceEngine engine;
        // The second port matches the port same listens on.
        engine.setPorts(19099, 19016);
        engine.setTransmitDestination(QHostAddress::LocalHost);
        QVERIFY(engine.transmitFile(tone));
        QVERIFY(engine.sender().isActive());
        // 1.8 s covers the 1.5 s file with some slack for the chain to close.
        run_for(1800);
        QVERIFY(!engine.fileSource().isActive() && !engine.sender().isActive()); // the end of the file closed the chain
        // 70 packets of 20 ms are 1.4 s of the 1.5 s file.
        QVERIFY(engine.sender().packetsSent() >= 70);                            // 1.5 s in 20 ms frames
        // Closing a receiver closes its recorder, which finishes the WAV file before it is read.
        same.receiver.close();
        other.receiver.close();
        QVERIFY(!same.recorder.isActive());

        int rate = 0;
        const QVector<short> heard = read_wav(dir.filePath("same.wav"), &rate);
        // The recording is at 16000 Hz, whatever rate the tone file had.
        QCOMPARE(rate, 16000);
        QVERIFY(heard.size() > rate); // over a second recorded
        QVERIFY(has_tone(heard, rate, 1000, 2000));
        QVERIFY(same.receiver.packetsReceived() >= 70);
        // other's file exists and has samples, but it received no packet, so everything in it must
        // be silence.
        const QVector<short> silence = read_wav(dir.filePath("other.wav"));
        QVERIFY(!silence.isEmpty());
        QCOMPARE(other.receiver.packetsReceived(), 0);
        QVERIFY(rms(silence) < 1);
    }

    // The same through a classroom server: the channel's topic by its
    // offset, a listener of another channel or room hears nothing.
    void stationOnTheChannelHearsTheToneThroughAClassroomServer()
    {
        // The test is skipped where no broker can be run.
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        PrivateBroker broker;
        // The broker listens on 18851 with one account, the one the server settings below log in
        // with.
        QVERIFY(broker.start(18851, {"anna:sea-1"}));
        QTemporaryDir dir;
        const QString tone = dir.filePath("tone.wav");
        QVERIFY2(make_tone_wav(tone, 1000, 1.5), "sox could not make the tone");

        ClassroomServer server{QStringLiteral("mqtt://127.0.0.1:18851"), QStringLiteral("room1"),
                               QStringLiteral("anna"), QStringLiteral("sea-1"), QString()};
        MqttConnection link;
        QSignalSpy up(&link, &MqttConnection::connected);
        QString error;
        // The test needs the connection up within 5 s.
        QVERIFY(link.open(MqttConnection::Options::of(server), &error) && up.wait(5000));
        // Base port 17000 here, 20000 at the talker: the offsets meet.
        VoiceListener same(17016, dir.filePath("same.wav")), other(17072, dir.filePath("other.wav")),
            otherRoom(17016, dir.filePath("room2.wav"));
        // Offsets from the 17000 base: same has 16 and other 72; the talker's 20016 over its 20000
        // base is also 16, so only same shares the talker's channel, and otherRoom, though on
        // 17016, is in room2.
        same.receiver.setRoute({{}, &link, QStringLiteral("room1"), 17000});
        other.receiver.setRoute({{}, &link, QStringLiteral("room1"), 17000});
        otherRoom.receiver.setRoute({{}, &link, QStringLiteral("room2"), 17000});
        QVERIFY(same.receiver.open() && other.receiver.open() && otherRoom.receiver.open());

        VoiceEngine engine;
        QSignalSpy talkerUp(&engine, &VoiceEngine::classroomVoiceConnected);
        engine.join(ClassroomLink(ClassroomSettings{0, 8090, 20000, server}));
        // The talker's classroom voice connection must be up within 5 s before any port is set.
        QVERIFY(talkerUp.wait(5000));
        engine.setPorts(20099, 20016);
        // 200 ms for the listeners' subscriptions to reach the broker, so the first packets are
        // not lost.
        run_for(200); // the listeners' subscriptions reach the broker
        QVERIFY(engine.transmitFile(tone));
        run_for(1900);
        QVERIFY(!engine.sender().isActive());
        QVERIFY(engine.sender().packetsSent() >= 70);
        same.receiver.close();
        other.receiver.close();
        otherRoom.receiver.close();

        // The failure message shows how many packets arrived.
        QVERIFY2(same.receiver.packetsReceived() >= 70, qPrintable(QString::number(same.receiver.packetsReceived())));
        int rate = 0;
        const QVector<short> heard = read_wav(dir.filePath("same.wav"), &rate);
        QVERIFY(has_tone(heard, rate, 1000, 2000));
        QCOMPARE(other.receiver.packetsReceived(), 0);
        QCOMPARE(otherRoom.receiver.packetsReceived(), 0);

        // Without the server again, the engine sends by UDP.
        engine.join(ClassroomLink(ClassroomSettings{0, 8090, 20000, {}}));
        // An empty server setting takes the engine off the classroom server.
        QVERIFY(!engine.usesClassroomServer());
    }

    // With the guide's access list, a trainee's voice goes only under the
    // topic of their own MMSI, and a listener drops a packet whose talker is
    // not its topic's: nobody is heard, or scored, in another's name.
    void voiceThroughAServerSpeaksOnlyForItsTopic_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<quint32>("talker");
        QTest::addColumn<bool>("heard");
        // The one topic the access list lets the sending account write to: voice offset 70 and its
        // own MMSI.
        const QString own = QStringLiteral("quillet/room1/voice/70/274111001");
        QTest::newRow("her own MMSI on her topic") << own << 274111001u << true;
        QTest::newRow("another MMSI on her topic") << own << 211000002u << false;
        QTest::newRow("another's topic, refused by the list")
            << QStringLiteral("quillet/room1/voice/70/211000002") << 211000002u << false;
        QTest::newRow("the shared topic, closed by the list")
            << QStringLiteral("quillet/room1/voice/70") << 211000002u << false;
    }
    void voiceThroughAServerSpeaksOnlyForItsTopic()
    {
        QFETCH(QString, topic);
        QFETCH(quint32, talker);
        QFETCH(bool, heard);
        if (!PrivateBroker::available())
            QSKIP(PrivateBroker::Missing);
        PrivateBroker broker;
        // Both accounts may read all of room1, but each may write voice only under its own MMSI.
        broker.setAccessList("user anna\ntopic read quillet/room1/#\ntopic write quillet/room1/voice/+/274111001\n"
                             "\nuser ben\ntopic read quillet/room1/#\ntopic write quillet/room1/voice/+/211000002\n");
        QVERIFY(broker.start(18852, {"anna:sea-1", "ben:sea-2"}));
        MqttConnection anna, ben;
        // Both connections log in with their own accounts and must be up within 5 s.
        for (auto [link, user, password] : {std::tuple{&anna, "anna", "sea-1"}, {&ben, "ben", "sea-2"}}) {
            QSignalSpy up(link, &MqttConnection::connected);
            QString error;
            QVERIFY(link->open(
                {QUrl(QStringLiteral("mqtt://127.0.0.1:18852")), QLatin1String(user), QLatin1String(password), {}},
                &error));
            QVERIFY(up.wait(5000));
        }
        QTemporaryDir dir;
        VoiceListener listener(17070, dir.filePath("heard.wav"));
        // Routed through the second account with base 17000, the listener's 17070 gives offset 70,
        // the offset in every topic of the rows.
        listener.receiver.setRoute({{}, &ben, QStringLiteral("room1"), 17000});
        QVERIFY(listener.receiver.open());
        run_for(200); // the subscription reaches the broker
        // Every packet carries the same 33 zero bytes.
        const QByteArray frame(33, '\0');
        // Frames 0 to 19 of stream 9 go to the row's topic with the row's talker; only the first
        // row should let them through.
        for (quint32 f = 0; f < 20; ++f)
            QVERIFY(anna.publish(topic, voice_packet::build(9, f, talker, frame), 0));
        // Then her own voice, rightly sent, as the same transmission: heard
        // after whatever came before it.
        QVERIFY(anna.publish(QStringLiteral("quillet/room1/voice/70/274111001"),
                             voice_packet::build(9, 20, 274111001, frame), 0));
        // The rightly sent frame 20 is always heard, so waiting up to 5 s for one packet, then 100
        // ms more, gives the row's packets time to be counted.
        QTRY_VERIFY_WITH_TIMEOUT(listener.receiver.packetsReceived() >= 1, 5000);
        run_for(100);
        // 21 when the row's 20 packets were heard with the last one, else only that one.
        QCOMPARE(listener.receiver.packetsReceived(), heard ? 21 : 1);
    }

    void talkerKeepsTheChannelAgainstInjectedSpurts()
    {
        QTemporaryDir dir;
        const QString tone = dir.filePath("tone.wav");
        QVERIFY2(make_tone_wav(tone, 1000, 1.5), "sox could not make the tone");
        // The listener is on 19116, the port the talker and the injector send to.
        VoiceListener listener(19116, dir.filePath("heard.wav"));
        QVERIFY(listener.receiver.open());

        // The real talker, and a host sending well-formed packets of a new
        // spurt every 2 ms, starting just after the talker.
        VoiceEngine talker;
        talker.setPorts(19199, 19116);
        talker.setTransmitDestination(QHostAddress::LocalHost);
        QVERIFY(talker.transmitFile(tone));
        // A 60 ms head start, so the talker's spurt holds the channel before the injected packets
        // begin.
        run_for(60);
        QUdpSocket injector;
        quint16 spurt = 1000;
        QTimer inject;
        // Each tick sends frame 0 of a new stream number with no talker, straight to the
        // listener's port.
        QObject::connect(&inject, &QTimer::timeout, [&] {
            const QByteArray noise = QByteArray(33, char(spurt & 0xff));
            injector.writeDatagram(voice_packet::build(++spurt, 0, 0, noise), QHostAddress::LocalHost, 19116);
        });
        // One packet every 2 ms, up to about 850 over the 1.7 s run.
        inject.start(2);
        run_for(1700);
        inject.stop();
        listener.receiver.close();

        // Over 300 refused packets show the injected spurts were turned away while the talker held
        // the channel.
        QVERIFY2(listener.receiver.packetsRefused() > 300,
                 qPrintable(QString::number(listener.receiver.packetsRefused())));
        int rate = 0;
        const QVector<short> heard = read_wav(dir.filePath("heard.wav"), &rate);
        // The talker's tone still reached the recording; a failure prints the measured amplitude.
        QVERIFY2(has_tone(heard, rate, 1000, 2000), qPrintable(QString::number(tone_amplitude(heard, rate, 1000))));
    }
};

// QTEST_MAIN gives the event loop that the sockets, timers and MQTT connections run on.
QTEST_MAIN(TestVoicePipeline)
#include "tst_voice_pipeline.moc"
