/*
 * Paints a cell in two passes: the style draws everything but the text, then the text goes on top
 * at a fixed offset.
 */
#include "GridCellDelegate.h"

#include <QApplication>
#include <QPainter>

namespace bottles {

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Otherwise the style would draw the text too, at its own position, under the one drawn below.
    cell.text.clear();
    const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    // The view goes on using this painter, so the clip, font and pen set here must be undone.
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(cell.rect.adjusted(TextOffset, TextOffset, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace bottles
