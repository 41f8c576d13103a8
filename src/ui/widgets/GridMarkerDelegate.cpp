/*
 * Paints every message-grid cell itself instead of leaving it to the style. The background comes
 * from the grid's current row, its hovered row or the model's row colour, and then the cell gets
 * either the row's marker (column 0) or its elided display text. Model rows are shifted up by one
 * before they are compared with grid rows, because grid row 0 is the header.
 */
#include "GridMarkerDelegate.h"

#include "MessageGrid.h"
#include "MessageGridModel.h"

#include <QPainter>
#include <QPainterPath>

GridMarkerDelegate::GridMarkerDelegate(MessageGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void GridMarkerDelegate::paintMarker(QPainter *painter, const QRect &cell, const LogMarker &marker)
{
    if (marker.shape == MarkerShape::None)
        return;
    // The marker is at most 14 pixels and keeps 2 pixels clear on each side of the cell's shorter
    // side: a 20 by 16 cell gives 12.
    const int size = qMin(14, qMin(cell.width(), cell.height()) - 4);
    // Cells too small for a shape larger than 2 pixels get no marker.
    if (size <= 2)
        return;
    // The half-pixel shift aligns the square with pixel centres, so the antialiased 1-pixel
    // outline stays sharp.
    const QRectF box(cell.center().x() - size / 2.0 + 0.5, cell.center().y() - size / 2.0 + 0.5, size, size);
    QPainterPath path;
    switch (marker.shape) {
    case MarkerShape::RightArrow:
        // The shaft spans the middle 40% of the box height (0.3 to 0.7), and the head starts at
        // the horizontal centre and reaches the right edge.
        path.moveTo(box.left(), box.top() + box.height() * 0.3);
        path.lineTo(box.center().x(), box.top() + box.height() * 0.3);
        path.lineTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.center().x(), box.bottom());
        path.lineTo(box.center().x(), box.top() + box.height() * 0.7);
        path.lineTo(box.left(), box.top() + box.height() * 0.7);
        path.closeSubpath();
        break;
    case MarkerShape::LeftArrow:
        // The same outline as the right arrow, mirrored about the vertical centre.
        path.moveTo(box.right(), box.top() + box.height() * 0.3);
        path.lineTo(box.center().x(), box.top() + box.height() * 0.3);
        path.lineTo(box.center().x(), box.top());
        path.lineTo(box.left(), box.center().y());
        path.lineTo(box.center().x(), box.bottom());
        path.lineTo(box.center().x(), box.top() + box.height() * 0.7);
        path.lineTo(box.right(), box.top() + box.height() * 0.7);
        path.closeSubpath();
        break;
    case MarkerShape::Diamond:
        path.moveTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.center().x(), box.bottom());
        path.lineTo(box.left(), box.center().y());
        path.closeSubpath();
        break;
    case MarkerShape::RoundedSquare:
        // Inset by one pixel so the rounded outline stays within the box.
        path.addRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
        break;
    case MarkerShape::None:
        break;
    }
    // save and restore keep this pen, brush and antialiasing from carrying over to the cells
    // painted next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(to_qcolor(marker.outline), 1));
    painter->setBrush(to_qcolor(marker.fill));
    painter->drawPath(path);
    painter->restore();
}

void GridMarkerDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int gridRow = index.row() + 1;
    QColor background = index.data(MessageGridModel::RowColourRole).value<QColor>();
    // The current row takes precedence over the hovered row, which takes precedence over the
    // model's colour.
    if (gridRow == m_grid->currentGridRow())
        background = MessageGrid::activeRowColour();
    else if (gridRow == m_grid->hoveredGridRow())
        background = MessageGrid::hoverRowColour();
    // An invalid colour means the row has none of its own, so the view's base colour is used.
    if (!background.isValid())
        background = option.palette.color(QPalette::Base);
    painter->fillRect(option.rect, background);

    if (index.column() == 0) {
        paintMarker(painter, option.rect, m_grid->gridModel()->marker(gridRow));
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    // Three pixels of padding on the left and two on the right, and the text is elided to fit what
    // remains.
    const QRect textRect = option.rect.adjusted(3, 0, -2, 0);
    const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->restore();
}
