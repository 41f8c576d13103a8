#pragma once

#include <QStyledItemDelegate>

// The traffic table's marker column, painted as a station's log paints it.
class TrafficMarkerDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
