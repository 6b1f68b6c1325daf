// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Lets the style draw the button with an empty caption, then paints the real caption on top,
// centred and word-wrapped inside the style's button margin.
WrappingButton::WrappingButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{}

void WrappingButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy is emptied; text() still supplies the words drawn below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    const QRect textRect = rect().adjusted(margin, margin, -margin, -margin);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}
