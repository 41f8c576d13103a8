#include "Tone.h"
#include "core/sea/RadioRange.h"
#include "voice/GsmCodec.h"
#include "voice/GsmCodecStage.h"
#include "voice/PlayoutQueue.h"
#include "voice/RadioPath.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceReceiver.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

QVector<short> sine(int rate, double frequency, int samples, double amplitude = 8000)
{
    QVector<short> out(samples);
    for (int i = 0; i < samples; ++i)
        out[i] = short(amplitude * std::sin(2 * M_PI * frequency * i / rate));
    return out;
}

// The 20 ms frames of a tone, as a talking station encodes them.
QList<QByteArray> frames(int count, double frequency)
{
    GsmCodec codec(GsmCodec::Framing::Plain);
    const QVector<short> pcm = sine(8000, frequency, count * GsmCodec::FrameSamples);
    QList<QByteArray> out;
    for (int f = 0; f < count; ++f)
        out << codec.encode(pcm.constData() + f * GsmCodec::FrameSamples);
    return out;
}

// The voice packets of a talk spurt carrying a tone, one frame each.
QList<QByteArray> spurt(quint16 stream, int count, double frequency, quint32 talker = 0)
{
    QList<QByteArray> out;
    const QList<QByteArray> encoded = frames(count, frequency);
    for (int f = 0; f < count; ++f)
        out << voice_packet::build(stream, quint32(f), talker, encoded[f]);
    return out;
}

// The same as an older station sends it: WAV49 blocks of 40 ms.
QList<QByteArray> spurt_v1(quint16 stream, int blocks, double frequency)
{
    GsmCodec codec(GsmCodec::Framing::Wav49);
    const QVector<short> pcm = sine(8000, frequency, blocks * GsmCodec::BlockSamples);
    QList<QByteArray> out;
    for (int b = 0; b < blocks; ++b)
        out << voice_packet::build_v1(stream, quint32(b), codec.encode(pcm.constData() + b * GsmCodec::BlockSamples));
    return out;
}

// Pulls what the decoder plays at 16000 Hz mono, 20 ms at a time.
QVector<short> play(GsmCodecStage &decoder, int pieces)
{
    QVector<short> out;
    const StreamFormat pcm{format_tag::Pcm, 16000, 1, 16};
    QVector<short> piece(320);
    for (int i = 0; i < pieces; ++i) {
        decoder.pull(reinterpret_cast<char *>(piece.data()), piece.size() * 2, pcm);
        out += piece;
    }
    return out;
}

// The longest run of near silence in samples, in samples.
int longest_gap(const QVector<short> &samples)
{
    int longest = 0, run = 0;
    for (short s : samples) {
        run = std::abs(s) < 300 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class TestVoiceCodec : public QObject
{
    Q_OBJECT

private slots:
    void gsmRoundTripKeepsTheTone_data()
    {
        QTest::addColumn<GsmCodec::Framing>("framing");
        QTest::addColumn<int>("bytes");
        QTest::newRow("WAV49 blocks") << GsmCodec::Framing::Wav49 << 65;
        QTest::newRow("plain frames") << GsmCodec::Framing::Plain << 33;
    }
    void gsmRoundTripKeepsTheTone()
    {
        QFETCH(GsmCodec::Framing, framing);
        QFETCH(int, bytes);
        GsmCodec codec(framing);
        const int n = codec.samples();
        const QVector<short> pcm = sine(8000, 1000, 50 * n);
        QVector<short> decoded(pcm.size());
        for (int b = 0; b < 50; ++b) {
            const QByteArray data = codec.encode(pcm.constData() + b * n);
            QCOMPARE(data.size(), bytes);
            codec.decode(data, decoded.data() + b * n);
        }
        QVERIFY(has_tone(decoded.mid(800), 8000, 1000, 3000));
        // Bytes that are no frame at all play as silence, or as some noise.
        QVector<short> junk(n);
        codec.decode(QByteArray(bytes, '\xff'), junk.data());
    }

    void packets_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<quint32>("frame");
        QTest::addColumn<quint32>("talker");
        const QByteArray good = voice_packet::build(7, 42, 2741110, QByteArray(33, 'a'));
        const QByteArray two = voice_packet::build(7, 42, 0, QByteArray(66, 'b'));
        const QByteArray old = voice_packet::build_v1(7, 42, QByteArray(65, 'a'));
        const QByteArray oldTwo = voice_packet::build_v1(7, 42, QByteArray(130, 'b'));
        QTest::newRow("one frame") << good << 2 << 1 << 42u << 2741110u;
        QTest::newRow("two frames, no talker") << two << 2 << 2 << 42u << 0u;
        QTest::newRow("the highest MMSI")
            << voice_packet::build(7, 42, 999999999, QByteArray(33, 'a')) << 2 << 1 << 42u << 999999999u;
        QTest::newRow("version 1: one block") << old << 1 << 1 << 84u << 0u;
        QTest::newRow("version 1: two blocks") << oldTwo << 1 << 2 << 84u << 0u;
        const QList<QByteArray> bad = {
            QByteArray(good).replace(0, 4, "QVOY"),                         // wrong magic
            QByteArray(good).replace(4, 1, "\x03"),                         // unknown version
            QByteArray(old).replace(4, 1, "\x02"),                          // version 2 of v1 size
            good.left(good.size() - 1),                                     // truncated frame
            good.left(voice_packet::HeaderSize),                            // header only
            good + "x",                                                     // more than it says
            voice_packet::build(7, 0, 0, QByteArray(5 * 33, 'c')),          // five frames
            QByteArray(good).replace(5, 1, QByteArray(1, '\0')),            // zero frames
            QByteArray(good).replace(6, 1, "\x01"),                         // unknown codec
            QByteArray(good).replace(8, 4, "\xff\xff\xff\x7f"),             // absurd rate
            QByteArray(good).replace(12, 1, "\x02"),                        // stereo
            voice_packet::build(7, 0, 1000000000, QByteArray(33, 'a')),     // MMSI of ten digits
            QByteArray(oldTwo).replace(5, 1, "\x03") + QByteArray(65, 'c'), // three v1 blocks
            old.left(old.size() - 1),                                       // truncated v1 block
            QByteArray(),
        };
        for (int i = 0; i < bad.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("malformed %1").arg(i))) << bad[i] << 0 << 0 << 0u << 0u;
    }
    void packets()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, version);
        QFETCH(int, pieces);
        QFETCH(quint32, frame);
        QFETCH(quint32, talker);
        const auto parsed = voice_packet::parse(datagram);
        QCOMPARE(parsed.has_value(), version != 0);
        if (version) {
            QCOMPARE(parsed->version, version);
            QCOMPARE(parsed->stream, quint16(7));
            QCOMPARE(parsed->frame, frame);
            QCOMPARE(parsed->talker, talker);
            QCOMPARE(parsed->pieces.size(), pieces);
            QCOMPARE(parsed->format.formatTag, 49);
        }
    }

    void receiverPlaysBothVersionsAndFollowsANewTalker()
    {
        VoiceReceiver receiver;
        GsmCodecStage decoder(GsmCodecStage::Decode);
        receiver.setConsumer(&decoder);
        QVERIFY(decoder.open());
        QSignalSpy arriving(&decoder, &AudioStage::dataAvailable);
        // Packets come in real time: 40 ms of them, then 40 ms played.
        auto talk = [&](const QList<QByteArray> &packets, int perRound) {
            QVector<short> heard;
            for (qsizetype i = 0; i < packets.size(); i += perRound) {
                for (const QByteArray &p : packets.mid(i, perRound))
                    receiver.receive(p);
                heard += play(decoder, 2);
            }
            return heard;
        };

        // First talker: packets swapped in pairs, as a busy LAN may deliver them.
        QList<QByteArray> first = spurt(1, 80, 1000, 274111001);
        for (int i = 0; i + 1 < first.size(); i += 2)
            first.swapItemsAt(i, i + 1);
        QVERIFY(has_tone(talk(first, 2), 16000, 1000));
        QCOMPARE(arriving.size(), 80);
        QCOMPARE(receiver.talker(), 274111001u);
        QCOMPARE(voice_packet::talker_text(receiver.talker()), QStringLiteral("274111001"));
        QCOMPARE(decoder.playout().counters().concealed, 0u);

        // A second talker, an older station, once the channel is free again.
        QTest::qWait(VoiceReceiver::HoldMilliseconds + 20);
        const QVector<short> second = talk(spurt_v1(2, 40, 600), 1);
        QCOMPARE(receiver.talker(), 0u);
        QVERIFY(has_tone(second, 16000, 600));
        QVERIFY(tone_amplitude(second, 16000, 1000) < tone_amplitude(second, 16000, 600) / 4);
        // Then silence, once the talk is over.
        QVERIFY(rms(play(decoder, 40).mid(3200)) < 50);
    }

    // On an exercise's sea the listener hears each talker over its VHF path:
    // clean well within range, in rising noise towards its edge, only noise
    // just past it, and nothing beyond, where the squelch stays closed and
    // the channel free. The speech-to-noise ratio at the loudspeaker is a
    // component figure (receiver, decoder and path in one process).
    void theSeaPathFadesTheVoiceAndClosesTheSquelch()
    {
        const RadioRange range;
        QStringList figures;
        quint16 stream = 10;
        for (const double ratio : {0.5, 0.85, 1.05, 1.2}) {
            VoiceReceiver receiver;
            GsmCodecStage decoder(GsmCodecStage::Decode);
            RadioPath path;
            receiver.setRadioPath(&path);
            decoder.setRadioPath(&path);
            receiver.setConsumer(&decoder);
            QVERIFY(decoder.open());
            path.set({{274111001u, {float(range.voiceNoise(ratio)), range.voiceHeard(ratio)}}});
            QVector<short> heard;
            const QList<QByteArray> packets = spurt(stream++, 100, 1000, 274111001);
            for (qsizetype i = 0; i < packets.size(); i += 2) {
                for (const QByteArray &p : packets.mid(i, 2))
                    receiver.receive(p);
                heard += play(decoder, 2);
            }
            // The steady middle of the spurt, at the loudspeaker's 16 kHz.
            const QVector<short> middle = heard.mid(8000, 16000);
            const double tone = tone_amplitude(middle, 16000, 1000) / std::sqrt(2.0);
            const double all = rms(middle);
            const double noise = std::sqrt(std::max(1.0, all * all - tone * tone));
            const double snr = 20 * std::log10(std::max(1e-3, tone) / noise);
            figures << QStringLiteral("%1 %: %2 dB").arg(ratio * 100).arg(snr, 0, 'f', 1);
            if (ratio > range.voiceLost) {
                QCOMPARE(receiver.packetsReceived(), 0);
                QCOMPARE(receiver.packetsOutOfReach(), quint64(packets.size()));
                QVERIFY(rms(heard) < 1);
                // Nobody out of reach holds the channel: a talker in reach is heard at once.
                path.set({{274111001u, {1, false}}, {211000002u, {0, true}}});
                receiver.receive(spurt(99, 1, 600, 211000002).first());
                QCOMPARE(receiver.packetsReceived(), 1);
            } else if (ratio <= range.voiceClean) {
                QVERIFY2(snr > 15, qPrintable(figures.last())); // the codec's own, untouched
            } else if (ratio < range.voiceUnreadable) {
                QVERIFY2(snr > -10 && snr < 15, qPrintable(figures.last()));
            } else {
                QVERIFY2(snr < -20, qPrintable(figures.last())); // the noise alone
            }
        }
        qInfo().noquote() << "speech to noise at the loudspeaker (component):" << figures.join(QStringLiteral(", "));
    }

    // A tone over a network that delays each packet by 0 to 30 ms at random
    // (so many arrive out of order) and loses one in fifty: the talk keeps
    // going without gaps longer than concealment leaves, its first frame
    // plays at once, and the slack it builds stays near the jitter.
    void jitterIsAbsorbed()
    {
        PlayoutQueue queue;
        const QList<QByteArray> talk = frames(250, 1000); // 5 s
        QRandomGenerator rng(1010);
        struct InFlight
        {
            qint64 due;
            int frame;
        };
        QList<InFlight> network;
        for (int f = 0; f < talk.size(); ++f)
            if (f == 0 || rng.bounded(50) != 0)
                network.append({qint64(f) * 20 + rng.bounded(31), f});
        QVector<short> heard;
        int firstHeardAt = -1;
        QList<int> depths;
        for (qint64 now = 0; now < 5200; now += 5) {
            for (qsizetype i = 0; i < network.size();) {
                if (network[i].due <= now) {
                    queue.put(9, quint32(network[i].frame), talk[network[i].frame], now);
                    network.removeAt(i);
                } else {
                    ++i;
                }
            }
            queue.take(40, heard);
            if (firstHeardAt < 0 && rms(heard.mid(heard.size() - 40)) > 300)
                firstHeardAt = int(now);
            if (now > 1000 && now < 5000)
                depths << queue.depth();
        }
        // Frame 0 left at 0 and arrived by 30 ms: it is heard in the same step.
        QVERIFY2(firstHeardAt >= 0 && firstHeardAt <= 30, qPrintable(QString::number(firstHeardAt)));
        const QVector<short> settled = heard.mid(8000, 4 * 8000 - 400);
        QVERIFY(has_tone(settled, 8000, 1000, 2000));
        QVERIFY2(longest_gap(settled) <= PlayoutQueue::FrameSamples + 40,
                 qPrintable(QString::number(longest_gap(settled))));
        const PlayoutQueue::Counters &c = queue.counters();
        QVERIFY2(
            c.decoded + c.concealed >= 245 && c.concealed + c.late < 25,
            qPrintable(QStringLiteral("decoded %1 concealed %2 late %3").arg(c.decoded).arg(c.concealed).arg(c.late)));
        std::sort(depths.begin(), depths.end());
        const int medianMs = depths[depths.size() / 2] / 8;
        QVERIFY2(medianMs <= 45, qPrintable(QString::number(medianMs)));
        QVERIFY(queue.jitterMs() > 3 && queue.jitterMs() < 20);
    }

    // Packets held up, then arriving at once (the receiving thread late to
    // start, or a hiccup mid-talk), the rest in time; a click every 0.5 s
    // over silence. What piled up is dropped down to the target at once:
    // every click after it waits no longer than the jitter asks (a few
    // frames), instead of the backlog draining over seconds.
    void aBacklogIsDroppedAtOnce_data()
    {
        QTest::addColumn<int>("firstHeldUp");
        QTest::addColumn<int>("lastHeldUp");
        QTest::addColumn<int>("arrivesAtMs");
        QTest::newRow("a late start") << 0 << 19 << 400;
        QTest::newRow("a hiccup mid-talk") << 50 << 69 << 1400;
        QTest::newRow("a short hiccup") << 50 << 59 << 1200;
    }
    void aBacklogIsDroppedAtOnce()
    {
        QFETCH(int, firstHeldUp);
        QFETCH(int, lastHeldUp);
        QFETCH(int, arrivesAtMs);
        GsmCodec codec(GsmCodec::Framing::Plain);
        QList<QByteArray> talk;
        QVector<short> pcm(GsmCodec::FrameSamples, 0);
        for (int f = 0; f < 200; ++f) {
            for (int i = 0; i < pcm.size(); ++i)
                pcm[i] = f % 25 == 0 && i < 80 ? short(12000 * ((i / 4) % 2 ? 1 : -1)) : 0;
            talk << codec.encode(pcm.constData());
        }
        PlayoutQueue queue;
        QVector<short> heard;
        QStringList waited; // how long each click after the backlog waited in the queue
        bool slow = false;
        for (qint64 now = 0; now < 4000; now += 5) {
            for (int f = 0; f < talk.size(); ++f) {
                const qint64 arrives = f >= firstHeldUp && f <= lastHeldUp ? arrivesAtMs : qint64(f) * 20;
                if (arrives > now - 5 && arrives <= now)
                    queue.put(5, quint32(f), talk[f], now);
            }
            const int depth = queue.depth();
            queue.take(40, heard);
            const bool click = rms(heard.mid(heard.size() - 40)) > 3000;
            if (now > arrivesAtMs && click && rms(heard.mid(heard.size() - 80, 40)) < 3000) {
                waited << QString::number(depth / 8);
                slow = slow || depth / 8 > 60;
            }
        }
        QVERIFY(waited.size() >= 4);
        QVERIFY2(!slow, qPrintable(QStringLiteral("clicks waited %1 ms").arg(waited.join(u' '))));
    }

    void hostilePacketsAreDropped()
    {
        VoiceReceiver receiver;
        GsmCodecStage decoder(GsmCodecStage::Decode);
        receiver.setConsumer(&decoder);
        QVERIFY(decoder.open());
        QRandomGenerator rng(4242);
        const QByteArray good = spurt(9, 1, 1000).first();
        int valid = 0;
        for (int i = 0; i < 10000; ++i) {
            QByteArray d;
            switch (rng.bounded(6)) {
            case 0:
                d = QByteArray(rng.bounded(0, 1500), Qt::Uninitialized);
                for (char &c : d)
                    c = char(rng.bounded(256));
                break;
            case 1:
                d = good.left(rng.bounded(good.size() + 1));
                break;
            case 2:
                d = good;
                for (int k = rng.bounded(1, 6); k > 0; --k)
                    d[rng.bounded(d.size())] = char(rng.bounded(256));
                break;
            case 3:
                d = voice_packet::build_v1(quint16(rng.bounded(65536)), rng.generate(),
                                           QByteArray(65, char(rng.bounded(256))));
                break;
            case 4: // one spurt whose frame numbers jump anywhere
                d = voice_packet::build(7, rng.generate(), 274111001, QByteArray(33, char(rng.bounded(256))));
                break;
            default:
                d = voice_packet::build(quint16(rng.bounded(65536)), rng.generate(), rng.bounded(1000000000u),
                                        QByteArray(33 * rng.bounded(1, 5), char(rng.bounded(256))));
                break;
            }
            valid += voice_packet::parse(d).has_value();
            receiver.receive(d);
            if (i % 50 == 0)
                play(decoder, 1);
        }
        // Well-formed packets of other spurts than the first are refused, not passed on.
        QCOMPARE(receiver.packetsReceived() + int(receiver.packetsRefused()), valid);
        QCOMPARE(int(receiver.packetsDropped()), 10000 - valid);
        QVERIFY(valid > 3000);
    }
};

QTEST_GUILESS_MAIN(TestVoiceCodec)
#include "tst_voice_codec.moc"
