/*
 * Checks the rules that turn a DSC call into a row of the station's log, plus the acknowledgements
 * those rules offer. The rules cover the marker, the alarm class and the columns blanked to "-".
 * The acknowledgement checks cover which kind a received call offers and what a position-report
 * acknowledgement echoes. Each private slot is data-driven: its _data twin builds a table, and the
 * slot fetches one row, builds a DscCall with sample_call or parse_datagram, and compares what
 * interpret_call, call_texts, ack_availability or ack_builder make of it. The helpers below turn
 * call texts and short marker descriptions into the shapes those comparisons need.
 */
#include "SampleCall.h"
#include "core/dsc/DatagramParser.h"
#include "core/dsc/DatagramWriter.h"
#include "core/log/AckAvailability.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"

#include <QTest>

namespace {
// Own is passed to interpret_call as the station's MMSI and Group as its group; Other and Third
// are other stations, so a row from Other to Third is a call between two strangers.
const QString Own = "274111001", Group = "027411101", Other = "269070001", Third = "244000003";

// A call's texts where the station's log shows them: 2 From to 11 Channel.
std::array<QString, 12> by_column(const CallTexts &t)
{
    // Slots 0 and 1 stay empty so that an index equals the log's column number: rules() and
    // texts() read texts[3] as To, texts[8] as latitude and texts[11] as channel.
    return {QString(),     QString(), t.from,     t.to,        t.format,       t.category,
            t.information, t.nature,  t.latitude, t.longitude, t.positionTime, t.channel};
}

// Turns a colour word from the marker table into an Rgb; QMap::value gives a default-constructed
// Rgb for a word not in the map.
Rgb colour(const QString &name)
{
    // Built once, on the first call, and shared by every later lookup.
    static const QMap<QString, Rgb> colours{
        {"red", Rgb{255, 0, 0}},           {"blue", Rgb{0, 0, 255}},           {"silver", Rgb{192, 192, 192}},
        {"orange", Rgb{255, 128, 0}},      {"yellow", Rgb{255, 255, 0}},       {"lime", Rgb{0, 255, 0}},
        {"green", Rgb{0, 128, 0}},         {"lightgreen", Rgb{128, 255, 128}}, {"pink", Rgb{255, 128, 255}},
        {"lightcyan", Rgb{128, 255, 255}}, {"cyan", Rgb{0, 255, 255}}};
    return colours.value(name);
}

// "right lime/green", "left ...", "diamond ...", or "none".
LogMarker marker(const QString &text)
{
    // "none" gives a default-constructed LogMarker, the expected value for rows that set no
    // marker.
    if (text == "none")
        return {};
    // "right lime/green" splits into the shape word "right" and the pair "lime/green", whose two
    // colours fill the second and third members in that order.
    const QStringList parts = text.split(' ');
    const QStringList colours = parts[1].split('/');
    // Any first word other than "right" or "left" gives Diamond.
    const MarkerShape shape = parts[0] == "right"  ? MarkerShape::RightArrow
                              : parts[0] == "left" ? MarkerShape::LeftArrow
                                                   : MarkerShape::Diamond;
    // The fourth member is left value-initialised.
    return {shape, colour(colours[0]), colour(colours[1]), {}};
}
} // namespace

// QTest runs each private slot once per row added by the slot of the same name with "_data"
// appended.
class TestLogRules : public QObject
{
    Q_OBJECT

private slots:
    // The acknowledgement of a position report echoes the report's position
    // and time; a report with none gets pieces of the words "NO POSITION"
    // (and "NO TIME"), as the stations that receive it have always read.
    void positionReportAckEchoesThePosition_data()
    {
        // Column order matches the DscCall fields the test assigns, from LATD through TIME.
        QTest::addColumn<QStringList>("reported"); // LATD LATM LATC NS LOND LONM LONC EW TIME
        QTest::addColumn<QStringList>("echoed");
        QTest::newRow("a position") << QStringList{"43", "27", "123", "N", "007", "45", "010", "E", "10:42"}
                                    << QStringList{"43", "27", "123", "N", "007", "45", "010", "E", "10:42"};
        // The echoed pieces fit the fields they fill: two characters for LATD, LATM and LONM,
        // three for LATC, LOND and LONC, an empty EW, and NS kept as N.
        QTest::newRow("no position, no time") << QStringList{"99", "99", "999", "N", "999", "99", "999", "E", "99:99"}
                                              << QStringList{"NO", "PO", "ITI", "N", "NO ", "OS", "TIO", "", "NO TIME"};
    }
    void positionReportAckEchoesThePosition()
    {
        QFETCH(QStringList, reported);
        QFETCH(QStringList, echoed);
        // A safety position report from 227000123 to this station; the test overwrites its
        // position and time fields below.
        DscCall report =
            sample_call(QStringLiteral("227000123"), QStringLiteral("274111001"), QStringLiteral("INDIVIDUAL"),
                        QStringLiteral("SAFETY"), QStringLiteral("POS REPORT"));
        report.LATD = reported[0];
        report.LATM = reported[1];
        report.LATC = reported[2];
        report.NS = reported[3];
        report.LOND = reported[4];
        report.LONM = reported[5];
        report.LONC = reported[6];
        report.EW = reported[7];
        report.TIME = reported[8];
        // The acknowledgement is built as this station's reply, and only its call part is
        // compared.
        const DscCall ack = ack_builder::position_report_ack(report, QStringLiteral("274111001")).call;
        QCOMPARE((QStringList{ack.LATD, ack.LATM, ack.LATC, ack.NS, ack.LOND, ack.LONM, ack.LONC, ack.EW, ack.TIME}),
                 echoed);
    }

    // Which acknowledgement a received call offers, read from the call: at
    // most one, and only for a call to this station (274111001) but for a
    // distress alert.
    void acknowledgementsFitTheCall_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("info");
        // Stored as an int so the row can also hold -1; the value indexes the bool array built in
        // the test slot.
        QTest::addColumn<int>("fits"); // an AckKind, or -1 for none
        const QString own = QStringLiteral("274111001"), other = QStringLiteral("211000002");
        // The distress row uses the all-ships address, and an acknowledgement is still expected,
        // since distress is the exception to the addressee rule.
        QTest::newRow("distress alert") << "xxxxxxxxx"
                                        << "DISTRESS"
                                        << "-"
                                        << "-" << int(AckKind::Distress);
        QTest::newRow("routine call") << own << "INDIVIDUAL"
                                      << "ROUTINE"
                                      << "F3E/G3E TP" << int(AckKind::Routine);
        // What stations rely on: the information word spelt as the log shows it.
        QTest::newRow("routine call, telephony spelt out") << own << "INDIVIDUAL"
                                                           << "ROUTINE"
                                                           << "TELEPHONY" << int(AckKind::Routine);
        // The same routine call addressed elsewhere offers nothing: the addressee check comes
        // first.
        QTest::newRow("routine call to another") << other << "INDIVIDUAL"
                                                 << "ROUTINE"
                                                 << "F3E/G3E TP" << -1;
        // Telephony under SAFETY offers no routine acknowledgement; only the ROUTINE category
        // does.
        QTest::newRow("safety call by telephony") << own << "INDIVIDUAL"
                                                  << "SAFETY"
                                                  << "F3E/G3E TP" << -1;
        QTest::newRow("position request") << own << "INDIVIDUAL"
                                          << "SAFETY"
                                          << "POS REQUEST" << int(AckKind::PosRequest);
        QTest::newRow("position report") << own << "INDIVIDUAL"
                                         << "SAFETY"
                                         << "POS REPORT" << int(AckKind::PosReport);
        QTest::newRow("polling") << own << "INDIVIDUAL"
                                 << "ROUTINE"
                                 << "POLLING" << int(AckKind::Polling);
        QTest::newRow("test call") << own << "INDIVIDUAL"
                                   << "SAFETY"
                                   << "TEST CALL" << int(AckKind::Test);
        // The GROUP format offers nothing even for a test call.
        QTest::newRow("test call to the group") << own << "GROUP"
                                                << "SAFETY"
                                                << "TEST CALL" << -1;
        // A reply word such as ABLE offers no acknowledgement of its own.
        QTest::newRow("an acknowledgement") << own << "INDIVIDUAL"
                                            << "ROUTINE"
                                            << "ABLE" << -1;
    }
    void acknowledgementsFitTheCall()
    {
        QFETCH(QString, to);
        QFETCH(QString, format);
        QFETCH(QString, category);
        QFETCH(QString, info);
        QFETCH(int, fits);
        // The call is written with datagram_text and parsed back, so availability is judged on the
        // call as it comes off the wire, not on the sample's fields.
        const DscCall call = parse_datagram(
            datagram_text(DscWriter::Full, sample_call(QStringLiteral("227000123"), to, format, category, info),
                          QString(), KeyOrder::Standard));
        // One slot per AckKind. Routine, for example, sets only its own slot, and -1 leaves all
        // six false; the size must match ack_availability's result for QCOMPARE to compile.
        std::array<bool, 6> expected{};
        if (fits >= 0)
            expected[size_t(fits)] = true;
        QCOMPARE(ack_availability(call, QStringLiteral("274111001")), expected);
    }

    // Each row gives the call's words, sender and addressee, the marker as marker() reads it, the
    // columns expected to read "-", and the alarm class. Row names begin with the rule they check,
    // and "1+2" rows check which rule wins when a call matches two.
    void rules_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("blanked"); // columns set to "-"
        QTest::addColumn<int>("alarm");
        const int none = int(AlarmClass::None), distress = int(AlarmClass::Distress),
                  routine = int(AlarmClass::Routine), request = int(AlarmClass::Request),
                  report = int(AlarmClass::Report);
        // The all-ships address; rules() expects the To column to show "-" for it.
        const QString all = "xxxxxxxxx";

        // A table, one case to a line.
        // clang-format off
        QTest::newRow("1 distress alert") << "DISTRESS" << "-" << "-" << Other << all << "right red/silver" << "" << distress;
        QTest::newRow("1 distress alert sent here") << "DISTRESS" << "-" << "-" << Own << all << "right red/silver" << "" << distress;
        QTest::newRow("2 distress ack") << "ALLSHIPS" << "DISTRESS" << "DIST ACK" << Other << all << "right blue/silver" << "" << none;
        // A distress acknowledgement sent here turns to a left arrow, whereas a distress alert
        // sent here keeps the right one.
        QTest::newRow("2 distress ack sent here") << "ALLSHIPS" << "DISTRESS" << "DIST ACK" << Own << all << "left blue/silver" << "" << none;
        // The marker comes from rule 2, but the alarm still comes from rule 1.
        QTest::newRow("1+2 keep row 2's marker") << "DISTRESS" << "DISTRESS" << "-" << Other << all << "right blue/silver" << "" << distress;
        QTest::newRow("3 urgency") << "ALLSHIPS" << "URGENCY" << "F3E/G3E TP" << Other << all << "diamond orange/red" << "8 9 10" << none;
        QTest::newRow("4 safety") << "ALLSHIPS" << "SAFETY" << "F3E/G3E TP" << Own << all << "diamond yellow/red" << "8 9 10" << none;
        QTest::newRow("5 routine to us") << "INDIVIDUAL" << "ROUTINE" << "F3E/G3E TP" << Other << Own << "right lime/green" << "8 9 10" << routine;
        QTest::newRow("5 routine between others") << "INDIVIDUAL" << "ROUTINE" << "F3E/G3E TP" << Other << Third << "none" << "8 9 10" << none;
        // Sent by and to this station, a routine call takes the left arrow.
        QTest::newRow("5 routine to ourselves: left wins") << "INDIVIDUAL" << "ROUTINE" << "F3E/G3E TP" << Own << Own << "left lime/green" << "8 9 10" << routine;
        QTest::newRow("6 able to us") << "INDIVIDUAL" << "ROUTINE" << "ABLE" << Other << Own << "right lime/green" << "8 9 10" << none;
        // Unlike the routine case above, a reply from and to this station takes the right arrow.
        QTest::newRow("6 unable to ourselves: right wins") << "INDIVIDUAL" << "ROUTINE" << "UNABLE" << Own << Own << "right lime/green" << "8 9 10" << none;
        QTest::newRow("6 unable sent") << "INDIVIDUAL" << "ROUTINE" << "UNABLE" << Own << Other << "left lime/green" << "8 9 10" << none;
        QTest::newRow("7 group call to our group") << "GROUP" << "ROUTINE" << "F3E/G3E TP" << Other << Group << "right lightgreen/green" << "8 9 10" << none;
        // The addressed group is not Group, yet a call sent from Own still gets the left marker.
        QTest::newRow("7 group call sent") << "GROUP" << "ROUTINE" << "F3E/G3E TP" << Own << "021100001" << "left lightgreen/green" << "8 9 10" << none;
        QTest::newRow("8 pos request to us") << "INDIVIDUAL" << "SAFETY" << "POS REQUEST" << Other << Own << "right yellow/red" << "8 9 10 11" << request;
        QTest::newRow("8 pos request to ourselves: right wins") << "INDIVIDUAL" << "SAFETY" << "POS REQUEST" << Own << Own << "right yellow/red" << "8 9 10 11" << request;
        QTest::newRow("8 pos request sent") << "INDIVIDUAL" << "SAFETY" << "POS REQUEST" << Own << Other << "left yellow/red" << "8 9 10 11" << none;
        QTest::newRow("9 pos reply to us") << "INDIVIDUAL" << "ROUTINE" << "POS REPLY" << Other << Own << "right yellow/red" << "11" << none;
        QTest::newRow("10 polling to us") << "INDIVIDUAL" << "ROUTINE" << "POLLING" << Other << Own << "right pink/blue" << "8 9 10 11" << request;
        QTest::newRow("11 polling ack to us") << "INDIVIDUAL" << "ROUTINE" << "POLLING ACK" << Other << Own << "right pink/blue" << "8 9 10 11" << none;
        QTest::newRow("12 test call to us") << "INDIVIDUAL" << "SAFETY" << "TEST CALL" << Other << Own << "right lightcyan/blue" << "8 9 10 11" << request;
        QTest::newRow("13 test ack sent") << "INDIVIDUAL" << "SAFETY" << "TEST ACK" << Own << Other << "left lightcyan/blue" << "8 9 10 11" << none;
        QTest::newRow("14 pos report to us") << "INDIVIDUAL" << "SAFETY" << "POS REPORT" << Other << Own << "right cyan/blue" << "11" << report;
        QTest::newRow("14 pos report between others") << "INDIVIDUAL" << "SAFETY" << "POS REPORT" << Other << Third << "none" << "11" << none;
        QTest::newRow("15 pos report ack to us") << "INDIVIDUAL" << "SAFETY" << "POS RPT ACK" << Other << Own << "right cyan/blue" << "11" << none;
        // A call matching rules 2 and 8 takes rule 8's marker and alarm when rule 8 applies, here
        // because it is addressed to Own.
        QTest::newRow("2+8 later marker where it sets one") << "INDIVIDUAL" << "DISTRESS" << "POS REQUEST" << Other << Own << "right yellow/red" << "8 9 10 11" << request;
        // Addressed to a stranger, rule 8 sets nothing, so rule 2's marker stays and no alarm
        // sounds.
        QTest::newRow("2+8 else row 2's marker") << "INDIVIDUAL" << "DISTRESS" << "POS REQUEST" << Other << Third << "right blue/silver" << "8 9 10 11" << none;
        // A call no rule lists gets no marker and no alarm, and no column is blanked.
        QTest::newRow("unlisted call") << "INDIVIDUAL" << "URGENCY" << "SOMETHING" << Other << Own << "none" << "" << none;
        // clang-format on
    }
    void rules()
    {
        QFETCH(QString, format);
        QFETCH(QString, category);
        QFETCH(QString, info);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, marker);
        QFETCH(QString, blanked);
        QFETCH(int, alarm);

        // "03" ends up in DANGER and "06" is what column 11 shows, as the checks further down
        // expect.
        DscCall call = sample_call(from, to, format, category, info, "03", "06");
        // As the parser leaves them: the words without their padding.
        call.FORMAT = format;
        call.CATEGORY = category;
        call.INFO1 = info;
        // The marker and alarm are decided from this station's MMSI and its group.
        const InterpretedCall row = interpret_call(call, Own, Group);
        const std::array<QString, 12> texts = by_column(call_texts(call));

        // The global qualifier is needed because the fetched QString named marker hides the
        // helper.
        QCOMPARE(row.marker, ::marker(marker));
        // A screen reader hears what the marker stands for, never its colours.
        QVERIFY(row.marker.shape == MarkerShape::None || !row.marker.meaning.isEmpty());
        // The spoken description must carry no '#' character.
        QVERIFY(!row.marker.describe().contains(u'#'));
        QCOMPARE(int(row.alarm), alarm);
        // The all-ships address shows as "-"; any other address shows as received.
        QCOMPARE(texts[3], to == "xxxxxxxxx" ? QString("-") : to);
        // "F3E/G3E TP" is shown as TELEPHONY; every other information word is shown unchanged.
        QCOMPARE(texts[6], info == "F3E/G3E TP" ? QString("TELEPHONY") : info);
        const QStringList shown{QString::fromUtf8("41°07.512 N"), QString::fromUtf8("009°33.048 E"), "10:42", "06"};
        const QStringList blanks = blanked.split(' ', Qt::SkipEmptyParts);
        // Each of columns 8 to 11 reads "-" if listed in blanked, otherwise its sample text. For
        // example, "11" blanks only the channel and leaves position and time shown.
        for (int c = 8; c <= 11; ++c)
            QCOMPARE(texts[c], blanks.contains(QString::number(c)) ? QString("-") : shown[c - 8]);
        // The log keeps the call as received, whatever its texts blank.
        const DscCall kept = LogEntry(call, QTime(10, 0), row.marker, row.alarm).call();
        QCOMPARE(kept, call);
        // Even in rows that blank columns 8 to 10, the kept call still holds DANGER and every
        // position and time piece.
        QCOMPARE(QStringList({kept.DANGER, kept.LATD, kept.LATM, kept.LATC, kept.NS, kept.LOND, kept.LONM, kept.LONC,
                              kept.EW, kept.TIME}),
                 QStringList({"03", "41", "07", "512", "N", "009", "33", "048", "E", "10:42"}));
    }

    // These rows feed a datagram straight to parse_datagram and check the nature, latitude,
    // longitude and time columns, 7 to 10.
    void texts_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("time");
        QTest::newRow("a plain call has no position")
            << "DANGER=00,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99"
            << "-"
            << "NO POSITION"
            << "NO POSITION"
            << "NO TIME";
        // Latitude pieces that give no position read "NO POSITION" whatever NS says, while a valid
        // longitude is still shown on its own.
        QTest::newRow("no latitude whatever NS; longitude on its own")
            << "DANGER=11,LATD=99,LATM=99,LATC=999,NS=S,LOND=007,LONM=45,LONC=010,EW=W,TIME=23:59"
            << "MOB"
            << "NO POSITION" << QString::fromUtf8("007°45.010 W") << "23:59";
        // A nature code the table does not list is shown as "UNKNOWN" with the raw code in
        // parentheses.
        QTest::newRow("unlisted nature code")
            << "DANGER=12,LATD=43,LATM=27,LATC=123,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99"
            << "UNKNOWN (12)" << QString::fromUtf8("43°27.123 N") << "NO POSITION"
            << "NO TIME";
        // A code that is not a number takes the same form, raw text included.
        QTest::newRow("nature not a number")
            << "DANGER=ab,LATD=99,LATM=99,LATC=999,NS=N,LOND=999,LONM=99,LONC=999,EW=E,TIME=99:99"
            << "UNKNOWN (ab)"
            << "NO POSITION"
            << "NO POSITION"
            << "NO TIME";
    }
    void texts()
    {
        QFETCH(QString, datagram);
        QFETCH(QString, nature);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, time);
        // The parsed call's texts are indexed by log column, as in rules().
        const std::array<QString, 12> row = by_column(call_texts(parse_datagram(datagram)));
        QCOMPARE(row[7], nature);
        QCOMPARE(row[8], latitude);
        QCOMPARE(row[9], longitude);
        QCOMPARE(row[10], time);
    }
};

// QTEST_GUILESS_MAIN builds a main() without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestLogRules)
#include "tst_log_rules.moc"
