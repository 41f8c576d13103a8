#pragma once

#include "ClickMicrophone.h"
#include "Percentile.h"

#include <algorithm>
#include <vector>

// Clicks into a talker's microphone matched with the onsets at a listener's
// loudspeaker: mouth-to-ear figures, as the voice benchmarks give them.
struct PathFigures
{
    std::vector<double> all, first, runP50;
    // The first word of a transmission right after both stations changed
    // channel (the first and third of each four).
    std::vector<double> afterChange;
    size_t found = 0, sent = 0, lostFirst = 0, lostAfterChange = 0;
};

// Matches each click to the first onset after it at the ear; the
// measurement's own capture delay (the median at the direct tap) is taken off.
inline void score(const std::vector<ClickMicrophone::Click> &clicks, const std::vector<qint64> &atEar,
                  const std::vector<qint64> &atMic, PathFigures &figures)
{
    std::vector<double> capture, run;
    for (const ClickMicrophone::Click &c : clicks) {
        const auto mic = std::lower_bound(atMic.begin(), atMic.end(), c.at);
        if (mic != atMic.end() && *mic - c.at < 150000000)
            capture.push_back((*mic - c.at) / 1e6);
    }
    const double own = percentile(capture, 0.5);
    int transmission = -1;
    for (const ClickMicrophone::Click &c : clicks) {
        ++figures.sent;
        transmission += c.first;
        const bool afterChange = c.first && transmission % 2 == 0;
        const auto ear = std::lower_bound(atEar.begin(), atEar.end(), c.at);
        if (ear == atEar.end() || *ear - c.at > 350000000) {
            figures.lostFirst += c.first;
            figures.lostAfterChange += afterChange;
            continue;
        }
        ++figures.found;
        const double ms = (*ear - c.at) / 1e6 - own;
        run.push_back(ms);
        figures.all.push_back(ms);
        if (c.first)
            figures.first.push_back(ms);
        if (afterChange)
            figures.afterChange.push_back(ms);
    }
    figures.runP50.push_back(percentile(run, 0.5));
}
