#pragma once

#include <QString>
#include <array>

struct DscCall;

// The six acknowledgements, in the order their tests are made.
enum class AckKind { Distress, Routine, PosRequest, PosReport, Polling, Test };

// Which acknowledgements fit a received call, for the station of ownMmsi,
// indexed by AckKind: at most one does. Decided from the call's own words:
// a distress alert, and calls individual to this station by their
// information (a routine call by its category and telephony).
std::array<bool, 6> ack_availability(const DscCall &call, const QString &ownMmsi);
