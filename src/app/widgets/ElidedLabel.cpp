// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ElidedLabel.h"

#include "app/widgets/PlainText.h"

#include <QPainter>

// Paints the text itself, cut to the width of the moment, so a resize needs no extra work and the
// stored text is left alone.
ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{}

void ElidedLabel::setFullText(const QString& text)
{
    setText(text);
    // Set only here: a plain setText() would leave the previous text's tooltip standing.
    setToolTip(plainToolTip(text));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Any width will do: the text elides to fit.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}
