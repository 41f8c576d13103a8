#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QTime>

#include "core/sea/GeoPosition.h"

// NMEA 0183 sentences as a GPS or a chart plotter speaks them: the checksum,
// the frame, and the fixes of RMC, GGA, GLL and GNS. Nothing here trusts the
// line it is given: a line too long, with a byte that is not printable
// ASCII, without its checksum or with a wrong one is Bad.
namespace nmea {

// The standard's longest sentence is 82 characters with its CR LF; some
// receivers go a little over, no sentence we read goes near this.
inline constexpr int MaxLineBytes = 120;

// The XOR of the bytes between '$' and '*'.
quint8 checksum(QByteArrayView body);
// "$" body "*" two upper-case hex digits, CR LF.
QByteArray framed(QByteArrayView body);

struct GpsReading
{
    GeoPosition position;
    QTime utc;  // the fix's UTC time of day
    QDate date; // RMC's date; null from the others
};

enum class Verdict {
    Fix,     // a position fix
    NoFix,   // a well-formed fix sentence that says the receiver has none
    Ignored, // well-formed, of a kind the station does not read
    Bad,     // dropped and counted
};

struct Parsed
{
    Verdict verdict = Verdict::Bad;
    GpsReading reading; // with Fix
};

// One line, with or without its CR LF.
Parsed parse_line(QByteArrayView line);

} // namespace nmea
