#pragma once

#include <QString>
#include <cmath>

// A number as people read it in the debrief: whole numbers bare ("30"),
// others with one decimal ("1.5").
inline QString decimal_text(double v)
{
    return QString::number(v, 'f', v == std::floor(v) ? 0 : 1);
}
