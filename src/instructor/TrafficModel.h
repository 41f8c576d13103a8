#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "core/log/LogMarker.h"
#include "exercise/SessionRecord.h"

// Every DSC call heard on the classroom network, in arrival order, with the
// marker the called station's log gives it. Texts are shown as they came; the
// views never interpret them as markup.
class TrafficModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Marker,
        Time,
        Source,
        From,
        To,
        Format,
        Category,
        Information,
        Nature,
        Position,
        Channel,
        Reach,
        Columns
    };
    enum Role { DatagramRole = Qt::UserRole + 1, KindRole, FromRole };
    // The oldest rows go beyond this many.
    static constexpr int MaxRows = 20000;

    explicit TrafficModel(QObject *parent = nullptr);

    void add(const RecordedCall &call);
    void clear();
    const RecordedCall &call(int row) const { return m_calls.at(row); }
    LogMarker marker(int row) const { return m_markers.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<RecordedCall> m_calls;
    QList<LogMarker> m_markers;
};
