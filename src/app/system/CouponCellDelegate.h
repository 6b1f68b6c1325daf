#pragma once

#include <QStyledItemDelegate>

// Paints a sign cell with each of its three positions in its own third of the item, so that,
// whatever the font, 1 stands left, X in the middle and 2 right, as in the cell's text.
class CouponCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
