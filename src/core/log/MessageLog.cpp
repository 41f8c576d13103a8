/*
 * Keeps the log's rows in a deque and announces each change through paired before-and-after
 * signals.
 */
#include "MessageLog.h"

MessageLog::MessageLog(QObject *parent) : QObject(parent) {}

const LogEntry &MessageLog::entry(int row) const
{
    static const LogEntry none;
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)] : none;
}

int MessageLog::append(const LogEntry &entry)
{
    // With 100000 rows logged, the oldest 1000 go first, so the new call lands at row 99000.
    if (rowCount() >= MaxRows) {
        emit rowsAboutToBeRemoved(DropRows);
        m_rows.erase(m_rows.begin(), m_rows.begin() + DropRows);
        emit rowsRemoved(DropRows);
    }
    const int at = rowCount();
    emit rowAboutToBeAdded(at);
    m_rows.push_back(entry);
    emit rowAdded(at);
    return at;
}

void MessageLog::markHandled(int row, const LogMarker &marker)
{
    // A row outside the log is ignored, and no signal is sent.
    if (row < 0 || row >= rowCount())
        return;
    LogEntry &r = m_rows[size_t(row)];
    r.marker = marker;
    r.handled = true;
    emit rowChanged(row);
}
