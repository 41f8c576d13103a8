/*
 * Presents the message log to the grid as a flat table model, turning the log's signals into Qt
 * model notifications. The model never has fewer than one row, so an empty log shows a blank row
 * that the first call fills in place. Removals take rows from the top, and the grid row numbers
 * used by cell, marker and rowColour are one above the model's rows.
 */
#include "MessageGridModel.h"

#include "core/log/MessageLog.h"

MessageGridModel::MessageGridModel(const MessageLog &log, QObject *parent) : QAbstractTableModel(parent), m_log(log)
{
    // The first call fills the empty row; every later one adds a row.
    connect(&log, &MessageLog::rowAboutToBeAdded, this, [this](int row) {
        // Row 0 already exists as the blank row, so the first call changes it instead of
        // inserting, which keeps the view's row count equal to the model's.
        if (row > 0)
            beginInsertRows(QModelIndex(), row, row);
    });
    connect(&log, &MessageLog::rowAdded, this, [this](int row) {
        if (row > 0)
            endInsertRows();
        else
            emit dataChanged(index(0, 0), index(0, ColumnCount - 1));
    });
    connect(&log, &MessageLog::rowsAboutToBeRemoved, this,
            [this](int count) { beginRemoveRows(QModelIndex(), 0, count - 1); });
    connect(&log, &MessageLog::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(&log, &MessageLog::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, ColumnCount - 1)); });
}

void MessageGridModel::setHeaders(const QStringList &headers)
{
    for (int c = 0; c < ColumnCount; ++c)
        m_headers[c] = c < headers.size() ? headers[c] : QString();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QString MessageGridModel::text(const LogEntry &entry, int column)
{
    // All of the entry's texts are built to return one; a column outside the range gives an empty
    // string.
    return column >= 0 && column < ColumnCount ? log_texts(entry)[size_t(column)] : QString();
}

int MessageGridModel::gridRowCount() const
{
    // One more than the model's rows, for the header row.
    return rowCount() + 1;
}

QString MessageGridModel::cell(int column, int gridRow) const
{
    if (column < 0 || column >= ColumnCount)
        return QString();
    if (gridRow == 0)
        return m_headers[column];
    return text(m_log.entry(gridRow - 1), column);
}

LogMarker MessageGridModel::marker(int gridRow) const
{
    return m_log.entry(gridRow - 1).marker;
}

QColor MessageGridModel::rowColour(int gridRow) const
{
    return m_log.entry(gridRow - 1).handled ? handledColour() : QColor();
}

int MessageGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : std::max(1, m_log.rowCount());
}

int MessageGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MessageGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const LogEntry &row = m_log.entry(index.row());
    const QString text = this->text(row, index.column());
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // The marker is drawn, so say in words what it shows.
        if (index.column() == 0) {
            const QString words = row.marker.describe();
            // When the marker has no description, the column's own text is used.
            return words.isEmpty() ? text : words;
        }
        // Only the marker column gets a tooltip.
        return role == Qt::AccessibleTextRole ? QVariant(text) : QVariant();
    case MarkerRole:
        return QVariant::fromValue(int(row.marker.shape));
    case RowColourRole:
        return row.handled ? handledColour() : QColor();
    default:
        return QVariant();
    }
}

QVariant MessageGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return m_headers[section];
    return QVariant();
}

Qt::ItemFlags MessageGridModel::flags(const QModelIndex &index) const
{
    // Selectable so that keys and assistive tools can move the current row; nothing is editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
