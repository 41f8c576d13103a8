#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <array>

#include "LogColumns.h"
#include "core/log/LogEntry.h"

class MessageLog;

// The message log as the grid shows it. Row numbers of the grid are its
// own: row 0 is the fixed header row, so grid row r is log row r - 1. Until
// the first call the grid shows one empty row, which the first call fills.
// A row acknowledged here has the handled background; others the grid's own.
class MessageGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = LogColumnCount;
    enum Role { MarkerRole = Qt::UserRole + 1, RowColourRole };

    explicit MessageGridModel(const MessageLog &log, QObject *parent = nullptr);

    void setHeaders(const QStringList &headers);

    // The handled row's background.
    static QColor handledColour() { return QColor(240, 240, 224); }

    // Grid view of the rows, header row included.
    int gridRowCount() const;
    QString cell(int column, int gridRow) const;
    LogMarker marker(int gridRow) const;
    QColor rowColour(int gridRow) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // What the log shows in column of entry.
    static QString text(const LogEntry &entry, int column);

    const MessageLog &m_log;
    std::array<QString, ColumnCount> m_headers;
};

inline QColor to_qcolor(const Rgb &c)
{
    return QColor(c.red, c.green, c.blue);
}
