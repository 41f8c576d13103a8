#pragma once

#include <QString>
#include <optional>

struct DscCall;

// A position on the sea: latitude and longitude in degrees (north and east
// positive), as a ship's GPS gives it.
struct GeoPosition
{
    double latitude = 0;
    double longitude = 0;

    // "41 07.512N 009 33.048E" (degrees, minutes with up to three decimals)
    // or whole degrees "43N 007E"; nothing for anything else or a position
    // off the globe.
    static std::optional<GeoPosition> parse(const QString &text);
    // "41 07.512N 009 33.048E"
    QString text() const;

    // Great-circle distance in nautical miles, and the initial true bearing
    // in degrees (0 to 360) towards other.
    double distanceNm(const GeoPosition &other) const;
    double bearingTo(const GeoPosition &other) const;
    // Where a ship on courseDegrees (true) is after distanceNm on the rhumb
    // line: dead reckoning, as a navigator plots it.
    GeoPosition movedBy(double courseDegrees, double distanceNm) const;

    // The pieces a DSC call carries: degrees ("41", "009"), minutes ("07")
    // and thousandths of a minute ("512"), hemispheres ("N", "E").
    struct CallPieces
    {
        QString latd, latm, latc, ns, lond, lonm, lonc, ew;
    };
    CallPieces callPieces() const;
    // The position a DSC call carries; none for the no-position values or
    // pieces that make no position.
    static std::optional<GeoPosition> fromCall(const DscCall &call);

    friend bool operator==(const GeoPosition &, const GeoPosition &) = default;
};
