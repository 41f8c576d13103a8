#pragma once

#include "core/dsc/CallBuilder.h"

class QWidget;
class Station;

// The composers of the station's calls: each shows its dialog (released
// whatever happens), builds the call from what the trainee chose and sends
// it. A refused send throws SocketError after the dialog is released.
namespace call_composer {

void routine_call(Station &station, QWidget *owner);
void group_call(Station &station, QWidget *owner);
void all_ships_call(Station &station, QWidget *owner, call_builder::AllShipsKind kind);
void individual_call(Station &station, QWidget *owner, call_builder::IndividualKind kind);
void position_report(Station &station, QWidget *owner);
void distress_alert(Station &station, QWidget *owner);
// The station's own vessel in distress, and the cancellation of a false
// alert (confirmed first; then the trainee is told what to say on 16).
void own_distress_alert(Station &station, QWidget *owner);
void cancel_own_distress(Station &station, QWidget *owner);
// Before a call that carries the station's position: while the GPS has
// none (and none entered by hand that is not old) the trainee is asked for
// it. False: the trainee cancelled, and no call goes.
bool position_ready(Station &station, QWidget *owner);
// The trainee's own position, entered by hand whenever they choose.
void enter_position(Station &station, QWidget *owner);

} // namespace call_composer
