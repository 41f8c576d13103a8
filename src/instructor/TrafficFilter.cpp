/*
 * Keeps a row only when it passes both the station test and the kind test; each setter re-runs the
 * filter at once.
 */
#include "TrafficFilter.h"

#include "TrafficModel.h"

TrafficFilter::TrafficFilter(QObject *parent) : QSortFilterProxyModel(parent) {}

void TrafficFilter::setStation(const QString &mmsi)
{
    m_station = mmsi;
    invalidateFilter();
}

void TrafficFilter::setKind(const QString &kind)
{
    m_kind = kind;
    invalidateFilter();
}

bool TrafficFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex from = sourceModel()->index(sourceRow, TrafficModel::From, sourceParent);
    const QModelIndex to = sourceModel()->index(sourceRow, TrafficModel::To, sourceParent);
    // The sender is read from FromRole and the recipient from the To column's shown text; a match
    // on either keeps the row.
    if (!m_station.isEmpty() && from.data(TrafficModel::FromRole).toString() != m_station
        && to.data().toString() != m_station)
        return false;
    return m_kind.isEmpty() || from.data(TrafficModel::KindRole).toString() == m_kind;
}
