#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include "exercise/SessionRecord.h"

// The stations heard, one row each, built from their calls: MMSI, the name
// the instructor gave it (editable), address, last call, calls sent and the
// channel it last proposed.
class RosterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Mmsi, Name, Address, LastCall, CallsSent, LastChannel, Columns };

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

private:
    struct Entry
    {
        QString mmsi, address, lastCall, lastChannel;
        int sent = 0;
    };
    QList<Entry> m_rows;
    QHash<QString, QString> m_names;
};
