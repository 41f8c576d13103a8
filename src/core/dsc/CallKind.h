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

// What a task or expectation may also ask of a trainee's station: its own
// distress alert (a distress alert under its own MMSI), and the
// cancellation of it (a distress acknowledgement of its own MMSI).
QStringList procedures();
// Whether a call of callKind from one MMSI to another is what taskKind
// asks: a cancellation is no acknowledgement of another's distress.
bool fits(const QString &taskKind, const QString &callKind, const QString &from, const QString &to);
// A distress acknowledgement a station sent of its own alert.
bool is_cancellation(const QString &callKind, const QString &from, const QString &to);

} // namespace call_kind
