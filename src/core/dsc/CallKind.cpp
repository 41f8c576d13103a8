/*
 * Names DSC call kinds as plain strings and classifies a DscCall into one of them. calls,
 * acknowledgements and procedures are fixed lists of names. of reads the trimmed format, category
 * and first information word. fits decides whether a call of some kind satisfies a task, with
 * is_cancellation setting apart a distress acknowledgement whose sender and addressee are the
 * same.
 */
#include "CallKind.h"

#include "core/dsc/DscCall.h"
#include "core/dsc/DscProtocol.h"

namespace call_kind {

QStringList calls()
{
    return {"routine", "group", "all_ships_safety", "all_ships_urgency", "position_request",
            "polling", "test",  "position_report",  "distress"};
}

QStringList acknowledgements()
{
    return {"distress_ack", "routine_ack", "position_reply", "position_report_ack", "polling_ack", "test_ack"};
}

bool is_known(const QString &kind)
{
    // Procedure names are not counted as known kinds.
    return calls().contains(kind) || acknowledgements().contains(kind);
}

QString of(const DscCall &call)
{
    using namespace dsc::words;
    const QString format = call.FORMAT.str().trimmed();
    const QString category = call.CATEGORY.str().trimmed();
    const QString info = call.INFO1.str().trimmed();
    // The information word tells most; the format and category tell the rest.
    const std::pair<QLatin1StringView, const char *> byInfo[] = {{DistAck, "distress_ack"},
                                                                 {Able, "routine_ack"},
                                                                 {Unable, "routine_ack"},
                                                                 {PosReply, "position_reply"},
                                                                 {PosRptAck, "position_report_ack"},
                                                                 {PollingAck, "polling_ack"},
                                                                 {TestAck, "test_ack"},
                                                                 {PosRequest, "position_request"},
                                                                 {PosReport, "position_report"},
                                                                 {Polling, "polling"},
                                                                 {TestCall, "test"}};
    // The information word is checked first, so an individual routine call carrying Able gives
    // routine_ack, not routine.
    for (const auto &[word, kind] : byInfo)
        if (info == word)
            return QLatin1String(kind);
    if (format == Distress)
        return QStringLiteral("distress");
    // An all-ships call whose category is neither Urgency nor Safety gives an empty kind.
    if (format == AllShipsFormat)
        return category == Urgency  ? QStringLiteral("all_ships_urgency")
               : category == Safety ? QStringLiteral("all_ships_safety")
                                    : QString();
    if (format == Group)
        return QStringLiteral("group");
    // Individual routine calls count only with Telephony; anything unmatched gives an empty
    // string.
    if (format == Individual && category == Routine && info == Telephony)
        return QStringLiteral("routine");
    return QString();
}

QStringList procedures()
{
    return {"distress_own", "distress_cancel"};
}

bool is_cancellation(const QString &callKind, const QString &from, const QString &to)
{
    // An empty sender never counts, even when the addressee is empty too.
    return callKind == QLatin1String("distress_ack") && !from.isEmpty() && from == to;
}

bool fits(const QString &taskKind, const QString &callKind, const QString &from, const QString &to)
{
    // Tasks other than the two procedures need the exact kind and no cancellation, so a
    // self-addressed distress_ack does not satisfy a distress_ack task.
    const bool cancellation = is_cancellation(callKind, from, to);
    if (taskKind == QLatin1String("distress_own"))
        return callKind == QLatin1String("distress");
    if (taskKind == QLatin1String("distress_cancel"))
        return cancellation;
    return taskKind == callKind && !cancellation;
}

} // namespace call_kind
