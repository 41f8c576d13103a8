/*
 * Turns antenna heights into a radio-horizon range, maps a range ratio to voice noise linearly,
 * and checks a model's values.
 */
#include "RadioRange.h"

#include <algorithm>
#include <cmath>

double RadioRange::rangeNm(double senderAntennaM, double receiverAntennaM, bool lowPower) const
{
    // Negative heights count as 0 m. With 16 m and 4 m, 2.22 × (4 + 2) = 13.32 nm, or 6.66 nm at
    // low power.
    const double horizon = k * (std::sqrt(std::max(0.0, senderAntennaM)) + std::sqrt(std::max(0.0, receiverAntennaM)));
    return lowPower ? horizon * lowPowerFactor : horizon;
}

double RadioRange::voiceNoise(double ratio) const
{
    if (ratio <= voiceClean)
        return 0;
    if (ratio >= voiceUnreadable)
        return 1;
    // With the defaults, ratio 0.85 gives (0.85 − 0.7) / 0.3 = 0.5.
    return (ratio - voiceClean) / (voiceUnreadable - voiceClean);
}

bool RadioRange::isValid() const
{
    return k > 0 && k < 100 && lowPowerFactor > 0 && lowPowerFactor <= 1 && voiceClean > 0
           && voiceClean < voiceUnreadable && voiceUnreadable <= voiceLost && voiceLost < 10;
}
