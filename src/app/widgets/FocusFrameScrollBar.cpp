// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FocusFrameScrollBar.h"

#include "app/widgets/LayoutUnits.h"
#include "app/widgets/SliderAccessible.h"
#include "app/widgets/SliderStyle.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionSlider>

// Draws a frame over the scroll bar while it has the focus, and turns its position into a text for
// the accessibility side to read. The first slider built installs the accessibility factory for
// the whole process, and every slider takes the same shared style.
FocusFrameScrollBar::FocusFrameScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&SliderAccessible::create);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setStyle(SliderStyle::shared());
}

void FocusFrameScrollBar::setValueTexts(const QStringList& texts)
{
    m_valueTexts = texts;
}

QString FocusFrameScrollBar::valueText() const
{
    if (m_signless) {
        return QStringLiteral("ej spelad");
    }
    const qsizetype at = value() - minimum();
    return at >= 0 && at < m_valueTexts.size() ? m_valueTexts[at] : QString::number(value());
}

void FocusFrameScrollBar::setSignless(bool signless)
{
    if (m_signless == signless) {
        return;
    }
    m_signless = signless;
    update();
    // The value a screen reader reads has changed, though the position has not.
    QAccessibleValueChangeEvent change(this, value());
    QAccessible::updateAccessibility(&change);
}

void FocusFrameScrollBar::paintEvent(QPaintEvent* event)
{
    if (m_signless) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        QPainter painter(this);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    } else {
        QScrollBar::paintEvent(event);
    }
    if (!hasFocus()) {
        return;
    }
    // In the highlight colour a focused button's frame takes, two pixels wide inside the edge
    // at 100 %, wider with the zoom.
    const int width = LayoutUnits::scaledPixels(2);
    const qreal middle = width / 2.0;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
}

bool FocusFrameScrollBar::event(QEvent* event)
{
    // QScrollBar takes the wheel in event() itself; without the focus it is left to the
    // parents, so the scroll area around the form scrolls.
    if (event->type() == QEvent::Wheel && !hasFocus()) {
        event->ignore();
        return false;
    }
    return QScrollBar::event(event);
}
