#pragma once

#include <QColor>

// The resting colours of the alarm panels.
namespace station_colours {
inline const QColor Distress(255, 210, 210);
inline const QColor Routine(210, 255, 210);
inline const QColor Request(255, 255, 210);
inline const QColor Report(128, 255, 255);
// The other half of each panel's flash: dark enough to stand 3:1 against
// its resting colour, so the flash is seen without colour vision.
inline const QColor DistressFlash(200, 0, 0);
inline const QColor RoutineFlash(0, 128, 0);
inline const QColor RequestFlash(140, 110, 0);
inline const QColor ReportFlash(0, 128, 128);
// The window's background behind the pages.
inline const QColor Window(191, 219, 255);
} // namespace station_colours
