/*
 * Decides how a call appears in the log. Each rule in a table pairs a match test on the call's
 * words with the fields to blank, the marker colours, an arrow choice and an alarm setting, and
 * each_rule walks the table in order for every rule that matches. interpret_call turns the matches
 * into one marker and one alarm for this station, from whether the call was sent by it, addressed
 * to it, or addressed to its group. call_texts builds the display texts and blanks the fields that
 * mean nothing for the call. The position texts built here are reused by AckBuilder for the
 * position report acknowledgement.
 */
#include "LogRules.h"

#include "NatureOfDistress.h"
#include "core/dsc/DscProtocol.h"

#include <vector>

using namespace dsc::words;

namespace {

const QChar Degree(0x00B0);

// Appends piece and keeps the first max characters, as the log builds its texts.
void appendCut(QString &text, const QString &piece, int max)
{
    // Because the text is cut after each append, an over-long piece is truncated at its own step
    // and the next piece still begins where it should.
    text = (text + piece).left(max);
}

// How a rule picks its marker shape from the call's direction. When shapeFor returns None, the
// earlier marker stays in place.
enum class Arrow {
    Right,                      // always a right arrow
    LeftIfSentElseRight,        // sent: left, else right
    LeftIfSentElseRightIfToUs,  // sent: left; else addressed here: right
    RightIfToUsElseLeftIfSent,  // addressed here: right; else sent: left
    LeftIfSentElseRightIfGroup, // sent: left; else addressed to the group: right
    Diamond,
};

// Never leaves the alarm as it was, Always sets the rule's alarm, and IfToUs sets it only when the
// call is addressed to this station.
enum class AlarmWhen { Never, Always, IfToUs };

struct Rule
{
    // A captureless lambda in the table converts to this plain function pointer.
    bool (*matches)(const DscCall &);
    // These are pointers to CallTexts members, and call_texts applies them for each matching rule.
    std::vector<QString CallTexts::*> blank; // shown as "-" for such a call
    Rgb fill;
    Rgb outline;
    Arrow arrow;
    AlarmClass alarm;
    AlarmWhen when;
    const char *meaning; // what the marker stands for, in words
};

bool is(const ShortText<12> &field, QLatin1StringView word)
{
    return field.str() == word;
}

bool individual(const DscCall &c, QLatin1StringView info)
{
    return is(c.FORMAT, Individual) && is(c.INFO1, info);
}

constexpr Rgb Red{255, 0, 0}, Blue{0, 0, 255}, Silver{192, 192, 192}, Orange{255, 128, 0}, Yellow{255, 255, 0},
    Lime{0, 255, 0}, Green{0, 128, 0}, LightGreen{128, 255, 128}, Pink{255, 128, 255}, LightCyan{128, 255, 255},
    Cyan{0, 255, 255};

// Short names for the member pointers, so that each rule's blank list stays on one line of the
// table.
constexpr QString CallTexts::*Lat = &CallTexts::latitude, CallTexts::*Lon = &CallTexts::longitude,
                  CallTexts::*Time = &CallTexts::positionTime, CallTexts::*Ch = &CallTexts::channel;

// The rules in the order they are applied; each on its own, a later marker
// replacing an earlier one.
// A table, one rule to a line or two.
// clang-format off
const Rule rules[] = {
    {[](const DscCall &c) { return is(c.FORMAT, Distress); }, {}, Red, Silver, Arrow::Right, AlarmClass::Distress,
     AlarmWhen::Always, "distress alert"},
    {[](const DscCall &c) { return is(c.CATEGORY, Distress); }, {}, Blue, Silver, Arrow::LeftIfSentElseRight,
     AlarmClass::None, AlarmWhen::Never, "distress traffic"},
    {[](const DscCall &c) { return is(c.FORMAT, AllShipsFormat) && is(c.CATEGORY, Urgency); }, {Lat, Lon, Time}, Orange,
     Red, Arrow::Diamond, AlarmClass::None, AlarmWhen::Never, "urgency"},
    {[](const DscCall &c) { return is(c.FORMAT, AllShipsFormat) && is(c.CATEGORY, Safety); }, {Lat, Lon, Time}, Yellow,
     Red, Arrow::Diamond, AlarmClass::None, AlarmWhen::Never, "safety"},
    {[](const DscCall &c) { return is(c.CATEGORY, Routine) && individual(c, Telephony); }, {Lat, Lon, Time}, Lime, Green,
     Arrow::LeftIfSentElseRightIfToUs, AlarmClass::Routine, AlarmWhen::IfToUs, "routine call"},
    {[](const DscCall &c) {
         // Able and Unable are the two information words that routine_ack sends.
         return is(c.CATEGORY, Routine) && (individual(c, Able) || individual(c, Unable));
     },
     {Lat, Lon, Time}, Lime, Green, Arrow::RightIfToUsElseLeftIfSent, AlarmClass::None, AlarmWhen::Never, "routine acknowledgement"},
    {[](const DscCall &c) { return is(c.CATEGORY, Routine) && is(c.FORMAT, Group) && is(c.INFO1, Telephony); },
     {Lat, Lon, Time}, LightGreen, Green, Arrow::LeftIfSentElseRightIfGroup, AlarmClass::None, AlarmWhen::Never, "group call"},
    {[](const DscCall &c) { return individual(c, PosRequest); }, {Lat, Lon, Time, Ch}, Yellow, Red,
     Arrow::RightIfToUsElseLeftIfSent, AlarmClass::Request, AlarmWhen::IfToUs, "position request"},
    {[](const DscCall &c) { return individual(c, PosReply); }, {Ch}, Yellow, Red, Arrow::LeftIfSentElseRightIfToUs,
     AlarmClass::None, AlarmWhen::Never, "position reply"},
    {[](const DscCall &c) { return individual(c, Polling); }, {Lat, Lon, Time, Ch}, Pink, Blue,
     Arrow::LeftIfSentElseRightIfToUs, AlarmClass::Request, AlarmWhen::IfToUs, "polling"},
    {[](const DscCall &c) { return individual(c, PollingAck); }, {Lat, Lon, Time, Ch}, Pink, Blue,
     Arrow::LeftIfSentElseRightIfToUs, AlarmClass::None, AlarmWhen::Never, "polling acknowledgement"},
    {[](const DscCall &c) { return individual(c, TestCall); }, {Lat, Lon, Time, Ch}, LightCyan, Blue,
     Arrow::LeftIfSentElseRightIfToUs, AlarmClass::Request, AlarmWhen::IfToUs, "test call"},
    {[](const DscCall &c) { return individual(c, TestAck); }, {Lat, Lon, Time, Ch}, LightCyan, Blue,
     Arrow::LeftIfSentElseRightIfToUs, AlarmClass::None, AlarmWhen::Never, "test acknowledgement"},
    {[](const DscCall &c) { return individual(c, PosReport); }, {Ch}, Cyan, Blue, Arrow::LeftIfSentElseRightIfToUs,
     AlarmClass::Report, AlarmWhen::IfToUs, "position report"},
    {[](const DscCall &c) { return individual(c, PosRptAck); }, {Ch}, Cyan, Blue, Arrow::LeftIfSentElseRightIfToUs,
     AlarmClass::None, AlarmWhen::Never, "position report acknowledgement"},
};
// clang-format on

MarkerShape shapeFor(Arrow arrow, bool sent, bool toUs, bool toGroup)
{
    // Each arrow setting maps sent, to-us and to-group to a shape, and the order of the tests
    // decides ties. For example, LeftIfSentElseRightIfToUs gives LeftArrow for a call this station
    // both sent and received, because sent is tested first.
    switch (arrow) {
    case Arrow::Right:
        return MarkerShape::RightArrow;
    case Arrow::Diamond:
        return MarkerShape::Diamond;
    case Arrow::LeftIfSentElseRight:
        return sent ? MarkerShape::LeftArrow : MarkerShape::RightArrow;
    case Arrow::LeftIfSentElseRightIfToUs:
        return sent ? MarkerShape::LeftArrow : toUs ? MarkerShape::RightArrow : MarkerShape::None;
    case Arrow::RightIfToUsElseLeftIfSent:
        return toUs ? MarkerShape::RightArrow : sent ? MarkerShape::LeftArrow : MarkerShape::None;
    case Arrow::LeftIfSentElseRightIfGroup:
        return sent ? MarkerShape::LeftArrow : toGroup ? MarkerShape::RightArrow : MarkerShape::None;
    }
    // Reached only for a value outside Arrow.
    return MarkerShape::None;
}

} // namespace

namespace {
// "dd°mm.ccc H" built piece by piece, each step cut at a running maximum
// (for two-digit degrees 3, 5, 6, 9, 10 and 11; one more with three);
// the no-position value of the writers reads "NO POSITION".
QString position_text(const QString &degrees, const QString &minutes, const QString &thousandths,
                      const QString &hemisphere, int degreeDigits)
{
    // With "43", "27", "123", "N" and d = 2, the text grows as "43", "43°", "43°27", "43°27.",
    // "43°27.123", "43°27.123 " and "43°27.123 N", each within its cap of 3, 3, 5, 6, 9, 10 and
    // 11.
    const int d = degreeDigits;
    QString text;
    appendCut(text, degrees, d + 1);
    appendCut(text, Degree, d + 1);
    appendCut(text, minutes, d + 3);
    appendCut(text, QStringLiteral("."), d + 4);
    appendCut(text, thousandths, d + 7);
    appendCut(text, QStringLiteral(" "), d + 8);
    appendCut(text, hemisphere, d + 9);
    // Only the first d+7 characters are compared, so the hemisphere plays no part. With d = 2 the
    // test is against "99°99.999", whatever letter follows it.
    if (text.left(d + 7) == QString(d, u'9') + Degree + QStringLiteral("99.999"))
        return QStringLiteral("NO POSITION");
    return text;
}
} // namespace

QString latitude_text(const DscCall &call)
{
    return position_text(call.LATD, call.LATM, call.LATC, call.NS, 2);
}

QString longitude_text(const DscCall &call)
{
    return position_text(call.LOND, call.LONM, call.LONC, call.EW, 3);
}

namespace {
// The rules that match call, in their order.
template <typename F>
void each_rule(const DscCall &call, F &&f)
{
    // Every matching rule is passed on, not only the first, and callers let later rules override
    // earlier ones.
    for (const Rule &rule : rules)
        if (rule.matches(call))
            f(rule);
}

bool all_ships(const DscCall &call)
{
    // Only RXMMSI is tested; the format word plays no part here.
    return call.RXMMSI.str() == dsc::AllShips;
}
} // namespace

CallTexts call_texts(const DscCall &call)
{
    CallTexts out;
    out.from = call.TXMMSI;
    out.to = all_ships(call) ? QStringLiteral("-") : call.RXMMSI.str();
    out.format = call.FORMAT;
    out.category = call.CATEGORY;
    out.information = call.INFO1;
    out.nature = nature_text(call.DANGER);
    out.latitude = latitude_text(call);
    out.longitude = longitude_text(call);
    // The no-time value reads "NO TIME", but rule blanking below may still replace it with "-".
    out.positionTime = call.TIME.str() == dsc::NoTime ? QStringLiteral("NO TIME") : call.TIME.str();
    out.channel = call.CH;
    // Blank lists add up: a call that matches several rules has every field blanked that any of
    // those rules names.
    each_rule(call, [&out](const Rule &rule) {
        for (QString CallTexts::*field : rule.blank)
            out.*field = QStringLiteral("-");
    });
    // This runs after blanking and rewrites only information, which no rule blanks, so a telephony
    // call always shows the spelt-out word.
    if (call.INFO1.str() == Telephony)
        out.information = QStringLiteral("TELEPHONY");
    return out;
}

InterpretedCall interpret_call(const DscCall &call, const QString &stationMmsi, const QString &groupMmsi)
{
    // An all-ships call is addressed to "-" as far as the rules go.
    const QString to = all_ships(call) ? QStringLiteral("-") : call.RXMMSI.str();
    // toUs and toGroup compare the address after the all-ships substitution, while sent compares
    // the sender's MMSI.
    const bool toUs = to == stationMmsi;
    const bool toGroup = to == groupMmsi;
    const bool sent = call.TXMMSI.str() == stationMmsi;
    InterpretedCall out;
    // A later rule replaces the marker only when its shape is not None, and the alarm only when
    // its AlarmWhen allows; a Never rule leaves the alarm untouched. So a call whose format and
    // category are both Distress ends with the "distress traffic" marker but keeps the distress
    // alarm set by the first rule.
    each_rule(call, [&](const Rule &rule) {
        const MarkerShape shape = shapeFor(rule.arrow, sent, toUs, toGroup);
        if (shape != MarkerShape::None)
            out.marker = {shape, rule.fill, rule.outline, QLatin1String(rule.meaning)};
        if (rule.when == AlarmWhen::Always || (rule.when == AlarmWhen::IfToUs && toUs))
            out.alarm = rule.alarm;
    });
    return out;
}
