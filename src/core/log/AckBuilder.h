#pragma once

#include <QString>

#include "AckAvailability.h"
#include "AlarmState.h"
#include "LogMarker.h"
#include "core/dsc/DatagramWriter.h"

struct PositionFix;

// The acknowledgements of a received call. Each goes back to the station
// that sent it.
namespace ack_builder {

// Sends back the distress alert's own nature, position and time.
OutgoingCall distress_ack(const DscCall &received, const QString &stationMmsi);
// channel: the two-digit code to send.
OutgoingCall routine_ack(const DscCall &received, const QString &stationMmsi, const QString &channel, bool able);
OutgoingCall position_reply(const DscCall &received, const QString &stationMmsi, const PositionFix &fix);
// Sends back the position the report showed, cut from the log's texts.
OutgoingCall position_report_ack(const DscCall &received, const QString &stationMmsi);
OutgoingCall polling_ack(const DscCall &received, const QString &stationMmsi);
OutgoingCall test_ack(const DscCall &received, const QString &stationMmsi);

// What an acknowledged row shows, and the alarm the acknowledgement stops.
struct Handled
{
    LogMarker marker;
    AlarmClass alarm;
};
Handled handled(AckKind kind);

} // namespace ack_builder
