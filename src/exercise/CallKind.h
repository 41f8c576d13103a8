#pragma once

#include <QString>
#include <QStringList>

struct DscCall;

// The names exercises and the debrief give the nine calls a station sends
// and the six acknowledgements:
//   calls: routine, group, all_ships_safety, all_ships_urgency,
//          position_request, polling, test, position_report, distress
//   acknowledgements: distress_ack, routine_ack, position_reply,
//          position_report_ack, polling_ack, test_ack
namespace call_kind {

QStringList calls();
QStringList acknowledgements();
bool is_known(const QString &kind);

// What a call on the wire is; empty when it is none of the fifteen.
QString of(const DscCall &call);

} // namespace call_kind
