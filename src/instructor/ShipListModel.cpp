/*
 * Holds a copy of the sea and answers the table from it; setWorld() is the only way that copy
 * changes. Rows follow the order of world.vessels, so rowOf() and mmsiAt() translate between a row
 * and a station.
 */
#include "ShipListModel.h"

void ShipListModel::setWorld(const SeaWorld &world)
{
    // The same stations: only their values changed (the selection stays).
    bool same = world.vessels.size() == m_world.vessels.size();
    // Stations count as the same when there are as many and each position holds the same MMSI; two
    // empty seas count as the same.
    for (qsizetype i = 0; same && i < world.vessels.size(); ++i)
        same = world.vessels[i].mmsi == m_world.vessels[i].mmsi;
    if (same) {
        m_world = world;
        // An empty sea has no valid range to report, so nothing is emitted.
        if (!m_world.vessels.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    // Stations came, went or changed place, so views drop their rows and selection.
    beginResetModel();
    m_world = world;
    endResetModel();
}

int ShipListModel::rowOf(const QString &mmsi) const
{
    // A linear search; the first station with that MMSI wins.
    for (qsizetype i = 0; i < m_world.vessels.size(); ++i)
        if (m_world.vessels[i].mmsi == mmsi)
            return int(i);
    return -1;
}

QString ShipListModel::mmsiAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_world.vessels[row].mmsi : QString();
}

int ShipListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_world.vessels.size());
}

int ShipListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ShipListModel::inRangeOf(const Vessel &v) const
{
    if (v.coast)
        return tr("coast station");
    QStringList coasts;
    for (const Vessel &c : m_world.vessels)
        if (c.coast)
            if (const std::optional<double> ratio = m_world.rangeRatio(v, c); ratio && m_world.range.dscHeard(*ratio))
                coasts << (c.name.isEmpty() ? c.mmsi : c.name);
    return coasts.isEmpty() ? tr("no coast station") : coasts.join(QStringLiteral(", "));
}

QVariant ShipListModel::data(const QModelIndex &index, int role) const
{
    // AccessibleTextRole gives the same text, so a screen reader reads what is shown.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    const Vessel &v = m_world.vessels[index.row()];
    switch (Column(index.column())) {
    case Name:
        return v.name.isEmpty() ? v.mmsi : v.name;
    case Mmsi:
        return v.mmsi;
    case Position:
        return v.position.text();
    case Course:
        // Rounded and padded to three digits, so 7.6 gives "008°"; coast stations show no course
        // or speed.
        return v.coast ? QString() : QStringLiteral("%1°").arg(std::lround(v.course), 3, 10, QLatin1Char('0'));
    case Speed:
        return v.coast ? QString() : tr("%1 kn").arg(v.speed, 0, 'f', 1);
    case InRangeOf:
        return inRangeOf(v);
    case ColumnCount:
        break;
    }
    return QVariant();
}

QVariant ShipListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (Column(section)) {
    case Name:
        return tr("Name");
    case Mmsi:
        return tr("MMSI");
    case Position:
        return tr("Position");
    case Course:
        return tr("Course");
    case Speed:
        return tr("Speed");
    case InRangeOf:
        return tr("In range of");
    case ColumnCount:
        break;
    }
    return QVariant();
}
