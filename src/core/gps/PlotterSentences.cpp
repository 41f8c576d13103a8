/*
 * Builds the $CDDSC sentence, and sometimes a $CDDSE sentence, that describe one DscCall. for_call
 * reads the call's format, category and first info word and picks the sentence's code fields from
 * them. It then fills in either the position and time or a channel. The helpers in the anonymous
 * namespace check digit fields, rewrite MMSIs, position and time into sentence form, and frame the
 * fields with nmea::framed.
 */
#include "PlotterSentences.h"

#include <QStringList>

#include "NmeaSentence.h"
#include "core/dsc/DscProtocol.h"

namespace plotter_sentences {

namespace {

namespace w = dsc::words;

bool digits(const QString &text, int count)
{
    // Exactly count ASCII digits, so an empty text fails for any count above zero.
    if (text.size() != count)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString word(const ShortText<12> &field)
{
    return field.str().trimmed();
}

// A nine-digit MMSI as the sentences carry it; anything else (all ships) empty.
QString mmsi10(const QString &mmsi)
{
    const QString m = mmsi.trimmed();
    // "123456789" becomes "1234567890"; anything that is not nine digits gives an empty field.
    return digits(m, 9) ? m + QLatin1Char('0') : QString();
}

// The station's nature codes (01 undesignated … 11 man overboard) as the
// symbols 100 to 110 less 100.
QString nature(const QString &danger)
{
    static const char *const Symbols[] = {"", "07", "00", "01", "02", "03", "04", "05", "06", "08", "09", "10"};
    bool ok = false;
    const int code = danger.toInt(&ok);
    // Index 0 is never used: a non-number or a code outside 1 to 11 gives an empty field.
    return ok && code >= 1 && code <= 11 ? QLatin1String(Symbols[code]) : QString();
}

bool hasPosition(const DscCall &c)
{
    // Besides the digit counts, checks the ranges: degrees up to 90 and 180, minutes below 60.
    return digits(c.LATD, 2) && digits(c.LATM, 2) && digits(c.LOND, 3) && digits(c.LONM, 2)
           && c.LATD.str().toInt() <= 90 && c.LATM.str().toInt() < 60 && c.LOND.str().toInt() <= 180
           && c.LONM.str().toInt() < 60 && (c.NS.str() == u"N" || c.NS.str() == u"S")
           && (c.EW.str() == u"E" || c.EW.str() == u"W");
}

bool carriesPosition(const DscCall &c)
{
    const QString info = word(c.INFO1), format = word(c.FORMAT);
    return format == w::Distress || info == w::DistAck || info == w::PosReply || info == w::PosReport
           || info == w::PosRptAck;
}

QString position(const DscCall &c)
{
    const bool south = c.NS.str() == u"S", west = c.EW.str() == u"W";
    // Quadrant from the hemispheres: N with E is 0, N with W is 1, S with E is 2, S with W is 3.
    // For example, S 33°52′ E 151°12′ gives "2335215112".
    const int quadrant = (south ? 2 : 0) + (west ? 1 : 0);
    return QString::number(quadrant) + c.LATD.str() + c.LATM.str() + c.LOND.str() + c.LONM.str();
}

QString time(const DscCall &c)
{
    const QString t = c.TIME.str();
    // "09:05" becomes "0905"; any other form or range gives "8888".
    if (t.size() == 5 && t[2] == u':' && digits(t.left(2), 2) && digits(t.mid(3), 2) && t.left(2).toInt() < 24
        && t.mid(3).toInt() < 60)
        return t.left(2) + t.mid(3);
    return QStringLiteral("8888");
}

QByteArray frame(const QStringList &fields)
{
    return nmea::framed(fields.join(QLatin1Char(',')).toLatin1());
}

} // namespace

QList<QByteArray> for_call(const DscCall &call)
{
    const QString format = word(call.FORMAT), category = word(call.CATEGORY), info = word(call.INFO1);
    const bool alert = format == w::Distress;

    // Any format other than distress, all ships or group falls back to "20".
    QString formatCode = QStringLiteral("20");
    if (alert)
        formatCode = QStringLiteral("12");
    else if (format == w::AllShipsFormat)
        formatCode = QStringLiteral("16");
    else if (format == w::Group)
        formatCode = QStringLiteral("14");

    QString categoryCode;
    // The distress format forces category "12" whatever the category field says; an unknown
    // category leaves the field empty.
    if (alert || category == w::Distress)
        categoryCode = QStringLiteral("12");
    else if (category == w::Urgency)
        categoryCode = QStringLiteral("10");
    else if (category == w::Safety)
        categoryCode = QStringLiteral("08");
    else if (category == w::Routine)
        categoryCode = QStringLiteral("00");

    // The first telecommand (or the nature), and the second (or the kind of
    // communication that follows an alert).
    QString first, second = QStringLiteral("26");
    // The first telecommand follows the info word. The second stays "26" except after a distress
    // alert or its acknowledgement.
    if (alert) {
        first = nature(call.DANGER);
        second = QStringLiteral("00");
    } else if (info == w::DistAck) {
        first = QStringLiteral("10");
        second = QStringLiteral("00");
    } else if (info == w::PosRequest || info == w::PosReply || info == w::PosReport || info == w::PosRptAck) {
        first = QStringLiteral("21");
    } else if (info == w::Polling || info == w::PollingAck) {
        first = QStringLiteral("03");
    } else if (info == w::TestCall || info == w::TestAck) {
        first = QStringLiteral("18");
    } else if (info == w::Unable) {
        first = QStringLiteral("04");
    } else {
        first = QStringLiteral("00"); // F3E/G3E telephony, and an able answer to it
    }

    QString where;
    QString when;
    // Position-carrying calls give the position, or "9999999999" when it is unusable, plus the
    // time. Other calls give a one- or two-digit channel as "90" plus four digits, e.g. CH "6"
    // gives "900006". An empty or longer channel leaves the field empty.
    if (carriesPosition(call)) {
        where = hasPosition(call) ? position(call) : QStringLiteral("9999999999");
        when = time(call);
    } else if (digits(call.CH.str().rightJustified(2, u'0'), 2) && !call.CH.str().isEmpty()) {
        where = QStringLiteral("90") + call.CH.str().rightJustified(4, u'0');
    }

    QString distressed, distressNature;
    // Only a distress acknowledgement names the distressed ship; RXMMSI is used as that ship, with
    // its nature.
    if (info == w::DistAck) {
        distressed = mmsi10(call.RXMMSI);
        distressNature = nature(call.DANGER);
    }

    // "B" for any reply, "R" for other individual calls, "S" for everything else.
    QString acknowledgement = QStringLiteral("S");
    const bool isReply = info == w::Able || info == w::Unable || info == w::PosReply || info == w::PosRptAck
                         || info == w::PollingAck || info == w::TestAck || info == w::DistAck;
    if (isReply)
        acknowledgement = QStringLiteral("B");
    else if (format == w::Individual)
        acknowledgement = QStringLiteral("R");

    // Enhanced only with a real position, not an unknown position or a channel, and with
    // three-digit LATC and LONC. It then marks the DSC sentence "E" and adds the DSE sentence.
    const bool enhanced = !where.isEmpty() && where != u"9999999999" && !where.startsWith(u"90") && digits(call.LATC, 3)
                          && digits(call.LONC, 3);
    const QString caller = mmsi10(call.TXMMSI);
    QList<QByteArray> out{
        frame({QStringLiteral("CDDSC"), formatCode, caller, categoryCode, first, second, where, when, distressed,
               distressNature, acknowledgement, enhanced ? QStringLiteral("E") : QString()})};
    if (enhanced)
        out << frame({QStringLiteral("CDDSE"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"), caller,
                      QStringLiteral("00"), call.LATC.str() + QLatin1Char('0') + call.LONC.str() + QLatin1Char('0')});
    return out;
}

} // namespace plotter_sentences
