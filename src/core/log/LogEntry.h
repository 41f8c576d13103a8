#pragma once

#include <QByteArray>
#include <QTime>
#include <array>
#include <optional>

#include "AlarmState.h"
#include "LogMarker.h"
#include "core/dsc/DscCall.h"

// The columns of the message log, as the log shows them.
enum class LogColumn {
    Marker,
    Received,
    From,
    To,
    Format,
    Category,
    Information,
    Nature,
    Latitude,
    Longitude,
    PositionTime,
    Channel,
};
inline constexpr int LogColumnCount = int(LogColumn::Channel) + 1;

// One call in the message log: the call as it was received, when, and how
// the log marks it. Its fields are kept packed, as UTF-8 one after the other
// in one block: a log of many calls then costs a few hundred bytes a call
// rather than a string object per field. An entry made with no call is the
// empty row the log shows before the first call.
class LogEntry
{
public:
    LogEntry() = default;
    LogEntry(const DscCall &call, QTime received, const LogMarker &marker, AlarmClass alarm);

    bool hasCall() const { return m_received.isValid(); }
    DscCall call() const;
    // The station's clock when the call came in.
    QTime received() const { return m_received; }
    // The alarm the call raised when it came in.
    AlarmClass alarm() const { return m_alarm; }

    LogMarker marker;
    std::optional<Rgb> background; // none: the log's own
    bool handled = false;

private:
    static constexpr int FieldCount = 17;
    QByteArray m_fields;
    std::array<quint16, FieldCount> m_ends{}; // where each field's text ends in m_fields
    QTime m_received;
    AlarmClass m_alarm = AlarmClass::None;
};
