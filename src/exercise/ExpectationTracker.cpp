#include "ExpectationTracker.h"

#include "core/log/NatureOfDistress.h"
#include "core/text/ReadableText.h"

#include <algorithm>

ExpectationTracker::ExpectationTracker(const QList<Expectation> &expectations, qint64 startedMs, double speed)
    : m_expectations(expectations), m_started(startedMs), m_speed(std::max(0.001, speed)), m_judged(expectations.size())
{}

void ExpectationTracker::injected(const QString &injectId, qint64 atMs)
{
    if (!m_injected.contains(injectId))
        m_injected.insert(injectId, atMs);
}

bool ExpectationTracker::window(const Expectation &x, qint64 *from, qint64 *until) const
{
    if (!x.after.isEmpty() && !m_injected.contains(x.after))
        return false;
    *from = x.after.isEmpty() ? m_started : m_injected.value(x.after);
    *until = *from + qint64(double(x.withinMs) / m_speed);
    return true;
}

QList<ExpectationResult> ExpectationTracker::heard(const RecordedCall &c)
{
    QList<ExpectationResult> met;
    if (c.simulated || c.from.isEmpty())
        return met;
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        if (!window(x, &from, &until) || c.kind != x.kind || c.atMs < from || c.atMs > until)
            continue;
        if (!x.to.isEmpty() && c.to != x.to)
            continue;
        if (!x.nature.isEmpty() && c.nature.trimmed() != nature_text(x.nature))
            continue;
        Judged &judged = m_judged[i][c.from];
        if (judged.responseSeconds >= 0)
            continue;
        if (!x.channel.isEmpty() && c.channel != x.channel) {
            if (judged.proposed.isEmpty())
                judged.proposed = c.channel;
            continue;
        }
        meet(i, c.from, c.atMs, from, &met);
    }
    return met;
}

QList<ExpectationResult> ExpectationTracker::talked(const RecordedSpurt &s)
{
    QList<ExpectationResult> met;
    if (s.talker.isEmpty())
        return met;
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        if (x.kind != QLatin1String("voice") || !window(x, &from, &until) || s.startMs < from || s.startMs > until
            || s.channel != x.channel)
            continue;
        // Long enough in exercise time.
        if (double(s.endMs - s.startMs) * m_speed < double(x.minMs))
            continue;
        meet(i, s.talker, s.startMs, from, &met);
    }
    return met;
}

bool ExpectationTracker::meet(int i, const QString &station, qint64 atMs, qint64 from, QList<ExpectationResult> *met)
{
    Judged &judged = m_judged[i][station];
    if (judged.responseSeconds >= 0)
        return false;
    judged.responseSeconds = double(atMs - from) * m_speed / 1000;
    met->append({m_expectations[i], station, true, judged.responseSeconds, QString()});
    return true;
}

QList<ExpectationResult> ExpectationTracker::results(const QStringList &trainees) const
{
    QList<ExpectationResult> out;
    const QStringList stations = trainees.isEmpty() ? QStringList{QString()} : trainees;
    for (int i = 0; i < m_expectations.size(); ++i) {
        const Expectation &x = m_expectations[i];
        qint64 from = 0, until = 0;
        const bool anchored = window(x, &from, &until);
        for (const QString &station : stations) {
            ExpectationResult r{x, station, false, 0, QString()};
            const Judged judged = m_judged[i].value(station);
            if (!anchored)
                r.why = tr("inject %1 was never sent").arg(x.after);
            else if (station.isEmpty())
                r.why = tr("no trainee station was heard");
            else if (judged.responseSeconds >= 0) {
                r.met = true;
                r.responseSeconds = judged.responseSeconds;
            } else if (!judged.proposed.isEmpty())
                r.why = tr("proposed %1, expected %2").arg(judged.proposed, x.channel);
            else if (x.kind == QLatin1String("voice"))
                r.why =
                    tr("no talk on channel %1 within %2 s").arg(x.channel, readable_decimal(double(x.withinMs) / 1000));
            else
                r.why = tr("no %1 within %2 s").arg(x.kind, readable_decimal(double(x.withinMs) / 1000));
            out.append(r);
        }
    }
    return out;
}
