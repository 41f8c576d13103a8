#include "MessageLog.h"

MessageLog::MessageLog(QObject *parent) : QObject(parent), m_rows(1) {}

const LogEntry &MessageLog::entry(int row) const
{
    static const LogEntry empty;
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)] : empty;
}

int MessageLog::append(const LogEntry &entry)
{
    if (!m_started) {
        m_started = true;
        m_rows.front() = entry;
        emit rowChanged(0);
        return 0;
    }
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

void MessageLog::markHandled(int row, const LogMarker &marker, const Rgb &background)
{
    if (row < 0 || row >= rowCount())
        return;
    LogEntry &r = m_rows[size_t(row)];
    r.marker = marker;
    r.background = background;
    r.handled = true;
    emit rowChanged(row);
}
