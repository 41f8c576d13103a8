#pragma once

#include <QString>
#include <array>

class LogEntry;

// The columns of the message log as the station's grid shows them, in its
// order: the marker, the time received, then the call's texts.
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

using LogTexts = std::array<QString, LogColumnCount>;

// The texts of a logged call by column, its time of reception ("HH:mm:ss")
// included and the marker's column empty (it is drawn); an entry without a
// call (the grid's row before the first call) has none.
LogTexts log_texts(const LogEntry &entry);
