/*
 * Each composer opens its dialog in an inner block, builds the call from the dialog's values
 * there, and calls station.send only after the block ends and the dialog is destroyed. Calls that
 * carry the station's position first go through position_ready, which asks for a hand-entered
 * position when the position source needs one. Cancelling a dialog, or refusing to enter a
 * position, returns with nothing sent.
 */
#include "CallComposer.h"

#include "Modal.h"
#include "core/station/Station.h"
#include "dialogs/DestinationMmsiDialog.h"
#include "dialogs/DistressAlertDialog.h"
#include "dialogs/ManualPositionDialog.h"
#include "dialogs/RoutineCallDialog.h"

#include <QCoreApplication>
#include <QDateTime>

namespace call_composer {

using namespace call_builder;

void routine_call(Station &station, QWidget *owner)
{
    OutgoingCall call;
    {
        RoutineCallDialog dialog(owner);
        dialog.nameCall(QStringLiteral("ROUTINE CALL"));
        if (modal::exec_dialog(dialog) != QDialog::Accepted)
            return;
        // The sender is always the station's own MMSI from its settings.
        call = call_builder::routine_call(station.settings().stationMmsi, dialog.destination(), dialog.channelCode());
    }
    station.send(call);
}

void group_call(Station &station, QWidget *owner)
{
    OutgoingCall call;
    {
        RoutineCallDialog dialog(owner);
        dialog.nameCall(QStringLiteral("GROUP CALL"));
        if (modal::exec_dialog(dialog) != QDialog::Accepted)
            return;
        const QString group = dialog.destination();
        // The group MMSI is checked only after the dialog closes; an invalid one shows a message
        // and returns, and the trainee must open the dialog again.
        if (!is_group_mmsi(group)) {
            modal::message(owner, QMessageBox::NoIcon,
                           group + QCoreApplication::translate("CallComposer", " Is not a valid GROUP MMSI !"));
            return;
        }
        call = call_builder::group_call(station.settings().stationMmsi, group, dialog.channelCode());
    }
    station.send(call);
}

void all_ships_call(Station &station, QWidget *owner, AllShipsKind kind)
{
    const QString question =
        QCoreApplication::translate("CallComposer", "Do you want to send a\n\rDSC %1 ALERT to ALLSHIPS ?")
            .arg(kind == AllShipsKind::Safety ? QStringLiteral("SAFETY") : QStringLiteral("URGENCY"));
    // Yes is the default button, so pressing Enter sends the alert to all ships.
    if (modal::message(owner, QMessageBox::Warning, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes)
        station.send(call_builder::all_ships_call(kind));
}

void individual_call(Station &station, QWidget *owner, IndividualKind kind)
{
    OutgoingCall call;
    {
        DestinationMmsiDialog dialog(owner);
        // PositionRequest and Polling have their own titles; any other kind is titled TEST CALL.
        dialog.nameCall(kind == IndividualKind::PositionRequest ? QStringLiteral("POS REQUEST")
                        : kind == IndividualKind::Polling       ? QStringLiteral("POLLING")
                                                                : QStringLiteral("TEST CALL"));
        if (modal::exec_dialog(dialog) != QDialog::Accepted)
            return;
        call = call_builder::individual_call(station.settings().stationMmsi, dialog.destination(), kind);
    }
    station.send(call);
}

void position_report(Station &station, QWidget *owner)
{
    OutgoingCall call;
    {
        DestinationMmsiDialog dialog(owner);
        dialog.nameCall(QStringLiteral("POS REPORT"));
        // The position is asked for before the MMSI dialog opens, and the position drawn is from
        // that moment, not from when Transmit is pressed.
        if (!position_ready(station, owner))
            return;
        // The fix and its time are those of the moment the dialog opens.
        const PositionFix fix = station.drawFix();
        if (modal::exec_dialog(dialog) != QDialog::Accepted)
            return;
        call = call_builder::position_report(station.settings().stationMmsi, dialog.destination(), fix);
    }
    station.send(call);
}

void distress_alert(Station &station, QWidget *owner)
{
    OutgoingCall call;
    {
        DistressAlertDialog dialog(owner);
        dialog.nameCall(QStringLiteral("DISTRESS ALERT"));
        // The nature is chosen first; the short-circuit means the position is asked for only after
        // that dialog was accepted.
        if (modal::exec_dialog(dialog) != QDialog::Accepted || !position_ready(station, owner))
            return;
        // The sender here is the distressed MMSI setting, not the station's own MMSI, and the
        // position is drawn after position_ready succeeded.
        call = call_builder::distress_alert(station.settings().distressedMmsi, dialog.natureCode(), station.drawFix());
    }
    station.send(call);
}

void own_distress_alert(Station &station, QWidget *owner)
{
    QString nature;
    {
        DistressAlertDialog dialog(owner, DistressAlertDialog::From::OwnVessel);
        dialog.nameCall(QStringLiteral("OWN DISTRESS ALERT"));
        if (modal::exec_dialog(dialog) != QDialog::Accepted || !position_ready(station, owner))
            return;
        nature = dialog.natureCode();
    }
    // Only the nature code leaves the block; the station builds and sends the call itself.
    station.sendOwnDistress(nature);
}

void cancel_own_distress(Station &station, QWidget *owner)
{
    const QString own = station.settings().stationMmsi.str();
    const QMessageBox::StandardButton answer = modal::message(
        owner, QMessageBox::Question,
        QCoreApplication::translate("CallComposer",
                                    "Cancel the distress alert of %1? Every station is told by DSC that it was false.")
            .arg(own),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The station cancels before the spoken instruction is shown.
    station.cancelOwnDistress();
    // The cancellation is said on 16 as well, by the procedure.
    modal::message(owner, QMessageBox::Information,
                   QCoreApplication::translate("CallComposer",
                                               "Now say on channel 16: \"All stations, all stations, all stations, "
                                               "this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.\"")
                       .arg(own, QDateTime::currentDateTimeUtc().toString(QStringLiteral("HH:mm"))));
}

bool position_ready(Station &station, QWidget *owner)
{
    // When no hand entry is needed, the answer is true and no dialog opens.
    if (!station.position().needsManualEntry())
        return true;
    ManualPositionDialog dialog(station.position(), owner);
    const int answer = modal::exec_dialog(dialog);
    if (answer == QDialog::Accepted)
        station.enterPositionManually(dialog.position());
    else if (answer == ManualPositionDialog::WithoutPosition)
        station.forgetManualPosition();
    // Accepted stores the entered position. WithoutPosition drops the hand-entered one and still
    // returns true, so the call goes. Only Rejected returns false.
    return answer != QDialog::Rejected;
}

void enter_position(Station &station, QWidget *owner)
{
    // Opens whether or not a position is needed; a cancel leaves the position unchanged.
    ManualPositionDialog dialog(station.position(), owner);
    if (modal::exec_dialog(dialog) == QDialog::Accepted)
        station.enterPositionManually(dialog.position());
}

} // namespace call_composer
