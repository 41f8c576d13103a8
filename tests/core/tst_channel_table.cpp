/*
 * Checks how the channel table is loaded and how the channel selector moves through its rows. The
 * first test reads the shipped table through a fixture folder and checks known rows, equal send
 * and receive offsets, and non-empty modes. The data-driven loader test puts a channels.ini beside
 * the program, in the working directory or nowhere, then checks row 7 and the notices. In the
 * resource data, keys 7, 207, 1007 and 1107 give row 7's channel, mode, send offset and receive
 * offset. The last test walks the selector across both ends of its range.
 */
#include "StationFixture.h"
#include "core/radio/ChannelSelector.h"
#include "core/radio/ChannelTable.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class TestChannelTable : public QObject
{
    Q_OBJECT

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // The QFile closes and flushes when it leaves scope, so the bytes are on disk before the
        // loader reads them.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void shippedTableHasTheQuickSelectRows()
    {
        StationFolder folder;
        QStringList notices;
        const ChannelTable table = ChannelTable::load({folder.path() + "/"}, &notices);
        QVERIFY(notices.isEmpty());
        // Pairs are (row, channel). Row numbers are not channel numbers: row 29 holds channel 61
        // and row 56 holds 88.
        const QList<std::pair<int, QString>> rows{{1, "01"},  {6, "06"},  {9, "09"},  {16, "16"},
                                                  {28, "28"}, {29, "61"}, {40, "72"}, {45, "77"},
                                                  {48, "80"}, {52, "84"}, {56, "88"}};
        for (const auto &[row, channel] : rows)
            QCOMPARE(table.row(row).channel.str(), channel);
        for (int i = 1; i <= ChannelTable::Rows; ++i) {
            QCOMPARE(table.row(i).txPortOffset, table.row(i).rxPortOffset); // everyone on a channel hears everyone
            QVERIFY(!table.row(i).mode.isEmpty());
        }
        QCOMPARE(table.row(16).mode.str(), QString("SIM"));
        QCOMPARE(table.row(16).use.str(), QString("DISTRESS"));
    }

    void loader_data()
    {
        QTest::addColumn<QString>("where"); // cwd, program, nowhere
        QTest::addColumn<QByteArray>("resource");
        // "|  |7|7" means an empty channel, a blank mode and both offsets falling back to the row
        // number 7.
        QTest::addColumn<QString>("row7"); // channel|mode|tx|rx
        // A table in the working directory (a shared folder) is never read.
        QTest::newRow("only in the working directory")
            << "cwd" << QByteArray("[channels]\n7=07\n207=SIM\n1007=70\n1107=71\n") << "|  |7|7";
        QTest::newRow("beside the program") << "program" << QByteArray("[channels]\n7=07\n207=DUP\n") << "07|DUP|7|7";
        // "160" is read back as "16" and "SIMPLEX" as "SIMPL". The empty offset and the
        // non-numeric "abc" both become the row number 7.
        QTest::newRow("three characters, long mode, empty offsets")
            << "program" << QByteArray("[channels]\n7=160\n207=SIMPLEX\n1007=\n1107=abc\n") << "16|SIMPL|7|7";
        QTest::newRow("missing everywhere") << "nowhere" << QByteArray() << "|  |7|7";
    }
    void loader()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, resource);
        QFETCH(QString, row7);
        QTemporaryDir program, cwd;
        if (where == "cwd")
            writeFile(cwd.filePath("channels.ini"), resource);
        if (where == "program")
            writeFile(program.filePath("channels.ini"), resource);
        // Where the station looks: its program's folder, not the working directory.
        StationEnvironment environment;
        environment.setProgramFolder(program.path());
        environment.setStartFolder(cwd.path());
        QStringList notices;
        const ChannelTable table = ChannelTable::load(environment.channelTableFolders(), &notices);
        const QStringList missing{"Load channels.ini failed!\r\nNo such file or directory",
                                  "Please check installation path."};
        // Only the program folder is read. A cwd-only file gives the same two missing-file notices
        // as no file at all.
        QCOMPARE(notices, where == "program" ? QStringList() : missing);
        const QStringList e = row7.split('|');
        QCOMPARE(table.row(7).channel.str(), e[0]);
        // The mode is trimmed because the expected field is two spaces when nothing was loaded.
        QCOMPARE(table.row(7).mode.str(), e[1].trimmed());
        QCOMPARE(table.row(7).txPortOffset, e[2].toInt());
        QCOMPARE(table.row(7).rxPortOffset, e[3].toInt());
        QCOMPARE(table.row(30).rxPortOffset, 30); // a missing offset is the row number
    }

    void selectorWrapsAtBothEnds()
    {
        ChannelSelector selector(ChannelTable::Rows);
        QSignalSpy tuned(&selector, &ChannelSelector::tuned);
        // A new selector starts on row 16.
        QCOMPARE(selector.row(), 16);
        selector.select(1);
        selector.previous();
        // Going back from row 1 wraps to the last row, 56.
        QCOMPARE(selector.row(), 56);
        selector.next();
        QCOMPARE(selector.row(), 1);
        selector.next();
        QCOMPARE(selector.row(), 2);
        // The spy counts one tune each for select, previous and the two next calls.
        QCOMPARE(tuned.size(), 4);
        QCOMPARE(tuned.last().first().toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestChannelTable)
#include "tst_channel_table.moc"
