/*
 * Draws a channel's voice level as a bar inset 4 px in its cell: full at 16000, red above 14000.
 */
#include "LevelMeterDelegate.h"

#include "ChannelActivityModel.h"

#include <QPainter>

void LevelMeterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int level = index.data(ChannelActivityModel::LevelRole).toInt();
    const QRect r = option.rect.adjusted(4, 4, -4, -4);
    painter->save();
    painter->fillRect(r, QColor(230, 230, 230));
    // For example, level 8000 in a 100 px bar gives 50 px; qMin clamps levels over 16000.
    const int width = qMin(r.width(), r.width() * level / 16000);
    painter->fillRect(QRect(r.left(), r.top(), width, r.height()),
                      level > 14000 ? QColor(210, 60, 40) : QColor(60, 170, 90));
    painter->restore();
}
