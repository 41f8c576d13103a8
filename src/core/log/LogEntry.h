#pragma once

#include <QByteArray>
#include <QTime>
#include <array>

#include "AlarmState.h"
#include "LogMarker.h"
#include "core/dsc/DscCall.h"

// One call in the message log: the call as it was received, when, and how
// the log marks it. Its fields are kept packed, as UTF-8 one after the other
// in one block: a log of many calls then costs a few hundred bytes a call
// rather than a string object per field. An entry made with no call has
// none (hasCall() is false).
class LogEntry
{
public:
    LogEntry() = default;
    // sender: where the datagram came from (an address, or the classroom
    // server); arrivedMs: when the socket had it (since the epoch, -1: not known).
    LogEntry(const DscCall &call, QTime received, const LogMarker &marker, AlarmClass alarm,
             const QString &sender = QString(), qint64 arrivedMs = -1);

    bool hasCall() const { return m_received.isValid(); }
    DscCall call() const;
    // The station's clock when the call came in.
    QTime received() const { return m_received; }
    // The alarm the call raised when it came in.
    AlarmClass alarm() const { return m_alarm; }
    // Where and when the network handed it over, as the transport said.
    QString sender() const;
    qint64 arrivedMs() const { return m_arrivedMs; }

    LogMarker marker;
    bool handled = false; // acknowledged here: its marker is the handled one

private:
    static constexpr int FieldCount = 17;
    QByteArray m_fields;                      // the call's fields, then the sender
    std::array<quint16, FieldCount> m_ends{}; // where each field's text ends in m_fields
    qint64 m_arrivedMs = -1;
    QTime m_received;
    AlarmClass m_alarm = AlarmClass::None;
};
