#pragma once

#include <QString>

#include <array>

#include "AlarmState.h"
#include "LogEntry.h"
#include "core/dsc/DscCall.h"

// How a received call is written into the message log: plain code over the
// call and the station's identity.

struct InterpretedCall
{
    LogMarker marker;
    AlarmClass alarm = AlarmClass::None;
};

using LogTexts = std::array<QString, LogColumnCount>;

// Latitude and longitude texts of the log ("43°27.123 N"), or "NO POSITION".
QString latitude_text(const DscCall &call);
QString longitude_text(const DscCall &call);

// The texts the log shows for call, every column but the marker and the
// time of reception: an all-ships RXMMSI shows as "-", and each kind of
// call blanks the columns that mean nothing for it.
LogTexts log_texts(const DscCall &call);
// The texts of a logged call, its time of reception ("HH:mm:ss") included;
// the empty row before the first call has none.
LogTexts log_texts(const LogEntry &entry);

// Interprets call for this station: the marker and alarm rules apply in order.
InterpretedCall interpret_call(const DscCall &call, const QString &stationMmsi, const QString &groupMmsi);
