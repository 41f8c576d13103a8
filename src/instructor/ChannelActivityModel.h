#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QList>

// The channels that carried voice, one row each: who talks on it now (the
// talker's MMSI from the voice packets), since when, and how loud. A
// channel is quiet again when its spurt ends.
class ChannelActivityModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Channel, Talker, State, Level, Columns };
    enum Role { LevelRole = Qt::UserRole + 1 };

    explicit ChannelActivityModel(QObject *parent = nullptr);

    void spurtStarted(const QString &channel, const QString &talker);
    void spurtEnded(const QString &channel);
    void level(const QString &channel, int level);
    // The row of channel, or -1.
    int rowOf(const QString &channel) const;
    bool isTalking(const QString &channel) const;
    QString talker(const QString &channel) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int ensure(const QString &channel);
    struct Entry
    {
        QString channel, talker;
        bool talking = false;
        qint64 since = 0;
        int level = 0;
    };
    QList<Entry> m_rows;
};
