// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Paints a sign cell with each of its three positions in its own third of the item, so that,
// whatever the font, 1 stands left, X in the middle and 2 right, as in the cell's text.
// Every row is `rowHeight` pixels high, chosen so that a list holds its 13 cells without
// scrolling.
class CouponCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CouponCellDelegate(int rowHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_rowHeight;
};
