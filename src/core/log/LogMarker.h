#pragma once

#include <QString>

#include "Rgb.h"

// Shapes a log row can carry in its marker column.
enum class MarkerShape { None, RightArrow, LeftArrow, Diamond, RoundedSquare };

struct LogMarker
{
    MarkerShape shape = MarkerShape::None;
    Rgb fill;
    Rgb outline;
    QString meaning; // the kind of call it marks ("test call")
    // Markers that look the same are the same.
    friend bool operator==(const LogMarker &a, const LogMarker &b)
    {
        return a.shape == b.shape && a.fill == b.fill && a.outline == b.outline;
    }

    // The marker in words, as a listener needs it ("received, test call"),
    // for screen readers and tooltips; empty for no marker.
    QString describe() const;
};
