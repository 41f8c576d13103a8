#pragma once

#include <QString>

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

// A call's fields as words, as a log shows them and a record keeps them.
struct CallTexts
{
    QString from, to, format, category, information, nature, latitude, longitude, positionTime, channel;
    friend bool operator==(const CallTexts &, const CallTexts &) = default;
};

// Latitude and longitude texts of the log ("43°27.123 N"), or "NO POSITION".
QString latitude_text(const DscCall &call);
QString longitude_text(const DscCall &call);

// The texts of call: an all-ships RXMMSI reads "-", and each kind of call
// blanks ("-") the fields that mean nothing for it.
CallTexts call_texts(const DscCall &call);

// Interprets call for this station: the marker and alarm rules apply in order.
InterpretedCall interpret_call(const DscCall &call, const QString &stationMmsi, const QString &groupMmsi);
