#pragma once

#include <QObject>
#include <deque>

#include "LogEntry.h"

// The message log: one row per call heard, in arrival order, each added at
// the bottom. Rows are numbered from 0.
//
// The log keeps at most MaxRows rows: a call that would pass the limit first
// takes the oldest DropRows rows out, all at once, and every row number above
// them goes down by that many (rowsRemoved says so).
class MessageLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 100000;
    static constexpr int DropRows = 1000;

    explicit MessageLog(QObject *parent = nullptr);

    int rowCount() const { return int(m_rows.size()); }
    // Calls logged so far (the log's rows).
    int callCount() const { return rowCount(); }
    // The row of the latest call; -1 before the first.
    int lastLoggedRow() const { return rowCount() - 1; }
    // A row outside the log reads as an entry without a call.
    const LogEntry &entry(int row) const;

    // Logs a call; returns its row.
    int append(const LogEntry &entry);
    // The row's marker after an acknowledgement; it is handled.
    void markHandled(int row, const LogMarker &marker);

signals:
    // Around a new row at the bottom.
    void rowAboutToBeAdded(int row);
    void rowAdded(int row);
    void rowChanged(int row);
    // Around the oldest count rows leaving the log.
    void rowsAboutToBeRemoved(int count);
    void rowsRemoved(int count);

private:
    std::deque<LogEntry> m_rows;
};
