#pragma once

#include <QSortFilterProxyModel>

// The traffic of one station (calls from or to it) and of one kind of call,
// or all of it.
class TrafficFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TrafficFilter(QObject *parent = nullptr);
    // Empty: any.
    void setStation(const QString &mmsi);
    void setKind(const QString &kind);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_station;
    QString m_kind;
};
