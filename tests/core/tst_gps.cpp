// The station's GPS: NMEA sentences read or refused, feeds that take a fix
// from UDP, TCP and gpsd and survive whatever else comes, and what the
// station says and sends once the fix is gone.
#include "StationFixture.h"
#include "core/config/NavigationSettings.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/LoopbackDscTransport.h"
#include "core/dsc/LoopbackNetwork.h"
#include "core/gps/GpsFeed.h"
#include "core/gps/NmeaLineReader.h"
#include "core/gps/NmeaSentence.h"
#include "core/gps/PlotterSentences.h"
#include "core/gps/PositionSource.h"
#include "core/station/Station.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

QByteArray sentence(const char *body)
{
    return nmea::framed(body);
}

NavigationSettings feed(NavigationSettings::Source source, int port)
{
    NavigationSettings n;
    n.source = source;
    n.host = QStringLiteral("127.0.0.1");
    n.port = port;
    return n;
}

// A call as the station's datagrams carry it.
DscCall dsc_call(const char *tx, const char *rx, const char *format, const char *category, const char *info,
                 const char *danger, const char *position, const char *time, const char *channel = "16")
{
    DscCall c;
    c.TXMMSI = QString(tx);
    c.RXMMSI = QString(rx);
    c.FORMAT = QString(format).leftJustified(12);
    c.CATEGORY = QString(category).leftJustified(12);
    c.INFO1 = QString(info).leftJustified(12);
    c.DANGER = QString(danger);
    // "42 31 000 N 083 12 000 W"
    const QStringList p = QString(position).split(' ');
    c.LATD = p[0];
    c.LATM = p[1];
    c.LATC = p[2];
    c.NS = p[3];
    c.LOND = p[4];
    c.LONM = p[5];
    c.LONC = p[6];
    c.EW = p[7];
    c.TIME = QString(time);
    c.CH = QString(channel);
    return c;
}

} // namespace

Q_DECLARE_METATYPE(DscCall)

class TestGps : public QObject
{
    Q_OBJECT

private slots:
    void sentencesReadOrRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("position"); // with Fix
        QTest::addColumn<QString>("utc");
        using V = nmea::Verdict;
        // The reference sentences of gpsd's NMEA documentation, as published.
        QTest::newRow("GGA, reference") << QByteArray(
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47")
                                        << int(V::Fix) << "48 07.038N 011 31.000E"
                                        << "12:35:19";
        QTest::newRow("GLL, reference") << QByteArray("$GPGLL,3553.5295,N,13938.6570,E,002454,A,A*4F") << int(V::Fix)
                                        << "35 53.530N 139 38.657E"
                                        << "00:24:54";
        QTest::newRow("GNS, reference") << QByteArray(
            "$GNGNS,122310.0,3722.42567,N,12258.856215,W,AA,15,0.9,1005.54,6.5,,*75")
                                        << int(V::Fix) << "37 22.426N 122 58.856W"
                                        << "12:23:10";
        QTest::newRow("RMC, south and west with CR LF")
            << sentence("GPRMC,081836,A,3751.65,S,14507.36,W,000.0,360.0,130998,011.3,E") << int(V::Fix)
            << "37 51.650S 145 07.360W"
            << "08:18:36";
        QTest::newRow("RMC, lower-case checksum")
            << QByteArray("$GPRMC,081836,A,3751.65,S,14507.36,W,000.0,360.0,130998,011.3,E").append('*')
                   + QByteArray::number(
                         nmea::checksum("GPRMC,081836,A,3751.65,S,14507.36,W,000.0,360.0,130998,011.3,E"), 16)
                         .rightJustified(2, '0')
                         .toLower()
            << int(V::Fix) << "37 51.650S 145 07.360W"
            << "08:18:36";
        QTest::newRow("RMC, void") << sentence("GPRMC,081836,V,,,,,,,130998,,") << int(V::NoFix) << ""
                                   << "";
        QTest::newRow("GGA, no fix") << sentence("GPGGA,123519,,,,,0,00,,,M,,M,,") << int(V::NoFix) << ""
                                     << "";
        QTest::newRow("GNS, no system fixed") << sentence("GNGNS,122310.0,,,,,NN,00,,,,,") << int(V::NoFix) << ""
                                              << "";
        QTest::newRow("satellites: not a fix")
            << sentence("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00") << int(V::Ignored) << ""
            << "";
        QTest::newRow("AIS") << QByteArray("!AIVDM,1,1,,A,15B4FT5000JRP>PE6E68Nbkl0PS5,0*70") << int(V::Ignored) << ""
                             << "";
        QTest::newRow("wrong checksum") << QByteArray(
            "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48")
                                        << int(V::Bad) << ""
                                        << "";
        QTest::newRow("no checksum") << QByteArray("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                                     << int(V::Bad) << ""
                                     << "";
        QTest::newRow("truncated, checksum right") << sentence("GPRMC,081836,A,3751.65") << int(V::Bad) << ""
                                                   << "";
        QTest::newRow("minutes of 61") << sentence("GPGGA,123519,4861.000,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                                       << int(V::Bad) << ""
                                       << "";
        QTest::newRow("latitude past the pole")
            << sentence("GPGLL,9100.000,N,01131.000,E,002454,A,A") << int(V::Bad) << ""
            << "";
        QTest::newRow("binary") << QByteArray("$GPGGA,\x01\x02\xff\xfe,N*00", 17) << int(V::Bad) << ""
                                << "";
        QTest::newRow("too long") << sentence(QByteArray("GPGGA,").append(QByteArray(200, '1')).constData())
                                  << int(V::Bad) << ""
                                  << "";
    }
    void sentencesReadOrRefused()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, verdict);
        QFETCH(QString, position);
        QFETCH(QString, utc);
        const nmea::Parsed parsed = nmea::parse_line(line);
        QCOMPARE(int(parsed.verdict), verdict);
        if (parsed.verdict == nmea::Verdict::Fix) {
            QCOMPARE(parsed.reading.position.text(), position);
            QCOMPARE(parsed.reading.utc.toString("HH:mm:ss"), utc);
        }
    }

    // A megabyte without a line break is one overlong line, skipped to its
    // end; the sentence after it is read whole.
    void aMegabyteLineIsSkippedNotKept()
    {
        NmeaLineReader reader;
        const QByteArray good = sentence("GPGLL,3553.5295,N,13938.6570,E,002454,A,A");
        QList<QByteArray> lines;
        for (int i = 0; i < 16; ++i)
            lines += reader.take(QByteArray(64 * 1024, 'x'));
        lines += reader.take("\n" + good.left(20));
        lines += reader.take(good.mid(20));
        QCOMPARE(reader.overlong(), quint64(1));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(nmea::parse_line(lines[0]).verdict, nmea::Verdict::Fix);
    }

    // Hostile bytes and a flood on a UDP feed, an endless line on a TCP
    // one: each is dropped and counted, the event loop keeps turning
    // meanwhile, and the good sentence that follows is the fix.
    void feedsTakeTheFixAndDropTheRest_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("UDP") << false;
        QTest::newRow("TCP") << true;
    }
    void feedsTakeTheFixAndDropTheRest()
    {
        QFETCH(bool, tcp);
        const QByteArray good = sentence("GPRMC,123519,A,4107.512,N,00933.048,E,5.0,90.0,131226,,");
        const QList<QByteArray> hostile{QByteArray("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9*00\r\n"),
                                        QByteArray("\x00\x01\x02\xff$GP\x80\x81\r\n", 12), sentence("GPRMC,0818"),
                                        QByteArray(1024 * 1024, 'A') + "\r\n"};
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        const quint16 udpPort = probe.localPort();
        probe.close(); // the feed binds it

        GpsFeed gps(tcp ? feed(NavigationSettings::Source::TcpFeed, server.serverPort())
                        : feed(NavigationSettings::Source::UdpFeed, udpPort));
        QList<nmea::GpsReading> fixes;
        connect(&gps, &GpsFeed::fixReceived, this, [&](const nmea::GpsReading &r) { fixes << r; });
        QVERIFY(gps.start());

        // A timer of every turn of the loop notes how far the reading got.
        QList<quint64> seenAtTurns;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { seenAtTurns << gps.dropped(); });
        ticker.start(0);

        if (tcp) {
            QVERIFY(server.waitForNewConnection(5000));
            QTcpSocket *peer = server.nextPendingConnection();
            for (const QByteArray &bytes : hostile)
                peer->write(bytes);
            peer->write(good);
            QTRY_COMPARE_WITH_TIMEOUT(fixes.size(), 1, 10000);
        } else {
            QUdpSocket sender;
            for (const QByteArray &bytes : hostile)
                sender.writeDatagram(bytes.left(60000), QHostAddress::LocalHost, udpPort);
            // A flood of sentences with bad checksums, then the good one.
            const QByteArray bad = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*00\r\n";
            const quint64 before = gps.dropped();
            for (int i = 0; i < 20000; ++i)
                sender.writeDatagram(bad, QHostAddress::LocalHost, udpPort);
            QTRY_VERIFY_WITH_TIMEOUT(gps.dropped() >= before + 2 * GpsFeed::DatagramsPerTurn, 10000);
            QTest::qWait(50);
            const quint64 after = gps.dropped();
            QVERIFY2(std::any_of(seenAtTurns.begin(), seenAtTurns.end(),
                                 [&](quint64 seen) { return seen > before && seen < after; }),
                     "the loop turned while the flood was read");
            QTRY_VERIFY_WITH_TIMEOUT(
                !sender.hasPendingDatagrams() &&
                    [&] {
                        sender.writeDatagram(good, QHostAddress::LocalHost, udpPort);
                        QTest::qWait(20);
                        return !fixes.isEmpty();
                    }(),
                10000);
        }
        QVERIFY(gps.dropped() >= 3);
        QCOMPARE(fixes.last().position.text(), QString("41 07.512N 009 33.048E"));
        QCOMPARE(fixes.last().utc, QTime(12, 35, 19));
    }

    // gpsd as a boat has it, fed by gpsfake with a log whose lines include
    // garbage: the station takes gpsd's fixes.
    void gpsdThroughGpsfake()
    {
        const QString gpsfake = QStandardPaths::findExecutable("gpsfake");
        if (gpsfake.isEmpty() || QStandardPaths::findExecutable("gpsd", {"/usr/sbin", "/usr/bin"}).isEmpty())
            QSKIP("gpsfake and gpsd are not installed");
        QTemporaryDir dir;
        QFile log(dir.filePath("boat.nmea"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        for (int s = 0; s < 30; ++s) {
            log.write(sentence(QString("GPRMC,1235%1,A,4107.512,N,00933.048,E,5.0,90.0,131226,,,A")
                                   .arg(s, 2, 10, QChar('0'))
                                   .toLatin1()));
            log.write("$GPGGA,garbage,*11\r\n");
        }
        log.close();
        QTcpServer probe; // a free port for this gpsd
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const int port = probe.serverPort();
        probe.close();

        QProcess fake;
        fake.setProcessChannelMode(QProcess::MergedChannels);
        fake.start(gpsfake, {"-q", "-P", QString::number(port), "-c", "0.1", log.fileName()});
        QVERIFY(fake.waitForStarted());
        auto stop = qScopeGuard([&] {
            fake.terminate();
            if (!fake.waitForFinished(5000))
                fake.kill();
            fake.waitForFinished(2000);
        });
        GpsFeed gps(feed(NavigationSettings::Source::Gpsd, port));
        QList<nmea::GpsReading> fixes;
        connect(&gps, &GpsFeed::fixReceived, this, [&](const nmea::GpsReading &r) { fixes << r; });
        // gpsfake takes a moment to start its gpsd; the feed tries again by itself.
        (void)gps.start();
        QTRY_VERIFY_WITH_TIMEOUT(!fixes.isEmpty(), 20000);
        QCOMPARE(fixes.last().position.text(), QString("41 07.512N 009 33.048E"));
    }

    // Calls as a DSC controller reports them to a plotter. The first two
    // are the reference sentences published with NMEA parsers (a distress
    // alert, a position reply); the rest follow the same fields.
    void plotterSentencesAsTheStandardGivesThem_data()
    {
        QTest::addColumn<DscCall>("call");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("distress alert, reference")
            << dsc_call("338040079", "xxxxxxxxx", "DISTRESS", "-", "-", "08", "42 31 000 N 083 12 000 W", "20:19")
            << QStringList{"$CDDSC,12,3380400790,12,06,00,1423108312,2019,,,S,E*6A",
                           nmea::framed("CDDSE,1,1,A,3380400790,00,00000000").trimmed()};
        QTest::newRow("position reply, reference")
            << dsc_call("338158137", "274111001", "INDIVIDUAL", "ROUTINE", "POS REPLY", "00",
                        "42 31 000 N 083 12 000 W", "19:02")
            << QStringList{"$CDDSC,20,3381581370,00,21,26,1423108312,1902,,,B,E*7B",
                           nmea::framed("CDDSE,1,1,A,3381581370,00,00000000").trimmed()};
        QTest::newRow("distress alert, thousandths, south-east")
            << dsc_call("274111001", "xxxxxxxxx", "DISTRESS", "-", "-", "02", "33 51 512 S 151 12 048 E", "09:05")
            << QStringList{nmea::framed("CDDSC,12,2741110010,12,00,00,2335115112,0905,,,S,E").trimmed(),
                           nmea::framed("CDDSE,1,1,A,2741110010,00,51200480").trimmed()};
        QTest::newRow("distress alert, no position")
            << dsc_call("274111001", "xxxxxxxxx", "DISTRESS", "-", "-", "01", "99 99 999 N 999 99 999 E", "99:99")
            << QStringList{nmea::framed("CDDSC,12,2741110010,12,07,00,9999999999,8888,,,S,").trimmed()};
        QTest::newRow("distress acknowledgement")
            << dsc_call("002275300", "274111001", "ALLSHIPS", "DISTRESS", "DIST ACK", "07", "41 07 512 N 009 33 048 E",
                        "12:00")
            << QStringList{nmea::framed("CDDSC,16,0022753000,12,10,00,0410700933,1200,2741110010,05,B,E").trimmed(),
                           nmea::framed("CDDSE,1,1,A,0022753000,00,51200480").trimmed()};
        QTest::newRow("routine call on 72")
            << dsc_call("274111001", "002275300", "INDIVIDUAL", "ROUTINE", "F3E/G3E TP", "00",
                        "99 99 999 N 999 99 999 E", "99:99", "72")
            << QStringList{nmea::framed("CDDSC,20,2741110010,00,00,26,900072,,,,R,").trimmed()};
        QTest::newRow("all ships urgency")
            << dsc_call("274111001", "xxxxxxxxx", "ALLSHIPS", "URGENCY", "F3E/G3E TP", "00", "99 99 999 N 999 99 999 E",
                        "99:99")
            << QStringList{nmea::framed("CDDSC,16,2741110010,10,00,26,900016,,,,S,").trimmed()};
        QTest::newRow("test call") << dsc_call("274111001", "002275300", "INDIVIDUAL", "SAFETY", "TEST CALL", "00",
                                               "99 99 999 N 999 99 999 E", "99:99", "")
                                   << QStringList{nmea::framed("CDDSC,20,2741110010,08,18,26,,,,,R,").trimmed()};
    }
    void plotterSentencesAsTheStandardGivesThem()
    {
        QFETCH(DscCall, call);
        QFETCH(QStringList, sentences);
        QStringList made;
        for (const QByteArray &s : plotter_sentences::for_call(call)) {
            QVERIFY(s.endsWith("\r\n"));
            made << QString::fromLatin1(s.trimmed());
        }
        QCOMPARE(made, sentences);
    }

    // A plotter on the trainee's PC: the station's logged calls and its own
    // alert arrive as sentences an independent NMEA parser (python3-nmea2)
    // reads, checksums checked.
    void aPlotterReadsTheStationsCalls()
    {
        if (!QFile::exists("/usr/bin/python3") || QProcess::execute("/usr/bin/python3", {"-c", "import pynmea2"}) != 0)
            QSKIP("python3-nmea2 is not installed");
        QUdpSocket plotter;
        QVERIFY(plotter.bind(QHostAddress::LocalHost, 0));
        StationFolder folder(QStringLiteral("[radio]\nmmsi=274111001\n[navigation]\nplotter_output=1\n"
                                            "plotter_host=127.0.0.1\nplotter_port=%1\n")
                                 .arg(plotter.localPort())
                                 .toLatin1());
        LoopbackNetwork network;
        Station station(folder.environment(), std::make_unique<LoopbackDscTransport>(network, dsc::ReceivePort));
        station.configure();
        station.startReceiving();
        QVERIFY(station.plotter().isOn());
        const DscCall alert =
            dsc_call("338040079", "xxxxxxxxx", "DISTRESS", "-", "-", "08", "42 31 250 N 083 12 500 W", "20:19");
        station.receive(datagram_text(DscWriter::Full, alert, "338040079", KeyOrder::Standard).toLatin1());
        station.sendOwnDistress("03");

        QByteArray lines;
        while (lines.count('\n') < 4) {
            QVERIFY(plotter.hasPendingDatagrams() || plotter.waitForReadyRead(5000));
            QByteArray d(int(plotter.pendingDatagramSize()), Qt::Uninitialized);
            plotter.readDatagram(d.data(), d.size());
            lines += d;
        }
        QProcess parser;
        parser.start("/usr/bin/python3", {QUILLET_SOURCE_DIR "/tests/core/tools/read_dsc_sentences.py"});
        QVERIFY(parser.waitForStarted());
        parser.write(lines);
        parser.closeWriteChannel();
        QVERIFY(parser.waitForFinished(20000));
        QList<QJsonObject> read;
        for (const QByteArray &line : parser.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                read << QJsonDocument::fromJson(line).object();
        QCOMPARE(read.size(), 4);
        for (const QJsonObject &s : read)
            QVERIFY2(!s.contains("error"), qPrintable(s["error"].toString()));
        QCOMPARE(read[0]["type"].toString(), QString("DSC"));
        QCOMPARE(read[0]["format"].toString(), QString("12"));
        QCOMPARE(read[0]["address"].toString(), QString("3380400790"));
        QCOMPARE(read[0]["first"].toString(), QString("06")); // disabled and adrift
        QCOMPARE(read[0]["where"].toString(), QString("1423108312"));
        QCOMPARE(read[1]["type"].toString(), QString("DSE"));
        QCOMPARE(read[1]["payload"].toString(), QString("25005000"));
        QCOMPARE(read[2]["address"].toString(), QString("2741110010")); // the own alert
        QCOMPARE(read[2]["first"].toString(), QString("01"));           // flooding
        QCOMPARE(read[3]["type"].toString(), QString("DSE"));
    }

    // The sea's GPS lost: a moment on the last fix, then "NO GPS"; calls
    // carry no position until the trainee enters one, then that one with
    // the time it was entered, until it is four hours old. A feed that
    // falls silent says "NO GPS" the same way.
    void noGpsAndThePositionEnteredByHand()
    {
        StationFolder folder("[radio]\nmmsi=274111001\nmode=1\n[gps_setup]\nutc=0\n");
        QDateTime now(QDate(2026, 12, 13), QTime(10, 0, 0));
        StationEnvironment environment = folder.environment();
        environment.setClock([&] { return now; });
        LoopbackNetwork network;
        Station station(environment, std::make_unique<LoopbackDscTransport>(network, dsc::ReceivePort));
        station.configure();

        // Without a sea: the configured degrees, as ever.
        QCOMPARE(station.position().state(), PositionSource::State::Configured);
        QCOMPARE(station.drawFix().latd.str(), QString("41"));

        SeaWorld world;
        Vessel own;
        own.mmsi = "274111001";
        own.position = *GeoPosition::parse("42 10.250N 008 20.500E");
        world.vessels = {own};
        station.setWorld(world);
        QCOMPARE(station.position().state(), PositionSource::State::Fix);
        QVERIFY(station.position().statusText().contains("FIX 42 10.250N 008 20.500E"));

        world.vessels[0].gps = false;
        now = now.addSecs(1);
        station.setWorld(world);
        QVERIFY(!station.position().needsManualEntry());
        now = now.addSecs(PositionSource::NoGpsAfterSeconds);
        QCOMPARE(station.position().state(), PositionSource::State::NoGps);
        QVERIFY(station.position().statusText().contains("NO GPS"));
        QVERIFY(station.position().needsManualEntry());
        PositionFix fix = station.drawFix();
        QCOMPARE(QStringList({fix.latd, fix.latm, fix.latc, fix.lond, fix.time}),
                 QStringList({"99", "99", "999", "999", "99:99"}));

        station.enterPositionManually(*GeoPosition::parse("42 11.000N 008 21.000E"));
        QVERIFY(!station.position().needsManualEntry());
        now = now.addSecs(600);
        fix = station.drawFix();
        QCOMPARE(QStringList({fix.latd, fix.latm, fix.latc, fix.ns, fix.lond, fix.lonm, fix.ew, fix.time}),
                 QStringList({"42", "11", "000", "N", "008", "21", "E", "10:00"}));
        now = now.addSecs(PositionSource::OldAfterSeconds);
        QVERIFY(station.position().needsManualEntry());
        QVERIFY(station.position().statusText().contains("OLD"));

        // The GPS back: its fix again.
        world.vessels[0].gps = true;
        station.setWorld(world);
        QCOMPARE(station.drawFix().latm.str(), QString("10"));

        // A UDP feed that falls silent.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        const quint16 port = probe.localPort();
        probe.close();
        StationSettings settings = station.settings();
        settings.navigation = feed(NavigationSettings::Source::UdpFeed, port);
        QVERIFY(station.apply(settings).isEmpty());
        QUdpSocket sender;
        sender.writeDatagram(sentence("GPGLL,4107.512,N,00933.048,E,123519,A,A"), QHostAddress::LocalHost, port);
        QTRY_COMPARE(station.position().state(), PositionSource::State::Fix);
        QCOMPARE(station.drawFix().time.str(), QString("12:35"));
        now = now.addSecs(PositionSource::NoGpsAfterSeconds);
        QCOMPARE(station.position().state(), PositionSource::State::NoGps);
    }
};

QTEST_GUILESS_MAIN(TestGps)
#include "tst_gps.moc"
