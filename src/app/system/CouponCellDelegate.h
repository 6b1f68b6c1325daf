// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Paints a sign cell with each of its three positions in its own third of the item, so that,
// whatever the font, 1 stands left, X in the middle and 2 right, as in the cell's text.
// Every row is one match row of the layout high, at the zoom, so that a list holds its 13
// cells without scrolling, each level with its match.
class CouponCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CouponCellDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
