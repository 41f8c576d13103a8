/*
 * Packs a DscCall's fields and the sender into one UTF-8 block with end offsets, and unpacks them
 * back into a DscCall. The constructor and call() walk the same each_field order, so a change to
 * that list changes both sides together, and its length must stay equal to FieldCount.
 */
#include "LogEntry.h"

namespace {
// The call's fields in the datagram's order; one list for packing and unpacking.
template <typename Call, typename F>
void each_field(Call &call, F &&f)
{
    f(call.TXMMSI);
    f(call.RXMMSI);
    f(call.FORMAT);
    f(call.CATEGORY);
    f(call.INFO1);
    f(call.DANGER);
    f(call.LATD);
    f(call.LATM);
    f(call.LATC);
    f(call.NS);
    f(call.LOND);
    f(call.LONM);
    f(call.LONC);
    f(call.EW);
    f(call.TIME);
    f(call.CH);
    f(call.COMPLY);
}
} // namespace

LogEntry::LogEntry(const DscCall &call, QTime received, const LogMarker &marker, AlarmClass alarm,
                   const QString &sender, qint64 arrivedMs)
    : marker(marker), m_arrivedMs(arrivedMs), m_received(received.isValid() ? received : QTime(0, 0)), m_alarm(alarm)
{
    // m_ends[i] is the byte offset just past field i. For example, TXMMSI "123456789" gives 9,
    // then a nine-character RXMMSI gives 18. The offsets count UTF-8 bytes, not characters.
    size_t i = 0;
    // Each field holds at most a dozen characters, so the offsets fit.
    each_field(call, [this, &i](const auto &field) {
        m_fields += field.str().toUtf8();
        m_ends[i++] = quint16(m_fields.size());
    });
    m_fields += sender.toUtf8();
    // squeeze drops spare capacity, so each stored entry holds only its own bytes.
    m_fields.squeeze();
}

QString LogEntry::sender() const
{
    // The sender starts where the last field ends. A default entry has all offsets 0 and an empty
    // block, so its sender, like each field of its call, reads empty.
    const qsizetype start = m_ends.back();
    return QString::fromUtf8(m_fields.constData() + start, m_fields.size() - start);
}

DscCall LogEntry::call() const
{
    DscCall call;
    size_t i = 0;
    each_field(call, [this, &i](auto &field) {
        const int start = i == 0 ? 0 : m_ends[i - 1];
        field = QString::fromUtf8(m_fields.constData() + start, m_ends[i] - start);
        ++i;
    });
    return call;
}
