// Push-to-talk between two station windows on two PCs, as trainees meet
// it: each station in a network namespace with a sound server of its own,
// voice over UDP in network mode on channel 72. The listener's loudspeaker
// has been idle for 3 s when the talker presses push-to-talk and starts
// speaking 0.2 s later; the start of each of two transmissions in a row
// must be heard.
#include "RunFor.h"
#include "TwoStationRig.h"

#include <QTest>
#include <algorithm>

class TestTwoStationVoice : public QObject
{
    Q_OBJECT
private slots:
    void firstWordOfEachTransmissionIsHeard()
    {
        const QString why = TwoStationRig::unavailable();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        TwoStationRig rig(QStringLiteral("qvt"), QStringLiteral("10.235.0"));
        QString problem;
        QVERIFY2(
            rig.start(QStringLiteral(QUILLET_VOICE_STATION), false, &problem, QStringLiteral(QUILLET_STATION_PROBE)),
            qPrintable(problem));
        for (int transmission = 0; transmission < 2; ++transmission) {
            run_for(3000);
            QVERIFY(rig.talk());
            run_for(200);
            rig.mouth().click(true, 30); // 0.3 s of tone
            run_for(700);
            QVERIFY(rig.release());
        }
        run_for(300);
        const std::vector<ClickMicrophone::Click> spoken = rig.mouth().clicks();
        QCOMPARE(spoken.size(), size_t(2));
        for (const ClickMicrophone::Click &c : spoken) {
            const auto heard = std::lower_bound(rig.ear().onsets.begin(), rig.ear().onsets.end(), c.at);
            QVERIFY2(heard != rig.ear().onsets.end() && *heard - c.at <= 100000000,
                     qPrintable(QStringLiteral("tone spoken at %1 ms, heard at %2 ms\n%3")
                                    .arg(c.at / 1e6, 0, 'f', 1)
                                    .arg(heard == rig.ear().onsets.end() ? 0 : *heard / 1e6, 0, 'f', 1)
                                    .arg(QString::fromLocal8Bit(rig.stationErrors()))));
        }
    }
};

QTEST_GUILESS_MAIN(TestTwoStationVoice)
#include "tst_two_station_voice.moc"
