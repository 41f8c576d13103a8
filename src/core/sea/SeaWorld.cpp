/*
 * Looks up stations by MMSI, turns positions and antennas into range ratios through the
 * RadioRange, moves ships by dead reckoning, and converts the world to and from its compact JSON
 * message. decode refuses the whole message over any bad field: size, version, range values or
 * their order, ship count, MMSI form, a number out of bounds, or a duplicate MMSI. A message from
 * encode carries the version and keys that decode checks.
 */
#include "SeaWorld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace {

// The pattern is anchored, so the text must be exactly nine ASCII digits with nothing around them.
bool is_mmsi(const QString &text)
{
    static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
    return nineDigits.match(text).hasMatch();
}

// A number of the message within low..high; nothing else.
std::optional<double> number(const QJsonObject &o, const char *key, double low, double high)
{
    // A missing key or a number written as a string gives nothing. Optional fields such as area
    // rely on this.
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Bounds are inclusive: lat 90 passes, 90.1 does not.
    if (!std::isfinite(d) || d < low || d > high)
        return std::nullopt;
    return d;
}

} // namespace

// The first match wins; decode refuses duplicate MMSIs, so a decoded world has at most one per
// MMSI.
const Vessel *SeaWorld::find(const QString &mmsi) const
{
    for (const Vessel &v : vessels)
        if (v.mmsi == mmsi)
            return &v;
    return nullptr;
}

Vessel *SeaWorld::find(const QString &mmsi)
{
    for (Vessel &v : vessels)
        if (v.mmsi == mmsi)
            return &v;
    return nullptr;
}

std::optional<double> SeaWorld::rangeRatio(const Vessel &sender, const Vessel &receiver) const
{
    // The range is zero when, for example, both antennas are at 0 m. Nothing is returned then,
    // rather than dividing by zero.
    const double rangeNm = range.rangeNm(sender.antenna, receiver.antenna, sender.lowPower);
    if (rangeNm <= 0)
        return std::nullopt;
    // Two 10 m antennas give 2.22 × 2 × 3.162 ≈ 14.04 nm, so 10 nm apart is a ratio of about 0.71.
    return sender.position.distanceNm(receiver.position) / rangeNm;
}

std::optional<double> SeaWorld::rangeRatio(const QString &senderMmsi, const QString &receiverMmsi) const
{
    const Vessel *sender = find(senderMmsi), *receiver = find(receiverMmsi);
    if (!sender || !receiver)
        return std::nullopt;
    return rangeRatio(*sender, *receiver);
}

double SeaWorld::areaNm(const Vessel &coast) const
{
    // A 100 m coast antenna gives 2.22 × (10 + 3.162) ≈ 29.2 nm.
    return coast.areaNm > 0 ? coast.areaNm : range.rangeNm(coast.antenna, 10, false);
}

void SeaWorld::advance(double seconds)
{
    // Coast stations and stopped ships stay put. Speed in knots × seconds/3600 is nautical miles,
    // so 12 kn over 1 s is about 0.0033 nm.
    for (Vessel &v : vessels)
        if (!v.coast && v.speed > 0)
            v.position = v.position.movedBy(v.course, v.speed * seconds / 3600);
}

QByteArray SeaWorld::encode() const
{
    QJsonArray ships;
    for (const Vessel &v : vessels) {
        // Positions are rounded to six decimals, course and speed to one. Power is written as
        // watts, 1 or 25, which decode turns back into lowPower.
        QJsonObject o{{"mmsi", v.mmsi},
                      {"lat", std::round(v.position.latitude * 1e6) / 1e6},
                      {"lon", std::round(v.position.longitude * 1e6) / 1e6},
                      {"cog", std::round(v.course * 10) / 10},
                      {"sog", std::round(v.speed * 10) / 10},
                      {"ant", v.antenna},
                      {"w", v.lowPower ? 1 : 25},
                      {"gps", v.gps}};
        // Area is written only for coast stations; decode reads a missing area as 0.
        if (v.coast) {
            o.insert(QStringLiteral("coast"), true);
            o.insert(QStringLiteral("area"), v.areaNm);
        }
        if (!v.name.isEmpty())
            o.insert(QStringLiteral("name"), v.name.left(40));
        ships.append(o);
    }
    const QJsonObject r{{"k", range.k},
                        {"low", range.lowPowerFactor},
                        {"clean", range.voiceClean},
                        {"unreadable", range.voiceUnreadable},
                        {"lost", range.voiceLost}};
    return QJsonDocument(QJsonObject{{"v", 1}, {"t", double(atMs)}, {"range", r}, {"ships", ships}})
        .toJson(QJsonDocument::Compact);
}

std::optional<SeaWorld> SeaWorld::decode(const QByteArray &message)
{
    // Size is checked before parsing, so an oversized message is refused without work.
    if (message.size() > MaxBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    // A missing or non-integer version reads as 0 and is refused.
    if (root.value(QLatin1String("v")).toInt() != 1)
        return std::nullopt;
    SeaWorld w;
    const std::optional<double> at = number(root, "t", 0, 9e15);
    const QJsonObject r = root.value(QLatin1String("range")).toObject();
    const std::optional<double> k = number(r, "k", 0.01, 100), low = number(r, "low", 0.01, 1),
                                clean = number(r, "clean", 0.01, 10), unreadable = number(r, "unreadable", 0.01, 10),
                                lost = number(r, "lost", 0.01, 10);
    if (!at || !k || !low || !clean || !unreadable || !lost)
        return std::nullopt;
    w.atMs = qint64(*at);
    w.range = {*k, *low, *clean, *unreadable, *lost};
    // Each range field passed its own bounds; isValid also checks their order. For example, clean
    // 0.9 with unreadable 0.8 is refused here.
    if (!w.range.isValid())
        return std::nullopt;
    const QJsonArray ships = root.value(QLatin1String("ships")).toArray();
    if (ships.size() > MaxVessels)
        return std::nullopt;
    for (const auto &each : ships) {
        const QJsonObject o = each.toObject();
        Vessel v;
        // A non-string mmsi reads as empty and then fails is_mmsi.
        v.mmsi = o.value(QLatin1String("mmsi")).toString();
        const std::optional<double> lat = number(o, "lat", -90, 90), lon = number(o, "lon", -180, 180),
                                    cog = number(o, "cog", 0, 360), sog = number(o, "sog", 0, 100),
                                    ant = number(o, "ant", 0, 1000), watts = number(o, "w", 1, 25),
                                    area = number(o, "area", 0, 1000);
        // Area is the only optional number. A duplicate MMSI refuses the whole message, not only
        // that ship.
        if (!is_mmsi(v.mmsi) || !lat || !lon || !cog || !sog || !ant || !watts || w.find(v.mmsi))
            return std::nullopt;
        v.position = {*lat, *lon};
        v.course = *cog;
        v.speed = *sog;
        v.antenna = *ant;
        // Any wattage below 25, such as 5, counts as low power.
        v.lowPower = *watts < 25;
        // A missing gps reads as a fix, and a missing coast as a ship.
        v.gps = o.value(QLatin1String("gps")).toBool(true);
        v.coast = o.value(QLatin1String("coast")).toBool(false);
        v.areaNm = area.value_or(0);
        v.name = o.value(QLatin1String("name")).toString().left(40);
        w.vessels.append(v);
    }
    return w;
}
