/*
 * Keeps one row per channel that carried voice, sorted by channel text and driven by spurtStarted,
 * spurtEnded and level. Rows are added only by spurtStarted and never removed. spurtEnded and
 * level for a channel without a row are ignored. data() renders each row for display and for
 * screen readers. LevelRole gives the raw level, for every column.
 */
#include "ChannelActivityModel.h"

#include <QDateTime>

ChannelActivityModel::ChannelActivityModel(QObject *parent) : QAbstractTableModel(parent) {}

int ChannelActivityModel::rowOf(const QString &channel) const
{
    // A linear scan; there is one row per channel, so the first match is the only one.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].channel == channel)
            return i;
    return -1;
}

int ChannelActivityModel::ensure(const QString &channel)
{
    int row = rowOf(channel);
    if (row >= 0)
        return row;
    // Kept in channel order.
    row = 0;
    // The order is string order: "06" < "16" < "70", but "16" sorts before "6".
    while (row < m_rows.size() && m_rows[row].channel < channel)
        ++row;
    // The insert is wrapped in beginInsertRows and endInsertRows so attached views shift their
    // rows.
    beginInsertRows({}, row, row);
    m_rows.insert(row, Entry{channel, {}, false, 0, 0});
    endInsertRows();
    return row;
}

void ChannelActivityModel::spurtStarted(const QString &channel, const QString &talker)
{
    const int row = ensure(channel);
    m_rows[row].talker = talker;
    m_rows[row].talking = true;
    // since is reset at every spurt start, so the State column shows the latest start.
    m_rows[row].since = QDateTime::currentMSecsSinceEpoch();
    emit dataChanged(index(row, 0), index(row, Columns - 1));
}

void ChannelActivityModel::spurtEnded(const QString &channel)
{
    const int row = rowOf(channel);
    if (row < 0)
        return;
    m_rows[row].talking = false;
    // The level is cleared so the meter drops to zero once the channel is quiet.
    m_rows[row].level = 0;
    emit dataChanged(index(row, 0), index(row, Columns - 1));
}

void ChannelActivityModel::level(const QString &channel, int level)
{
    const int row = rowOf(channel);
    if (row < 0)
        return;
    m_rows[row].level = level;
    // Only the Level cell is refreshed, with just the roles that change.
    emit dataChanged(index(row, Level), index(row, Level), {LevelRole, Qt::DisplayRole});
}

bool ChannelActivityModel::isTalking(const QString &channel) const
{
    const int row = rowOf(channel);
    return row >= 0 && m_rows[row].talking;
}

QString ChannelActivityModel::talker(const QString &channel) const
{
    const int row = rowOf(channel);
    return row >= 0 ? m_rows[row].talker : QString();
}

int ChannelActivityModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ChannelActivityModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant ChannelActivityModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Entry &e = m_rows.at(index.row());
    // LevelRole is answered before the role check, for any column.
    if (role == LevelRole)
        return e.level;
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (Column(index.column())) {
    case Channel:
        return e.channel;
    case Talker:
        return e.talker.isEmpty() ? tr("unknown") : e.talker;
    case State:
        return e.talking ? tr("talking since %1")
                               .arg(QDateTime::fromMSecsSinceEpoch(e.since).toString(QStringLiteral("HH:mm:ss")))
                         : tr("quiet");
    case Level:
        // The meter's number, for a screen reader.
        return QStringLiteral("%1 %").arg(qMin(100, e.level * 100 / 16000));
    case Columns:
        break;
    }
    return {};
}

QVariant ChannelActivityModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const names[] = {QT_TR_NOOP("Channel"), QT_TR_NOOP("Talker"), QT_TR_NOOP("State"),
                                        QT_TR_NOOP("Level")};
    // A section outside the columns gets an empty string.
    return section >= 0 && section < Columns ? tr(names[section]) : QString();
}
