#pragma once

#include <QAbstractTableModel>

#include "core/sea/SeaWorld.h"

// The stations of the sea as a list beside the chart, for the keyboard and
// a screen reader: name, MMSI, position, course, speed, and the coast
// stations whose DSC range it is in.
class ShipListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Name, Mmsi, Position, Course, Speed, InRangeOf, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setWorld(const SeaWorld &world);
    // The row of a station, -1 when not on the sea.
    int rowOf(const QString &mmsi) const;
    QString mmsiAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString inRangeOf(const Vessel &v) const;

    SeaWorld m_world;
};
