/*
 * Keeps every received call and its log marker in two parallel lists that always grow and shrink
 * together, and serves them to Qt views as a flat table. add parses each datagram once to work out
 * its marker, so data only looks values up. When the list reaches MaxRows, the oldest thousand
 * rows go in one removal. data answers the custom roles for any column and gives the Marker column
 * only a tooltip and accessible text. Display text passes through visible, so no control character
 * reaches a view.
 */
#include "TrafficModel.h"

#include "core/dsc/DatagramParser.h"
#include "core/log/LogRules.h"

#include <QDateTime>

namespace {
// Control characters are shown, never passed to the display as they are.
QString visible(const QString &text)
{
    // The copy is changed in place and keeps its length: a tab in "A\tB" becomes U+FFFD, so each
    // hidden character still takes one visible place.
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(0xfffd);
    return out;
}
} // namespace

TrafficModel::TrafficModel(QObject *parent) : QAbstractTableModel(parent) {}

void TrafficModel::add(const RecordedCall &call)
{
    // At 20000 rows, rows 0 to 999 go in one batch before the append, leaving 19001 rows; a trim
    // happens once per thousand calls rather than on every call. Both lists lose the same rows, so
    // marker i stays with call i.
    if (m_calls.size() >= MaxRows) {
        beginRemoveRows({}, 0, 999);
        m_calls.remove(0, 1000);
        m_markers.remove(0, 1000);
        endRemoveRows();
    }
    // The new row is always appended, so rows keep arrival order; both appends sit inside one
    // insert notice, so a view never sees a call without its marker.
    const int row = int(m_calls.size());
    beginInsertRows({}, row, row);
    m_calls.append(call);
    // The marker the called station's log shows.
    const DscCall parsed = parse_datagram(call.datagram);
    // The call's own destination MMSI is passed as the station's MMSI, so the marker is the one
    // that destination's log would show.
    m_markers.append(interpret_call(parsed, parsed.RXMMSI.str(), QString()).marker);
    endInsertRows();
}

void TrafficModel::clear()
{
    beginResetModel();
    m_calls.clear();
    m_markers.clear();
    endResetModel();
}

int TrafficModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no child rows or columns.
    return parent.isValid() ? 0 : int(m_calls.size());
}

int TrafficModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant TrafficModel::data(const QModelIndex &index, int role) const
{
    // An index past the end, for example one held across clear, gives an empty value instead of
    // reaching at().
    if (!index.isValid() || index.row() >= m_calls.size())
        return {};
    const RecordedCall &c = m_calls.at(index.row());
    // The custom roles return raw fields whatever the column. Accessible text falls through to the
    // display text for every column but Marker; tooltips exist only on Marker.
    switch (role) {
    case DatagramRole:
        return c.datagram;
    case KindRole:
        return c.kind;
    case FromRole:
        return c.from;
    case Qt::AccessibleTextRole:
        if (index.column() == Marker)
            return m_markers.at(index.row()).describe();
        break;
    case Qt::ToolTipRole:
        if (index.column() == Marker)
            return m_markers.at(index.row()).describe();
        return {};
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (Column(index.column())) {
    case Marker:
        // The marker cell has no text; its meaning comes through the tooltip and accessible text.
        return QString();
    case Time:
        // atMs counts milliseconds since the epoch and is shown in local time to the second.
        return QDateTime::fromMSecsSinceEpoch(c.atMs).toString(QStringLiteral("HH:mm:ss"));
    case Source:
        return c.source;
    case From:
        return visible(c.from);
    case To:
        return visible(c.to);
    case Format:
        return visible(c.format);
    case Category:
        return visible(c.category);
    case Information:
        return visible(c.information);
    case Nature:
        return visible(c.nature);
    case Position:
        // A call with no latitude shows an empty cell; otherwise latitude and longitude are joined
        // by one space.
        return c.latitude.isEmpty() ? QString() : visible(c.latitude + u' ' + c.longitude);
    case Channel:
        return visible(c.channel);
    case Reach:
        // On an exercise's sea: who could hear it (the instructor hears everything).
        if (!c.onSea)
            return QString();
        return c.traineesInRange.isEmpty() ? tr("no trainee in range")
                                           : tr("%Ln trainee(s) in range", nullptr, int(c.traineesInRange.size()));
    case Columns:
        break;
    }
    return {};
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers get text, and only for the display and accessible roles.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    // The entries follow Column order, with an empty header for Marker; QT_TR_NOOP only marks
    // them, and tr translates them below.
    static const char *const names[] = {"",
                                        QT_TR_NOOP("Time"),
                                        QT_TR_NOOP("Source"),
                                        QT_TR_NOOP("From"),
                                        QT_TR_NOOP("To"),
                                        QT_TR_NOOP("Format"),
                                        QT_TR_NOOP("Category"),
                                        QT_TR_NOOP("Information"),
                                        QT_TR_NOOP("Nature"),
                                        QT_TR_NOOP("Position"),
                                        QT_TR_NOOP("Channel"),
                                        QT_TR_NOOP("Reach")};
    // A screen reader gets a name for the header that shows blank.
    if (section == Marker && role == Qt::AccessibleTextRole)
        return tr("Marker");
    // Sections outside 0 to Columns-1 give an empty string instead of indexing past names.
    return section >= 0 && section < Columns ? tr(names[section]) : QString();
}
