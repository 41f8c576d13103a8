// The voice path through real sound devices of the private sound server
// that scripts/test starts: a microphone hearing a 1000 Hz tone and null
// loudspeakers whose monitors are recorded.
#include "ModalScript.h"
#include "MonitorRecorder.h"
#include "RunFor.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "Tone.h"
#include "core/config/AudioDeviceChoice.h"
#include "core/dsc/DatagramWriter.h"
#include "core/station/Station.h"
#include "core/text/Ascii.h"
#include "ui/MainWindow.h"
#include "ui/RadioPage.h"
#include "voice/GsmCodecStage.h"
#include "voice/MicrophoneInput.h"
#include "voice/SpeakerOutput.h"
#include "voice/VoiceEngine.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QLabel>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

namespace {

// Searches the list in order and returns the position of the first device whose id matches, or -1
// when none does; the callers treat -1 as a reason to skip.
int indexOf(const QList<QAudioDevice> &devices, const QByteArray &id)
{
    for (int i = 0; i < devices.size(); ++i)
        if (devices[i].id() == id)
            return i;
    return -1;
}

} // namespace

// m_mic and m_speakerB hold positions in the input and output device lists found by initTestCase,
// and stay -1 until it has run.
class TestRealAudio : public QObject
{
    Q_OBJECT
    int m_mic = -1, m_speakerB = -1;

private slots:
    void initTestCase()
    {
        // Without a sound server every test here would fail for want of devices, so the whole case
        // is skipped.
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("no sound server: scripts/test starts one (PULSE_SERVER is not set)");
        // These are positions within QMediaDevices' lists, which is the form that
        // microphoneToLoudspeakerOverTheNetwork later hands to AudioDeviceChoice.
        m_mic = indexOf(QMediaDevices::audioInputs(), "mic");
        m_speakerB = indexOf(QMediaDevices::audioOutputs(), "speaker_b");
        if (m_mic < 0 || m_speakerB < 0)
            QSKIP("the sound server at PULSE_SERVER does not offer mic and speaker_b");
    }

    // A channel change retunes the receiver only: the loudspeaker's stream
    // on the sound server is the one it was, nothing of it starts again, and
    // the new channel's voice is heard.
    void aChannelChangeKeepsTheLoudspeakersStream()
    {
        // This process's playback streams on the sound server (other tests
        // may play on it too).
        auto streams = [] {
            // Lists the sound server's playback streams and keeps the ids of those whose
            // properties name this process's id, so streams from other processes on the same
            // server don't disturb the comparison.
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {"list", "sink-inputs"});
            pactl.waitForFinished(5000);
            QByteArrayList ids;
            QByteArray id;
            const QByteArray mine =
                "application.process.id = \"" + QByteArray::number(QCoreApplication::applicationPid());
            // A header line such as "Sink Input #42" sets id to the text after its 12 leading
            // characters ("42"). A later property line carrying this process's id then records
            // that id.
            for (const QByteArray &line : pactl.readAllStandardOutput().split('\n')) {
                if (line.startsWith("Sink Input #"))
                    id = line.mid(12);
                else if (line.trimmed().startsWith(mine))
                    ids << id;
            }
            return ids;
        };
        VoiceEngine engine;
        engine.setPorts(19216, 19299);
        QVERIFY(engine.openReceiver());
        // The loudspeaker stream can reach the sound server some time after openReceiver returns,
        // so this polls until one is listed and only then takes the baseline.
        QTRY_VERIFY2(!streams().isEmpty(), "no loudspeaker stream on the sound server");
        const QByteArrayList before = streams();
        // The receive port moves from 19216 to 19272. An unchanged id list afterwards means the
        // stream was neither closed nor opened again.
        engine.tune(19272, 19299);
        QCOMPARE(streams(), before);
        QUdpSocket talker;
        // Five datagrams are built with f running from 0 to 4, each carrying 33 zero bytes. They
        // go to the new port only, so counting all five proves the retune reached the receiver.
        for (quint32 f = 0; f < 5; ++f)
            talker.writeDatagram(voice_packet::build(3, f, 274111001, QByteArray(33, '\0')), QHostAddress::LocalHost,
                                 19272);
        QTRY_COMPARE(engine.receiver().packetsReceived(), 5);
    }

    void microphoneToLoudspeakerOverTheNetwork()
    {
        // Device list positions as the device choice keeps them, without the default device.
        AudioDeviceChoice devices;
        devices.waveIn = m_mic;
        devices.waveOut = m_speakerB;
        // Talking station, sending to loopback here; listening station on its loudspeaker.
        VoiceEngine talker, listener;
        talker.applyDeviceChoice(devices, 0);
        talker.setPorts(19201, 19200);
        talker.setTransmitDestination(QHostAddress::LocalHost);
        listener.applyDeviceChoice(devices, 0);
        listener.setPorts(19200, 19202);
        listener.setReceiveBindAddress("127.0.0.1");
        // What reaches the loudspeaker.
        MonitorRecorder ear("speaker_b");

        QVERIFY(listener.openReceiver() && listener.speaker().isActive());
        QVERIFY(ear.start());
        // The recorder may take a second or more to deliver on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!ear.samples().isEmpty(), 10000);
        // The 200 ms of silence give the quiet check a stretch to measure. quietUntil marks where
        // the talk can begin in the recording.
        run_for(200);
        const int quietUntil = int(ear.samples().size());
        QCOMPARE(talker.startTalking(), VoiceEngine::Talk::Started);
        run_for(2000);
        talker.stopTalking();
        run_for(300);
        listener.closeReceiver();
        ear.stop();

        const QVector<short> heard = ear.samples();
        // 2 s of talking must produce at least 40 packets, and at least 40 of them must have
        // arrived.
        QVERIFY2(talker.sender().packetsSent() >= 40, qPrintable(QString::number(talker.sender().packetsSent())));
        QVERIFY(listener.receiver().packetsReceived() >= 40);
        QVERIFY(rms(heard.mid(0, quietUntil)) < 50); // nothing before the talk
        QVERIFY2(has_tone(heard.mid(quietUntil), MonitorRecorder::Rate, 1000, 1000),
                 qPrintable(QStringLiteral("1000 Hz at %1")
                                .arg(tone_amplitude(heard.mid(quietUntil), MonitorRecorder::Rate, 1000))));
    }

    // Off unless chosen in Setup; chosen, a distress alarm sounds its two
    // tones and a test call its beeps until the alarm stops.
    void alarmSoundsWhenChosenUntilTheAlarmStops()
    {
        // Builds an incoming call from 269070001. A format starting with 'D' gets the "xxxxxxxxx"
        // destination and the Full writer; any other format is addressed to 274111001, the
        // station's own MMSI in the folder, and uses the Plain writer.
        auto alert = [](const char *format, const char *category, const char *info, const char *nature) {
            const DscCall c =
                sample_call("269070001", QString::fromLatin1(format[0] == 'D' ? "xxxxxxxxx" : "274111001"),
                            QString::fromLatin1(format), QString::fromLatin1(category), QString::fromLatin1(info),
                            QString::fromLatin1(nature));
            return ascii_encode(
                datagram_text(format[0] == 'D' ? DscWriter::Full : DscWriter::Plain, c, QString(), KeyOrder::Standard));
        };
        // Each pass uses a fresh folder and window, first with alarm_sound=0 and then with 1. This
        // way the unchosen run can't leave a playing alarm behind for the chosen one.
        for (const bool chosen : {false, true}) {
            StationFolder folder(QByteArray("[radio]\nmmsi=274111001\nalarm_sound=") + (chosen ? "1" : "0") + "\n");
            MainWindow form(folder.environment());
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            MonitorRecorder ear("speaker_a"); // the default loudspeaker
            QVERIFY(ear.start());
            QTRY_VERIFY_WITH_TIMEOUT(!ear.samples().isEmpty(), 10000); // the recorder runs
            // The recording is split at sample counts taken between steps: before to distressEnd
            // is the distress alarm, and distressEnd to callEnd is the test call.
            const int before = int(ear.samples().size());
            form.station().receive(alert("DISTRESS", "-", "-", "03"));
            run_for(1200);
            const int distressEnd = int(ear.samples().size());
            // The distress alarm is cleared first so that the call's segment holds only the call's
            // beeps.
            form.station().alarms().clear(AlarmClass::Distress);
            form.station().receive(alert("INDIVIDUAL", "SAFETY", "TEST CALL", "-"));
            run_for(1200);
            const int callEnd = int(ear.samples().size());
            form.station().alarms().clear(AlarmClass::Request);
            run_for(600);
            ear.stop();
            const QVector<short> heard = ear.samples();
            const QVector<short> distress = heard.mid(before, distressEnd - before);
            const QVector<short> call = heard.mid(distressEnd, callEnd - distressEnd);
            // The first Rate/5 samples after the last clear (a fifth of a second) are skipped,
            // giving the sound time to stop before the silence check.
            const QVector<short> after = heard.mid(callEnd + MonitorRecorder::Rate / 5);
            // When unchosen, everything from before onward must be quiet. The tone checks then
            // don't apply, so the loop moves on.
            if (!chosen) {
                QVERIFY2(rms(heard.mid(before)) < 50, "an alarm sounded that was not chosen");
                continue;
            }
            // The distress segment must carry both 2100 Hz and 1300 Hz with an amplitude above
            // 1000.
            QVERIFY2(tone_amplitude(distress, MonitorRecorder::Rate, 2100) > 1000
                         && tone_amplitude(distress, MonitorRecorder::Rate, 1300) > 1000,
                     qPrintable(QStringLiteral("2100 Hz %1, 1300 Hz %2")
                                    .arg(tone_amplitude(distress, MonitorRecorder::Rate, 2100))
                                    .arg(tone_amplitude(distress, MonitorRecorder::Rate, 1300))));
            // The test call must show 2000 Hz above 300 and almost no 1300 Hz, which tells its
            // beeps apart from a distress alarm that is still sounding.
            QVERIFY2(tone_amplitude(call, MonitorRecorder::Rate, 2000) > 300
                         && tone_amplitude(call, MonitorRecorder::Rate, 1300) < 100,
                     qPrintable(QStringLiteral("the call's beeps: 2000 Hz %1")
                                    .arg(tone_amplitude(call, MonitorRecorder::Rate, 2000))));
            QVERIFY2(rms(after) < 50, qPrintable(QStringLiteral("still sounding: %1").arg(rms(after))));
        }
    }

    void pushToTalkClosesReceptionAndReleaseReopensIt()
    {
        StationFolder folder;
        MainWindow form(folder.environment());
        form.voice().setTransmitDestination(QHostAddress::LocalHost); // never a broadcast on this machine
        form.show();
        // The radio page is made current so its push-to-talk button and transmit indicator are on
        // a shown page. On a hidden page isVisible would report false whatever the state.
        form.pages()->setCurrentWidget(form.radioPage());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.voice().receiver().isActive());
        form.radioPage()->shortcutButtons[2]->click(); // channel 72 before the press
        QTest::mousePress(form.radioPage()->pushToTalk, Qt::LeftButton);
        QVERIFY(form.radioPage()->transmitIndicator->isVisible());
        QVERIFY(!form.voice().receiver().isActive()); // half-duplex: no listening while talking
        QVERIFY(form.voice().microphone().isActive() && form.voice().encoder().isActive()
                && form.voice().sender().isActive());
        // While talking, the sender uses port 17040, the same port the receiver reopens on after
        // release.
        QCOMPARE(int(form.voice().sender().port()), 17040);
        // 600 ms of holding must send more than 5 packets.
        run_for(600);
        QVERIFY2(form.voice().sender().packetsSent() > 5,
                 qPrintable(QString::number(form.voice().sender().packetsSent())));
        // Releasing must bring back the receiver and stop both the microphone and the sender.
        QTest::mouseRelease(form.radioPage()->pushToTalk, Qt::LeftButton);
        QVERIFY(!form.radioPage()->transmitIndicator->isVisible());
        QVERIFY(!form.voice().microphone().isActive() && !form.voice().sender().isActive());
        QVERIFY(form.voice().receiver().isActive());
        QCOMPARE(int(form.voice().receiver().port()), 17040);
    }
};

// QTEST_MAIN supplies the application object, which MainWindow needs as a widget.
QTEST_MAIN(TestRealAudio)
#include "tst_real_audio.moc"
