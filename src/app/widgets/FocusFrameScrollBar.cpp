// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FocusFrameScrollBar.h"

#include <QPainter>

FocusFrameScrollBar::FocusFrameScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{}

void FocusFrameScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // In the highlight colour a focused button's frame takes, two pixels wide inside the edge.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
