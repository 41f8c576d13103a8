#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include "exercise/SessionRecord.h"

// The stations heard, one row each, built from their calls: MMSI, the name
// the instructor gave it (editable), address, last call, calls sent and the
// channel it last proposed. A station is found by its MMSI at once; past
// MaxStations (a flood of made-up MMSIs) the stations heard longest ago
// make room, a block at a time. Two PCs that send as one MMSI (stations
// left on the default) are shown with both addresses, and said once each.
class RosterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Mmsi, Name, Address, LastCall, CallsSent, LastChannel, Columns };
    static constexpr int MaxStations = 5000;
    static constexpr int DropBlock = 1000;
    static constexpr int MaxAddresses = 8;

    explicit RosterModel(QObject *parent = nullptr);

    void add(const RecordedCall &call);
    void setNames(const QHash<QString, QString> &names);
    const QHash<QString, QString> &names() const { return m_names; }
    QStringList mmsis() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void namesChanged();
    // A call of mmsi came from another address than its earlier ones: two
    // stations share the MMSI.
    void sharedMmsi(const QString &mmsi, const QStringList &addresses);

private:
    void makeRoom();

    struct Entry
    {
        QString mmsi, lastCall, lastChannel;
        QStringList addresses; // every one it was heard from, the latest last
        int sent = 0;
        quint64 heard = 0; // order of the last call, for making room
    };
    QList<Entry> m_rows;
    QHash<QString, int> m_rowOf; // MMSI → row
    quint64 m_calls = 0;
    QHash<QString, QString> m_names;
};
