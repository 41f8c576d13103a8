/*
 * Converts positions between degrees and the text of degrees, minutes and thousandths of a minute
 * that DSC calls carry, and does the navigation sums. parse accepts only its regular form within
 * fixed bounds. text() and callPieces() round once to thousandths of a minute through
 * thousandths(), so both give the same digits. distanceNm and bearingTo work on a sphere of
 * EarthRadiusNm. movedBy steps on a flat chart scaled by the cosine of the mean latitude.
 */
#include "GeoPosition.h"

#include "core/dsc/DscCall.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace {

constexpr double EarthRadiusNm = 3440.065;
constexpr double Radian = std::numbers::pi / 180;

// Thousandths of a minute, the finest a call carries.
qint64 thousandths(double degrees)
{
    // The sign is dropped and the hemisphere letter carries it. For example, 41.1252 gives
    // 2467512, which splits into 41 degrees, 07 minutes and 512 thousandths.
    return std::llround(std::abs(degrees) * 60000.0);
}

QString degreesText(double degrees, int width, QChar positive, QChar negative)
{
    // Rounding once before splitting makes carries propagate: 9.99999999 rounds to 600000, giving
    // "10 00.000" rather than "09 60.000".
    const qint64 t = thousandths(degrees);
    return QStringLiteral("%1 %2.%3%4")
        .arg(t / 60000, width, 10, QLatin1Char('0'))
        .arg((t / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(t % 1000, 3, 10, QLatin1Char('0'))
        .arg(degrees < 0 ? negative : positive);
}

} // namespace

// Only uppercase hemisphere letters match. The minutes may be left out, and the space before the
// letter is optional.
std::optional<GeoPosition> GeoPosition::parse(const QString &text)
{
    // "41 07.512N 009 33.048E", "41 7N 9 33E" or whole degrees "43N 007E".
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})(?:\\s+(\\d{1,2}(?:\\.\\d{1,3})?))?\\s*([NS])\\s+("
                                                        "\\d{1,3})(?:\\s+(\\d{1,2}(?:\\.\\d{1,3})?))?\\s*([EW])$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const double latMinutes = m.captured(2).isEmpty() ? 0 : m.captured(2).toDouble();
    const double lonMinutes = m.captured(5).isEmpty() ? 0 : m.captured(5).toDouble();
    const int latDegrees = m.captured(1).toInt(), lonDegrees = m.captured(4).toInt();
    // 90 and 180 degrees are refused even with zero minutes, so parse never yields a pole or the
    // antimeridian.
    if (latMinutes >= 60 || lonMinutes >= 60 || latDegrees > 89 || lonDegrees > 179)
        return std::nullopt;
    GeoPosition p;
    // "41 07.512N" gives 41 + 7.512/60 = 41.1252; S or W negates the result.
    p.latitude = (latDegrees + latMinutes / 60) * (m.captured(3) == QLatin1String("S") ? -1 : 1);
    p.longitude = (lonDegrees + lonMinutes / 60) * (m.captured(6) == QLatin1String("W") ? -1 : 1);
    return p;
}

QString GeoPosition::text() const
{
    return degreesText(latitude, 2, u'N', u'S') + u' ' + degreesText(longitude, 3, u'E', u'W');
}

double GeoPosition::distanceNm(const GeoPosition &other) const
{
    const double lat1 = latitude * Radian, lat2 = other.latitude * Radian;
    const double dLat = lat2 - lat1, dLon = (other.longitude - longitude) * Radian;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // The clamp keeps asin in its domain when rounding lifts sqrt(a) just above 1 for
    // near-antipodal points.
    return 2 * EarthRadiusNm * std::asin(std::min(1.0, std::sqrt(a)));
}

double GeoPosition::bearingTo(const GeoPosition &other) const
{
    const double lat1 = latitude * Radian, lat2 = other.latitude * Radian;
    const double dLon = (other.longitude - longitude) * Radian;
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    // atan2 gives -180..180, and the fmod maps it to 0..360, so -90 becomes 270.
    const double degrees = std::atan2(y, x) / Radian;
    return std::fmod(degrees + 360, 360);
}

GeoPosition GeoPosition::movedBy(double courseDegrees, double distanceNm) const
{
    // A minute of latitude is a nautical mile; a minute of longitude shrinks
    // with the cosine of the latitude (the mean latitude of the leg).
    const double course = courseDegrees * Radian;
    GeoPosition p = *this;
    // Clamping just short of the poles and the 0.01 floor keep the division finite. For example,
    // course 90 and 60 nm at latitude 60 (cosine 0.5) gives +2 degrees of longitude.
    p.latitude = std::clamp(latitude + distanceNm * std::cos(course) / 60, -89.999, 89.999);
    const double meanLatitude = (latitude + p.latitude) / 2 * Radian;
    p.longitude = longitude + distanceNm * std::sin(course) / (60 * std::max(0.01, std::cos(meanLatitude)));
    // Across the date line, back into -180..180.
    p.longitude = std::fmod(p.longitude + 540, 360) - 180;
    return p;
}

GeoPosition::CallPieces GeoPosition::callPieces() const
{
    const qint64 lat = thousandths(latitude), lon = thousandths(longitude);
    auto number = [](qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); };
    return {number(lat / 60000, 2), number((lat / 1000) % 60, 2), number(lat % 1000, 3), latitude < 0 ? "S" : "N",
            number(lon / 60000, 3), number((lon / 1000) % 60, 2), number(lon % 1000, 3), longitude < 0 ? "W" : "E"};
}

std::optional<GeoPosition> GeoPosition::fromCall(const DscCall &call)
{
    // The call's pieces go back through parse, so the same digit counts and bounds apply; a piece
    // with letters or too many digits fails the match.
    const QString text = QStringLiteral("%1 %2.%3%4 %5 %6.%7%8")
                             .arg(call.LATD.str(), call.LATM.str(), call.LATC.str(), call.NS.str(), call.LOND.str(),
                                  call.LONM.str(), call.LONC.str(), call.EW.str());
    // "99 99.999N 999 99.999E" (no position) is no position on the globe either.
    return parse(text);
}
