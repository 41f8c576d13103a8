/*
 * Rows come only from add(), which finds a station through m_rowOf and makes its row the first
 * time the station is heard. m_rows and m_rowOf must agree, so makeRoom() rebuilds the index after
 * dropping rows. Names live apart in m_names, keyed by MMSI, so a dropped row gets its name back
 * if the station calls again.
 */
#include "RosterModel.h"

#include <QColor>
#include <QDateTime>
#include <algorithm>
#include <vector>

RosterModel::RosterModel(QObject *parent) : QAbstractTableModel(parent) {}

void RosterModel::add(const RecordedCall &call)
{
    // A call with no sender has no row to go in and is ignored.
    if (call.from.isEmpty())
        return;
    int row = m_rowOf.value(call.from, -1);
    if (row < 0) {
        // Room is made first, so the new row goes at the end of the list as it stands after
        // dropping.
        if (m_rows.size() >= MaxStations)
            makeRoom();
        row = int(m_rows.size());
        beginInsertRows({}, row, row);
        m_rows.append({call.from, {}, {}, {}, 0, 0});
        m_rowOf.insert(call.from, row);
        endInsertRows();
    }
    Entry &e = m_rows[row];
    // m_calls counts every call, so heard orders rows by their latest call and no two rows share a
    // value.
    e.heard = ++m_calls;
    if (!call.source.isEmpty() && !e.addresses.contains(call.source)) {
        // Past MaxAddresses the earliest address goes.
        if (e.addresses.size() >= MaxAddresses)
            e.addresses.removeFirst();
        e.addresses << call.source;
        // The console's own stations speak for many MMSIs from one address;
        // a station that appears at a second address is another PC.
        if (e.addresses.size() > 1 && !call.simulated)
            emit sharedMmsi(call.from, e.addresses);
    }
    e.lastCall =
        QStringLiteral("%1 %2").arg(QDateTime::fromMSecsSinceEpoch(call.atMs).toString(QStringLiteral("HH:mm:ss")),
                                    call.kind.isEmpty() ? call.information : call.kind);
    ++e.sent;
    // Only these kinds propose a channel; other calls leave the last one shown.
    if (call.kind == QLatin1String("routine") || call.kind == QLatin1String("group"))
        e.lastChannel = call.channel;
    emit dataChanged(index(row, 0), index(row, Columns - 1));
}

void RosterModel::makeRoom()
{
    // The DropBlock stations whose last call is the oldest go.
    std::vector<quint64> heard;
    heard.reserve(size_t(m_rows.size()));
    for (const Entry &e : std::as_const(m_rows))
        heard.push_back(e.heard);
    // A partial sort puts the DropBlock-th smallest heard value at DropBlock - 1. With unique
    // values 1..5000 that value is 1000, and removeIf then drops exactly the 1000 rows heard
    // earliest, leaving 4000.
    std::nth_element(heard.begin(), heard.begin() + (DropBlock - 1), heard.end());
    const quint64 last = heard[DropBlock - 1];
    // A reset rather than row removals, since the dropped rows are scattered and every row after
    // them shifts.
    beginResetModel();
    m_rows.removeIf([last](const Entry &e) { return e.heard <= last; });
    m_rowOf.clear();
    for (int row = 0; row < m_rows.size(); ++row)
        m_rowOf.insert(m_rows[row].mmsi, row);
    endResetModel();
}

void RosterModel::setNames(const QHash<QString, QString> &names)
{
    beginResetModel();
    m_names = names;
    endResetModel();
}

QStringList RosterModel::mmsis() const
{
    QStringList out;
    for (const Entry &e : m_rows)
        out << e.mmsi;
    return out;
}

int RosterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RosterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant RosterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Entry &e = m_rows.at(index.row());
    // The warning for a shared MMSI comes before the role check, so it can give both the tooltip
    // and the colour.
    if (e.addresses.size() > 1 && index.column() == Address) {
        if (role == Qt::ToolTipRole)
            return tr("Stations at %1 send as one MMSI: give each its own in Setup.")
                .arg(e.addresses.join(QStringLiteral(", ")));
        if (role == Qt::BackgroundRole)
            return QColor(250, 200, 200);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (Column(index.column())) {
    case Mmsi:
        return e.mmsi;
    case Name:
        return m_names.value(e.mmsi);
    case Address:
        return e.addresses.join(QStringLiteral(", "));
    case LastCall:
        return e.lastCall;
    case CallsSent:
        return e.sent;
    case LastChannel:
        return e.lastChannel;
    case Columns:
        break;
    }
    return {};
}

bool RosterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Name || role != Qt::EditRole)
        return false;
    // Runs of spaces are collapsed and the name is cut to 40 characters; a name left empty clears
    // the station's name.
    const QString name = value.toString().simplified().left(40);
    const QString &mmsi = m_rows.at(index.row()).mmsi;
    if (name.isEmpty())
        m_names.remove(mmsi);
    else
        m_names.insert(mmsi, name);
    emit dataChanged(index, index);
    // setNames() does not emit this; only an edit in the table does.
    emit namesChanged();
    return true;
}

Qt::ItemFlags RosterModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == Name ? base | Qt::ItemIsEditable : base;
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Ordered as the Column enum; QT_TR_NOOP only marks the texts, and tr() translates them when
    // the header is asked for.
    static const char *const names[] = {QT_TR_NOOP("MMSI"),       QT_TR_NOOP("Name"),
                                        QT_TR_NOOP("Address"),    QT_TR_NOOP("Last call"),
                                        QT_TR_NOOP("Calls sent"), QT_TR_NOOP("Channel last proposed")};
    return section >= 0 && section < Columns ? tr(names[section]) : QString();
}
