#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

#include "RadioRange.h"
#include "Vessel.h"

// The sea of an exercise as the session publishes it once a second: every
// station's position, course, speed, antenna, power and GPS state, and the
// range model. Stations take it to know whom they can hear; without one
// every station hears every other, as on a sea without distances.
struct SeaWorld
{
    // A datagram fits it whole; a larger message is refused unread.
    static constexpr int MaxBytes = 60000;
    static constexpr int MaxVessels = 400;

    qint64 atMs = 0; // when it was so (since the epoch)
    RadioRange range;
    QList<Vessel> vessels;

    const Vessel *find(const QString &mmsi) const;
    Vessel *find(const QString &mmsi);

    // Distance over range from sender to receiver at their positions (the
    // sender's power and both antennas); nothing when either is not on the
    // sea (a station the world does not know hears and is heard as now).
    std::optional<double> rangeRatio(const Vessel &sender, const Vessel &receiver) const;
    std::optional<double> rangeRatio(const QString &senderMmsi, const QString &receiverMmsi) const;
    // A coast station's sea area A1: as given, or its range to a 10 m ship.
    double areaNm(const Vessel &coast) const;

    // Every ship moved by dead reckoning over seconds.
    void advance(double seconds);

    // The message on the wire (compact JSON), and back: nothing for a
    // message that is too large, malformed, or holds a value no sea has.
    QByteArray encode() const;
    static std::optional<SeaWorld> decode(const QByteArray &message);
};
