// The parts of a spoken procedure found in the words a recogniser heard,
// and the record of them as the stations send it.
#include "core/speech/SpokenFields.h"
#include "core/speech/SpokenProcedure.h"

#include <QTest>

// Table-driven checks of spoken_procedure::fields, SpokenFields' JSON round trip, and the bounds
// SpokenFields::fromJson applies to JSON that arrives from the network.
class SpokenProcedureTest : public QObject
{
    Q_OBJECT
private slots:
    void partsAreFoundInTheWords_data()
    {
        // "words" is the recogniser's text as one lower-case string of spoken words. Digits are
        // written out as words, as in "four one".
        QTest::addColumn<QString>("words");
        // An empty "expected" lets the words decide the procedure. A name such as "panpan" makes
        // only that procedure's openings count, as the silver wave row shows: its "mayday" words
        // add no mayday key.
        QTest::addColumn<QString>("expected");
        // The comparison is of text, so key order and punctuation must match exactly. In every row
        // the keys come out in alphabetical order, e.g. assistance, mayday, name, nature, over.
        QTest::addColumn<QString>("fields");
        // Worked example: "four one degrees zero seven minutes north zero zero nine degrees three
        // three minutes east" becomes "41 07 N 009 33 E". Three "mayday" openings give "mayday":3,
        // and the closing "over" gives "over":true.
        QTest::newRow("a whole mayday")
            << "mayday mayday mayday this is blue dolphin blue dolphin blue dolphin mayday blue dolphin my position "
               "four one degrees zero seven minutes north zero zero nine degrees three three minutes east i am "
               "sinking i require immediate assistance five persons on board over"
            << ""
            << R"({"assistance":"immediate assistance","mayday":3,"name":"blue dolphin","nature":"sinking","over":true,)"
               R"("persons":5,"position":"41 07 N 009 33 E","procedure":"mayday","this_is":true})";
        // Words a recogniser puts in where the speaker paused do not break the count.
        QTest::newRow("twice, with a stray word; persons after the words; no over")
            << "mayday eight mayday this is motor vessel swift arrow position three eight degrees two six minutes "
               "south zero one three degrees three two minutes west we are on fire persons on board twelve"
            << ""
            << R"({"mayday":2,"name":"swift arrow","nature":"fire","over":false,"persons":12,)"
               R"("position":"38 26 S 013 32 W","procedure":"mayday","this_is":true})";
        // With the digits alone, and no "degrees" or "minutes", the position still comes out as
        // "41 07 N 009 33 E". "mayday relay" is counted as relay 3, and ending on "out" rather
        // than "over" leaves over false.
        QTest::newRow("a relay, a call sign, the position without degrees and minutes")
            << "mayday relay mayday relay mayday relay this is quillet radio quillet radio position four one zero "
               "seven north zero zero nine three three east out"
            << ""
            << R"({"name":"quillet radio","over":false,"position":"41 07 N 009 33 E","procedure":"relay","relay":3,)"
               R"("this_is":true})";
        // Six "pan" words make three "pan pan" pairs, so panpan is 3. "twenty five persons on
        // board" gives persons 25, and "i require a tow" gives the assistance "a tow".
        QTest::newRow("pan pan, twenty five on board")
            << "pan pan pan pan pan pan all stations this is bravo lima kilo engine failure twenty five persons on "
               "board i require a tow over"
            << ""
            << R"({"assistance":"a tow","name":"bravo lima kilo","nature":"engine failure","over":true,)"
               R"("panpan":3,"persons":25,"procedure":"panpan","this_is":true})";
        // Minutes past 59, a latitude past the pole: no position, not a wrong one.
        QTest::newRow("a position that is none")
            << "securite securite securite this is sea breeze position nine five degrees seven two minutes north zero "
               "zero one degrees zero zero minutes east over"
            << ""
            << R"({"name":"sea breeze","over":true,"procedure":"securite","securite":3,"this_is":true})";
        // "pan pan" is heard once before the maydays. With panpan expected, only that opening is
        // counted, so the result is panpan 1 and the mayday words are ignored.
        QTest::newRow("the procedure expected is counted")
            << "pan pan mayday mayday mayday this is silver wave over"
            << "panpan"
            << R"({"name":"silver wave","over":true,"panpan":1,"procedure":"panpan","this_is":true})";
        // Nothing of a procedure yields only "over":false. "over" is written even when false,
        // while the other keys appear only when something was found.
        QTest::newRow("nothing of a procedure") << "roger nothing heard"
                                                << ""
                                                << R"({"over":false})";
    }
    void partsAreFoundInTheWords()
    {
        QFETCH(QString, words);
        QFETCH(QString, expected);
        QFETCH(QString, fields);
        // The second argument is the expected procedure. Most rows pass an empty one.
        const SpokenFields f = spoken_procedure::fields(words, expected);
        // The second check parses the JSON back and writes it again. Any key that fromJson drops,
        // renames or alters would show up as a difference here.
        QCOMPARE(QString::fromUtf8(f.toJson()), fields);
        // What a station sends is what the record reads back.
        QCOMPARE(QString::fromUtf8(SpokenFields::fromJson(f.toJson()).toJson()), fields);
    }

    // Fields from the network are bounded: no count, persons or text past what a talk can hold.
    void fieldsFromTheNetworkStayInBounds()
    {
        // Each value is out of range: a count of 1e12, a negative number of persons, a
        // 100000-character name, and a position with 91 degrees of latitude and 99 minutes.
        const SpokenFields f =
            SpokenFields::fromJson(R"({"procedure":"mayday","mayday":1e12,"persons":-7,"name":")"
                                   + QByteArray(100000, 'x') + R"(","position":"91 99 N 999 99 E"})");
        // The oversized count is clamped to 99 rather than refused.
        QCOMPARE(f.count, 99);
        // A negative number of persons reads back as -1, not as the -7 that was sent.
        QCOMPARE(f.persons, -1);
        // The name is cut to 200 characters rather than dropped.
        QCOMPARE(f.name.size(), 200);
        // geoPosition yields nothing for a latitude past 90 and minutes past 59.
        QVERIFY(!f.geoPosition());
        // Text that is not JSON gives an empty record rather than throwing.
        QVERIFY(SpokenFields::fromJson("not json").empty());
    }
};

// Runs without a GUI application object, since only the core classes are used.
QTEST_GUILESS_MAIN(SpokenProcedureTest)
#include "tst_spoken_procedure.moc"
