#pragma once

#include <QStyledItemDelegate>

namespace bottles {

// Draws a cell of TStringGrid: background, selection and focus as the style draws them, the text
// 2 pixels in from the cell's top left on one line, cut off at the cell's edge rather than
// shortened with an ellipsis.
class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int TextOffset = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace bottles
