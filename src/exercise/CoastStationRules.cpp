/*
 * Decides how a simulated coast station answers a call in one of its log rows, and which channels
 * it works on when its profile names none. answer() reads the logged call, skips the station's
 * own, asks the station which of six acknowledgement kinds fit, and picks the first in a fixed
 * order that the profile answers. A routine answer is able only when the call's channel is a
 * working channel.
 */
#include "CoastStationRules.h"

#include <QCoreApplication>

#include "core/station/Station.h"

namespace coast_station_rules {

QStringList default_working_channels(const Station &station)
{
    QStringList out;
    // Rows are numbered from 1 to Rows inclusive; the use text is trimmed and must match exactly,
    // case included.
    for (int row = 1; row <= ChannelTable::Rows; ++row) {
        const ChannelEntry &e = station.channels().row(row);
        const QString use = e.use.str().trimmed();
        if (use == QLatin1String("PUBLIC CORR") || use == QLatin1String("PORT OPS"))
            out << e.channel.str();
    }
    return out;
}

std::optional<CoastStationAnswer> answer(const Station &station, int row, const SimulatedStationProfile &profile)
{
    const DscCall logged = station.log().entry(row).call();
    // A call the station itself sent, logged back, gets no answer.
    if (logged.TXMMSI == station.settings().stationMmsi.str())
        return std::nullopt; // its own call, heard back
    // Indexed by the AckKind value, one flag per kind.
    const std::array<bool, 6> fits = station.acknowledgementsFor(row);
    // The list's order is the priority: a call that fits both distress and routine, with both
    // answered, gets the distress answer.
    static const std::pair<AckKind, const char *> kinds[] = {{AckKind::Distress, "distress"},
                                                             {AckKind::Routine, "routine"},
                                                             {AckKind::PosRequest, "position_request"},
                                                             {AckKind::PosReport, "position_report"},
                                                             {AckKind::Polling, "polling"},
                                                             {AckKind::Test, "test"}};
    for (const auto &[kind, name] : kinds) {
        if (!fits[size_t(kind)] || !profile.answers.contains(QLatin1String(name)))
            continue;
        CoastStationAnswer a;
        a.kind = kind;
        a.answers = QLatin1String(name);
        a.delayMs = kind == AckKind::Distress ? profile.distressDelayMs : profile.answerDelayMs;
        if (kind == AckKind::Routine) {
            a.channel = logged.CH;
            // The profile's channels replace the table's defaults whenever it names any.
            const QStringList working =
                profile.workingChannels.isEmpty() ? default_working_channels(station) : profile.workingChannels;
            // An unable answer is still returned, with its reason, so an unable acknowledgement
            // can be sent.
            a.able = working.contains(a.channel);
            if (!a.able)
                a.reason = QCoreApplication::translate("CoastStationRules",
                                                       "channel %1 is not one of its working channels (%2)")
                               .arg(a.channel, working.join(QStringLiteral(", ")));
        }
        return a;
    }
    // Nothing fits, or the profile answers none of the kinds that do.
    return std::nullopt;
}

} // namespace coast_station_rules
