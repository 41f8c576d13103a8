/*
 * Checks, decodes and frames single NMEA 0183 lines. parse_line strips the line ending and rejects
 * malformed lines (a default Parsed is Bad). It verifies the XOR checksum, splits the body at
 * commas and dispatches on the three-letter type after the two-letter talker. coordinate,
 * position, time_of and date_of turn fields into values, and fix maps a parsed position to Fix or
 * Bad. framed builds the line form that parse_line accepts.
 */
#include "NmeaSentence.h"

#include <QList>
#include <cmath>

namespace nmea {

quint8 checksum(QByteArrayView body)
{
    quint8 sum = 0;
    for (const char c : body)
        sum ^= quint8(c);
    return sum;
}

QByteArray framed(QByteArrayView body)
{
    QByteArray line;
    // The six extra bytes are '$', '*', two hex digits and CR LF.
    line.reserve(body.size() + 6);
    line += '$';
    line += body;
    line += '*';
    // For example, checksum 0x0A gives "a", then "0a", then "0A".
    line += QByteArray::number(checksum(body), 16).rightJustified(2, '0').toUpper();
    line += "\r\n";
    return line;
}

namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "4807.038" with "N": degrees and minutes, degreeDigits of degrees.
std::optional<double> coordinate(QByteArrayView text, QByteArrayView hemisphere, int degreeDigits, int maxDegrees)
{
    // Needs the degree digits plus two whole-minute digits. For example, "4807.038" with 2 digits
    // gives 48 degrees and 7.038 minutes, so 48 + 7.038/60 = 48.1173.
    if (text.size() < degreeDigits + 2 || hemisphere.size() != 1)
        return std::nullopt;
    for (int i = 0; i < degreeDigits + 2; ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    bool ok = false;
    const int degrees = text.first(degreeDigits).toInt(&ok);
    const double minutes = ok ? text.sliced(degreeDigits).toDouble(&ok) : 0;
    if (!ok || degrees > maxDegrees || minutes < 0 || minutes >= 60 || !std::isfinite(minutes))
        return std::nullopt;
    const double value = degrees + minutes / 60.0;
    // Catches values that each part allows but the sum does not, e.g. 90 degrees 30 minutes = 90.5
    // > 90.
    if (value > maxDegrees)
        return std::nullopt;
    const char h = hemisphere[0];
    if (h == 'N' || h == 'E')
        return value;
    if (h == 'S' || h == 'W')
        return -value;
    return std::nullopt;
}

std::optional<GeoPosition> position(const QList<QByteArrayView> &f, int at)
{
    // Fields at, at+1, at+2 and at+3 are the latitude, its hemisphere, the longitude and its
    // hemisphere.
    if (f.size() < at + 4)
        return std::nullopt;
    const auto lat = coordinate(f[at], f[at + 1], 2, 90);
    const auto lon = coordinate(f[at + 2], f[at + 3], 3, 180);
    if (!lat || !lon)
        return std::nullopt;
    return GeoPosition{*lat, *lon};
}

// "123519" or "123519.00"
QTime time_of(QByteArrayView text)
{
    // "123519.00" gives 12:35:19; fractional seconds are truncated. Out-of-range hours or minutes
    // yield an invalid QTime.
    if (text.size() < 6)
        return QTime();
    bool ok = false;
    const int hh = text.first(2).toInt(&ok);
    const int mm = ok ? text.sliced(2, 2).toInt(&ok) : 0;
    const double ss = ok ? text.sliced(4).toDouble(&ok) : 0;
    if (!ok)
        return QTime();
    return QTime(hh, mm, int(ss));
}

// "230394": 23 March 1994 (two-digit years from 1980, as receivers roll them).
QDate date_of(QByteArrayView text)
{
    if (text.size() != 6)
        return QDate();
    bool ok = false;
    const int dd = text.first(2).toInt(&ok);
    const int mo = ok ? text.sliced(2, 2).toInt(&ok) : 0;
    const int yy = ok ? text.sliced(4, 2).toInt(&ok) : 0;
    if (!ok)
        return QDate();
    // yy 94 gives 1994 and 23 gives 2023. An impossible day or month yields an invalid QDate.
    return QDate(yy < 80 ? 2000 + yy : 1900 + yy, mo, dd);
}

Parsed fix(const std::optional<GeoPosition> &where, QTime utc, QDate date = QDate())
{
    // A sentence whose status says fix but whose position does not parse is Bad, so it is counted
    // as dropped.
    if (!where)
        return {Verdict::Bad, {}};
    return {Verdict::Fix, {*where, utc, date}};
}

} // namespace

Parsed parse_line(QByteArrayView line)
{
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    // The minimum of 9 is '$', a five-character address, '*' and two hex digits.
    if (line.size() < 9 || line.size() > MaxLineBytes || (line[0] != '$' && line[0] != '!'))
        return {};
    for (const char c : line)
        if (quint8(c) < 0x20 || quint8(c) > 0x7e)
            return {};
    const qsizetype star = line.lastIndexOf('*');
    // The '*' must be exactly third from the end: trailing bytes after the checksum, or a
    // one-digit checksum, make the line Bad.
    if (star != line.size() - 3)
        return {};
    const int high = hex_digit(line[star + 1]), low = hex_digit(line[star + 2]);
    // The checksummed body excludes the leading '$' or '!' and everything from '*' on.
    const QByteArrayView body = line.sliced(1, star - 1);
    if (high < 0 || low < 0 || checksum(body) != quint8(high * 16 + low))
        return {};
    if (line[0] == '!') // AIS and other encapsulated sentences: not a fix
        return {Verdict::Ignored, {}};

    QList<QByteArrayView> f;
    qsizetype from = 0;
    // i == size closes the last field. Empty fields are kept as empty views, so ",," leaves the
    // later field indexes in place.
    for (qsizetype i = 0; i <= body.size(); ++i)
        if (i == body.size() || body[i] == ',') {
            f.append(body.sliced(from, i - from));
            from = i + 1;
        }
    // The address is talker plus type, so "GPRMC" and "GNRMC" both give "RMC".
    if (f[0].size() != 5)
        return {Verdict::Ignored, {}};
    const QByteArrayView type = f[0].sliced(2);

    if (type == "RMC") { // time, status, lat, N/S, lon, E/W, speed, course, date…
        if (f.size() < 10)
            return {};
        // Status "A" is valid; any other status is a well-formed NoFix. Field 9 is the date.
        if (f[2] != "A")
            return {Verdict::NoFix, {}};
        return fix(position(f, 3), time_of(f[1]), date_of(f[9]));
    }
    if (type == "GGA") { // time, lat, N/S, lon, E/W, quality…
        if (f.size() < 7)
            return {};
        // A GGA quality that is empty or "0" means no fix.
        if (f[6].isEmpty() || f[6] == "0")
            return {Verdict::NoFix, {}};
        return fix(position(f, 2), time_of(f[1]));
    }
    if (type == "GLL") { // lat, N/S, lon, E/W, time, status, [mode]
        if (f.size() < 7)
            return {};
        // Needs status "A", and a mode field, when present, other than "N".
        if (f[6] != "A" || (f.size() > 7 && f[7] == "N"))
            return {Verdict::NoFix, {}};
        return fix(position(f, 1), time_of(f[5]));
    }
    if (type == "GNS") { // time, lat, N/S, lon, E/W, mode per system…
        if (f.size() < 7)
            return {};
        bool any = false;
        // One mode character per satellite system: any character other than 'N' counts as a fix.
        // An empty mode field gives NoFix.
        for (const char m : f[6])
            any = any || m != 'N';
        if (!any)
            return {Verdict::NoFix, {}};
        return fix(position(f, 2), time_of(f[1]));
    }
    return {Verdict::Ignored, {}};
}

} // namespace nmea
