/*
 * Answers a logged call with the acknowledgement named by AckKind. It picks the dialog for that
 * kind, lets the trainee transmit or cancel, and builds the reply from the logged call and the
 * station's own MMSI with the matching ack_builder function. Every path ends in
 * station.acknowledge, with the built call or with null when no call was built.
 */
#include "AckComposer.h"

#include "CallComposer.h"
#include "Modal.h"
#include "core/log/AckBuilder.h"
#include "core/station/Station.h"
#include "dialogs/ConfirmAckDialog.h"
#include "dialogs/DistressAckDialog.h"
#include "dialogs/PositionReplyDialog.h"
#include "dialogs/RoutineAckDialog.h"

#include <optional>

namespace ack_composer {

namespace {
// Shows dialog; the call to send when the trainee pressed "Transmit".
template <typename Dialog, typename Build>
std::optional<OutgoingCall> ask(Dialog &dialog, Build build)
{
    // Any result other than Accepted counts as a cancel. build runs only after acceptance, so it
    // can read what the trainee chose in the dialog.
    if (modal::exec_dialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return build(dialog);
}
} // namespace

void acknowledge(Station &station, QWidget *owner, int row, AckKind kind)
{
    // Copied before any dialog opens, so the reply is built from the entry as it was logged at
    // this moment.
    const DscCall logged = station.log().entry(row).call();
    const QString own = station.settings().stationMmsi;
    std::optional<OutgoingCall> call;
    switch (kind) {
    case AckKind::Distress: {
        DistressAckDialog dialog(owner, logged);
        dialog.nameCall(QStringLiteral("DISTRESS ACK"));
        call = ask(dialog, [&](DistressAckDialog &) { return ack_builder::distress_ack(logged, own); });
        break;
    }
    case AckKind::Routine: {
        RoutineAckDialog dialog(owner, logged);
        dialog.nameCall(QStringLiteral("ROUTINE ACK"));
        call = ask(dialog,
                   [&](RoutineAckDialog &d) { return ack_builder::routine_ack(logged, own, d.channel(), d.able()); });
        break;
    }
    case AckKind::PosRequest: {
        // If the trainee refuses to enter a position, no dialog opens and call stays empty.
        if (!call_composer::position_ready(station, owner))
            break;
        // The dialog gets a way to draw a position rather than a position, so it draws one when it
        // needs it.
        PositionReplyDialog dialog(owner, [&station] { return station.drawFix(); });
        dialog.nameCall(QStringLiteral("POS REPLY"));
        // The fix the dialog showed is the one sent.
        call = ask(dialog, [&](PositionReplyDialog &d) { return ack_builder::position_reply(logged, own, d.fix()); });
        break;
    }
    case AckKind::PosReport: {
        ConfirmAckDialog dialog(ConfirmAckDialog::PositionReport, owner);
        dialog.nameCall(QStringLiteral("POS REPORT ACK"));
        call = ask(dialog, [&](ConfirmAckDialog &) { return ack_builder::position_report_ack(logged, own); });
        break;
    }
    case AckKind::Polling: {
        ConfirmAckDialog dialog(ConfirmAckDialog::Polling, owner);
        dialog.nameCall(QStringLiteral("POLLING ACK"));
        call = ask(dialog, [&](ConfirmAckDialog &) { return ack_builder::polling_ack(logged, own); });
        break;
    }
    case AckKind::Test: {
        ConfirmAckDialog dialog(ConfirmAckDialog::Test, owner);
        dialog.nameCall(QStringLiteral("TEST ACK"));
        call = ask(dialog, [&](ConfirmAckDialog &) { return ack_builder::test_ack(logged, own); });
        break;
    }
    }
    // A cancelled dialog passes null, so the station still learns of the choice even though
    // nothing is sent.
    station.acknowledge(row, kind, call ? &*call : nullptr);
}

} // namespace ack_composer
