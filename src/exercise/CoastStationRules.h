#pragma once

#include <QString>
#include <optional>

#include "Exercise.h"
#include "core/log/AckAvailability.h"

class Station;

// How a coast station answers a call it logged, by the procedure: the
// acknowledgement that fits the call (the one a trainee's station would
// offer), if the station answers calls of that kind, after a human delay.
// A routine call proposing a channel that is not one of its working
// channels is answered unable, with the reason on the terminal.
struct CoastStationAnswer
{
    AckKind kind = AckKind::Routine;
    QString answers; // the kind of call answered (call_kind name)
    bool able = true;
    QString channel; // routine acknowledgements
    QString reason;  // why unable
    int delayMs = 0;
};

namespace coast_station_rules {

std::optional<CoastStationAnswer> answer(const Station &station, int row, const SimulatedStationProfile &profile);

// The channels a coast station works on when its exercise names none:
// those the channel table gives to public correspondence and port operations.
QStringList default_working_channels(const Station &station);

} // namespace coast_station_rules
