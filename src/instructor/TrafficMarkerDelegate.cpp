/*
 * Paints the cell as usual, then finds the TrafficModel beneath any stack of sort-filter proxies
 * and draws that row's marker over the cell; over any other model, only the usual paint is done.
 */
#include "TrafficMarkerDelegate.h"

#include "TrafficModel.h"
#include "ui/widgets/GridMarkerDelegate.h"

#include <QSortFilterProxyModel>

void TrafficMarkerDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QModelIndex source = index;
    while (auto *proxy = qobject_cast<const QSortFilterProxyModel *>(source.model()))
        source = proxy->mapToSource(source);
    if (auto *model = qobject_cast<const TrafficModel *>(source.model()))
        GridMarkerDelegate::paintMarker(painter, option.rect, model->marker(source.row()));
}
