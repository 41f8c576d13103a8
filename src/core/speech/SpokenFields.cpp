/*
 * Turns the parts heard in a spoken procedure into compact JSON and back, into a position the sea
 * model can read, and into one line for a person. toJson and fromJson share countKey, so the count
 * travels under the procedure's own word, or under "count" for a routine call or none. fromJson
 * clamps every number and cuts every text, so a record from the network stays within the ranges
 * the other members expect.
 */
#include "SpokenFields.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace {
// The JSON key of a procedure's count: its word.
QString countKey(const QString &procedure)
{
    // A routine call, or no procedure, has no word of its own to count, so both use "count";
    // "mayday" uses "mayday", "panpan" uses "panpan".
    return procedure.isEmpty() || procedure == QLatin1String("routine") ? QStringLiteral("count") : procedure;
}

// The two procedures said in two words are spelt out as said; any other is upper-cased, so
// "securite" reads "SECURITE".
QString procedureWord(const QString &procedure)
{
    if (procedure == QLatin1String("relay"))
        return QStringLiteral("MAYDAY RELAY");
    if (procedure == QLatin1String("panpan"))
        return QStringLiteral("PAN PAN");
    return procedure.toUpper();
}
} // namespace

std::optional<GeoPosition> SpokenFields::geoPosition() const
{
    // Accepts only the recorded form: one or two degree digits, one or two minute digits and N or
    // S, then up to three degree digits, one or two minute digits and E or W; minutes above 59 are
    // refused.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}) (\\d{1,2}) ([NS]) (\\d{1,3}) (\\d{1,2}) ([EW])$"));
    const QRegularExpressionMatch m = form.match(position);
    if (!m.hasMatch() || m.captured(2).toInt() > 59 || m.captured(5).toInt() > 59)
        return std::nullopt;
    // Rebuilt with minutes padded to two digits and three zero decimals: "41 7 N 9 33 E" becomes
    // "41 07.000N 9 33.000E".
    return GeoPosition::parse(QStringLiteral("%1 %2.000%3 %4 %5.000%6")
                                  .arg(m.captured(1), m.captured(2).rightJustified(2, u'0'), m.captured(3),
                                       m.captured(4), m.captured(5).rightJustified(2, u'0'), m.captured(6)));
}

QByteArray SpokenFields::toJson() const
{
    QJsonObject o;
    if (!procedure.isEmpty()) {
        o.insert(QStringLiteral("procedure"), procedure);
        // The count is written only with a procedure, so a record with none carries no count.
        o.insert(countKey(procedure), count);
    }
    if (thisIs)
        o.insert(QStringLiteral("this_is"), true);
    const std::pair<const char *, QString> texts[] = {
        {"name", name}, {"position", position}, {"nature", nature}, {"assistance", assistance}};
    for (const auto &[key, value] : texts)
        if (!value.isEmpty())
            o.insert(QLatin1String(key), value);
    // -1 means not heard, so it is left out.
    if (persons >= 0)
        o.insert(QStringLiteral("persons"), persons);
    // Written whether true or false.
    o.insert(QStringLiteral("over"), over);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

SpokenFields SpokenFields::fromJson(const QByteArray &json)
{
    // JSON that does not parse, or is not an object, gives an empty object, so every field below
    // falls back to its default.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    SpokenFields f;
    f.procedure = o.value(QStringLiteral("procedure")).toString();
    // Numbers from the network: bounded before they are whole.
    auto bounded = [&o](const QString &key, double low, double high, double none) {
        // A missing or non-number value gives none; a non-finite one gives none too; any other is
        // clamped before the cast, so the conversion to int cannot overflow. Example: persons 1e12
        // becomes 9999, persons "five" becomes -1.
        const double v = o.value(key).toDouble(none);
        return int(std::isfinite(v) ? std::clamp(v, low, high) : none);
    };
    // Read under the key toJson wrote for this procedure, which is why the procedure is read
    // first.
    f.count = bounded(countKey(f.procedure), 0, 99, 0);
    f.thisIs = o.value(QStringLiteral("this_is")).toBool();
    // Texts are cut to 200 characters for the name, 40 for the position and 100 for nature and
    // assistance.
    f.name = o.value(QStringLiteral("name")).toString().left(200);
    f.position = o.value(QStringLiteral("position")).toString().left(40);
    f.nature = o.value(QStringLiteral("nature")).toString().left(100);
    f.assistance = o.value(QStringLiteral("assistance")).toString().left(100);
    f.persons = bounded(QStringLiteral("persons"), -1, 9999, -1);
    f.over = o.value(QStringLiteral("over")).toBool();
    return f;
}

QString SpokenFields::summary() const
{
    QStringList parts;
    // No procedure word is shown for a routine call or for none; "panpan" said twice reads "PAN
    // PAN ×2".
    if (!procedure.isEmpty() && procedure != QLatin1String("routine"))
        parts << QStringLiteral("%1 ×%2").arg(procedureWord(procedure)).arg(count);
    if (thisIs)
        parts << QCoreApplication::translate("SpokenFields", "this is");
    if (!name.isEmpty())
        parts << QCoreApplication::translate("SpokenFields", "name %1").arg(name);
    if (!position.isEmpty())
        parts << QCoreApplication::translate("SpokenFields", "position %1").arg(position);
    if (!nature.isEmpty())
        parts << QCoreApplication::translate("SpokenFields", "nature %1").arg(nature);
    if (!assistance.isEmpty())
        parts << QCoreApplication::translate("SpokenFields", "wants %1").arg(assistance);
    if (persons >= 0)
        parts << QCoreApplication::translate("SpokenFields", "persons %1").arg(persons);
    if (over)
        parts << QCoreApplication::translate("SpokenFields", "over");
    return parts.join(QStringLiteral(", "));
}
