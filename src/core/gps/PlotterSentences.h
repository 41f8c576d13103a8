#pragma once

#include <QByteArray>
#include <QList>

#include "core/dsc/DscCall.h"

// A DSC call as a DSC controller tells a chart plotter of it: the IEC
// 61162-1 sentence $CDDSC (format, the caller's MMSI, category, the
// telecommands or the nature of distress, position or channel, time, the
// distressed ship, acknowledgement, expansion) and, when the position has
// thousandths of a minute, $CDDSE with the enhanced position. MMSIs go with
// the tenth digit 0; position "Q DDMM DDDMM" with the quadrant 0 NE, 1 NW,
// 2 SE, 3 SW; a position not known "9999999999", a time not known "8888".
namespace plotter_sentences {

// Framed sentences with their checksums and CR LF, in the order they go.
QList<QByteArray> for_call(const DscCall &call);

} // namespace plotter_sentences
