#include "core/config/IniFile.h"
#include "core/config/StationSettings.h"
#include "core/net/LocalAddresses.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestConfiguration : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    void writeIni(const QByteArray &bytes)
    {
        QFile::remove(m_dir.filePath("quillet.ini"));
        if (bytes == "<none>")
            return;
        QFile f(m_dir.filePath("quillet.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString path() const { return m_dir.filePath("quillet.ini"); }

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // mmsi|group|distressed|mode|base|data|latd|lond|ns|ew|utc|restore|radio|bindIndex
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("modeText");

        const QString defaults = "274111001|027411101|269070001|0|17000|8090|41|009|N|E|0|0|0|0";
        QTest::newRow("no file") << QByteArray("<none>") << defaults << "LOCAL MODE";
        QTest::newRow("empty file") << QByteArray("") << defaults << "LOCAL MODE";
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00garbage\n[radio\nmmsi\n") << defaults << "LOCAL MODE";
        QTest::newRow("window keys only") << QByteArray("[settings]\nForm1.left=3\n") << defaults << "LOCAL MODE";
        QTest::newRow("all keys, other spellings") << QByteArray(
            "[RADIO]\nMMSI=211000001\nGroup=021100001\ndistressed=244000001\nmode=1\n"
            "base_port=18000\ndata_port=9000\nposition=1\nshow_radio=1\n"
            "[gps_setup]\ngps_lat=0\ngps_lon=5\nUTC=3\ngps_ns=south\ngps_ew=w\n[audiobind]\nbindtoindex=1\n")
                                                   << "211000001|021100001|244000001|1|18000|9000|00|005|S|W|3|1|1|1"
                                                   << "NETWORK MODE";
        QTest::newRow("out of range degrees, long mmsi, mode 2")
            << QByteArray("[radio]\nmmsi=12345678901\nmode=2\nposition=2\n[gps_setup]\nGPS_LAT=95\nGPS_LON=180\n"
                          "GPS_NS=x\nutc=-2\n[AudioBind]\nBindToIndex=99\n")
            << "123456789|027411101|269070001|2|17000|8090|43|009|X|E|-2|0|0|99"
            << "NETWORK MODE";
        QTest::newRow("negative latitude, empty mmsi, bad integers")
            << QByteArray("[radio]\nmmsi=\nmode=abc\nbase_port=\n[gps_setup]\nGPS_LAT=-1\nGPS_LON=179\nutc=x\n")
            << "|027411101|269070001|0|17000|8090|43|179|N|E|0|0|0|0"
            << "LOCAL MODE";
    }
    void load()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(QString, modeText);
        writeIni(ini);

        QStringList notices;
        const StationSettings s = StationSettings::load(IniFile(path()), &notices);
        QCOMPARE(notices, ini == "<none>" ? QStringList{"File quillet.ini not found !"} : QStringList());

        const QStringList e = expected.split('|');
        QCOMPARE(s.stationMmsi.str(), e[0]);
        QCOMPARE(s.groupMmsi.str(), e[1]);
        QCOMPARE(s.distressedMmsi.str(), e[2]);
        QCOMPARE(s.network.mode, e[3].toInt());
        QCOMPARE(s.network.basePort, e[4].toInt());
        QCOMPARE(s.network.dataPort, e[5].toInt());
        QCOMPARE(s.latitudeDegrees.str(), e[6]);
        QCOMPARE(s.longitudeDegrees.str(), e[7]);
        QCOMPARE(s.northSouth.str(), e[8]);
        QCOMPARE(s.eastWest.str(), e[9]);
        QCOMPARE(s.utcOffset, e[10].toInt());
        QCOMPARE(s.restorePosition, e[11] == "1");
        QCOMPARE(s.showRadio, e[12] == "1");
        QCOMPARE(s.bindIndex, e[13].toInt());
        QCOMPARE(s.mmsiStatus(), " MMSI = " + e[0]);
        QCOMPARE(s.groupStatus(), " GROUP = " + e[1]);
        QCOMPARE(s.network.modeStatus(), modeText);
        const QStringList addresses = bind_address_list();
        QVERIFY(!addresses.isEmpty());
        QCOMPARE(addresses.first(), QString("0.0.0.0"));
    }

    // The position's source and the plotter output: a file without the
    // keys is left without them by Setup's save (the station as before);
    // chosen, they go in and come back; odd values fall back to safe ones.
    void navigationKeys()
    {
        writeIni("[radio]\nmmsi=274111001\n");
        StationSettings s = StationSettings::load(path());
        QCOMPARE(s.navigation, NavigationSettings());
        QVERIFY(s.save(path(), StationSettings::Part::Setup));
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("navigation"));
        file.close();

        s.navigation.source = NavigationSettings::Source::TcpFeed;
        s.navigation.host = "10.0.0.5";
        s.navigation.port = 10110;
        s.navigation.plotterOutput = true;
        s.navigation.plotterPort = 2000;
        QVERIFY(s.save(path(), StationSettings::Part::Setup));
        const NavigationSettings back = StationSettings::load(path()).navigation;
        QCOMPARE(back.source, NavigationSettings::Source::TcpFeed);
        QCOMPARE(back.sourceName(), QString("NMEA TCP 10.0.0.5:10110"));
        QVERIFY(back.plotterOutput && back.plotterPort == 2000 && back.inFile);

        writeIni("[navigation]\nposition_source=sonar\nfeed_host=\nfeed_port=70000\nplotter_port=0\n");
        const NavigationSettings odd = StationSettings::load(path()).navigation;
        QCOMPARE(odd.source, NavigationSettings::Source::Automatic);
        QCOMPARE(odd.host, QString("localhost"));
        QCOMPARE(odd.feedPort(), 10110);
        QCOMPARE(odd.plotterPort, 10110);
    }

    // What a hostile classroom setting meets: a room with a newline after
    // it, a password in an address too broken to parse.
    void classroomProblems_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("problem"); // empty: none
        QTest::newRow("fine") << "mqtts://host:8883"
                              << "room1"
                              << "";
        QTest::newRow("newline after the room") << "mqtts://host:8883"
                                                << "room1\n"
                                                << "The room";
        QTest::newRow("password in a broken address") << "mqtts://u:Secret@host:88x83"
                                                      << "room1"
                                                      << "mqtts://host:88x83 is no broker address";
    }
    void classroomProblems()
    {
        QFETCH(QString, server);
        QFETCH(QString, room);
        QFETCH(QString, problem);
        ClassroomServer s;
        s.server = server;
        s.room = room;
        QVERIFY2(problem.isEmpty() ? s.problem().isEmpty() : s.problem().startsWith(problem), qPrintable(s.problem()));
        QVERIFY(!s.problem().contains(QStringLiteral("Secret")));
    }

    void missingFileWarnsAtEveryLoad()
    {
        writeIni("<none>");
        for (int load = 0; load < 2; ++load) {
            QStringList notices;
            StationSettings::load(IniFile(path()), &notices);
            QCOMPARE(notices, QStringList{"File quillet.ini not found !"});
        }
        QVERIFY(!QFile::exists(m_dir.filePath("quillet.ini"))); // the loader never creates it
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
