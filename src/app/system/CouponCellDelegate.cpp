// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system/CouponCellDelegate.h"

#include "app/widgets/LayoutUnits.h"

#include <QPainter>

// Draws each character of an item's text centred in an equal share of the item's width, and takes
// the row height from the layout at the current zoom. The base class's painting is not called, so
// no selection or hover is drawn.
CouponCellDelegate::CouponCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

QSize CouponCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& /*index*/) const
{
    return QSize(option.rect.width(), LayoutUnits::toPixels(LayoutUnits::kMatchRowHeight));
}

void CouponCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect area = option.rect;
    const int positions = static_cast<int>(text.size());
    // Empty text skips the loop, and with it the division by zero.
    for (int i = 0; i < positions; ++i) {
        // Multiplying before dividing keeps the slots joined and uses the full width: 25 pixels
        // and three positions give edges at 0, 8, 16 and 25.
        const int left = area.left() + area.width() * i / positions;
        const int right = area.left() + area.width() * (i + 1) / positions;
        const QRect slot(left, area.top(), right - left, area.height());
        painter->drawText(slot, Qt::AlignCenter | Qt::TextDontClip, text.mid(i, 1));
    }
    painter->restore();
}
