#pragma once

#include <QString>

#include "GeoPosition.h"

// A station on the sea of an exercise: a ship (a trainee's or one the
// session plays) or a coast station, where it is and how it moves and
// transmits.
struct Vessel
{
    QString mmsi;
    QString name;
    GeoPosition position;
    double course = 0;     // degrees true
    double speed = 0;      // knots
    double antenna = 10;   // metres above the sea
    bool lowPower = false; // transmits on 1 W, not 25 W
    bool gps = true;       // its GPS has a fix (a gps_loss inject takes it)
    bool coast = false;
    // A coast station's sea area A1, in nautical miles (0: its range to a 10 m ship).
    double areaNm = 0;

    friend bool operator==(const Vessel &, const Vessel &) = default;
};
