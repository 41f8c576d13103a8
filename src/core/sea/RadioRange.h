#pragma once

// The VHF range model of an exercise's sea: range = k × (√h1 + √h2)
// nautical miles for antennas h1 and h2 metres above the sea (k = 2.22 is
// the standard radio horizon; a file may choose 2.5), shortened by the low
// power factor when the sender transmits on 1 W. Over the range's ratio
// (distance / range): DSC decodes up to the range and is lost past it; voice
// is clean to voiceClean, noise rises to unreadable at voiceUnreadable, and
// the squelch closes past voiceLost.
struct RadioRange
{
    double k = 2.22;
    double lowPowerFactor = 0.5;
    double voiceClean = 0.7;
    double voiceUnreadable = 1.0;
    double voiceLost = 1.1;

    double rangeNm(double senderAntennaM, double receiverAntennaM, bool lowPower) const;

    bool dscHeard(double ratio) const { return ratio <= 1.0; }
    bool voiceHeard(double ratio) const { return ratio <= voiceLost; }
    // The noise in the listener's audio, 0 (clean) to 1 (the noise alone),
    // by the range's ratio; 1 past voiceUnreadable.
    double voiceNoise(double ratio) const;

    // Values a file may give: k above 0, factors from 0 to 1, and the voice
    // limits in their order.
    bool isValid() const;

    friend bool operator==(const RadioRange &, const RadioRange &) = default;
};
