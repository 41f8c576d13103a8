/*
 * Turns a logged call into the grid's column texts, leaving the marker column empty and giving the
 * reception time as hours, minutes and seconds.
 */
#include "LogColumns.h"

#include "core/log/LogEntry.h"
#include "core/log/LogRules.h"

LogTexts log_texts(const LogEntry &entry)
{
    if (!entry.hasCall())
        return {};
    const CallTexts t = call_texts(entry.call());
    return {QString(),      entry.received().toString(QStringLiteral("HH:mm:ss")),
            t.from,         t.to,
            t.format,       t.category,
            t.information,  t.nature,
            t.latitude,     t.longitude,
            t.positionTime, t.channel};
}
