// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/SliderAccessible.h"

#include "app/widgets/FocusFrameScrollBar.h"

// Answers accessibility queries by reading the slider at each call, so no copy can go stale. The
// factory makes one of these for a matching object, and interface_cast then hands out its value
// and text sides. Both sides rest on the same slider: one gives numbers, the other the text of the
// current position.
SliderAccessible::SliderAccessible(FocusFrameScrollBar* slider)
    : QAccessibleWidget(slider, QAccessible::ScrollBar)
{}

QAccessibleInterface* SliderAccessible::create(const QString& className, QObject* object)
{
    // Returning null leaves other classes to Qt's remaining factories.
    if (className != QLatin1String(FocusFrameScrollBar::staticMetaObject.className())) {
        return nullptr;
    }
    auto* slider = qobject_cast<FocusFrameScrollBar*>(object);
    return slider != nullptr ? new SliderAccessible(slider) : nullptr;
}

FocusFrameScrollBar* SliderAccessible::slider() const
{
    // The constructor takes no other widget type, so the downcast needs no runtime check.
    return static_cast<FocusFrameScrollBar*>(widget());
}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base sits at its own address inside the object, so the cast must come before the
    // conversion to void*; a bare `this` would point at the wrong part.
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value) {
        return slider()->valueText();
    }
    return QAccessibleWidget::text(kind);
}

QVariant SliderAccessible::currentValue() const
{
    return slider()->value();
}

void SliderAccessible::setCurrentValue(const QVariant& value)
{
    // QScrollBar clamps the number to its range and signals a change as it does for other value
    // changes.
    slider()->setValue(value.toInt());
}

QVariant SliderAccessible::maximumValue() const
{
    return slider()->maximum();
}

QVariant SliderAccessible::minimumValue() const
{
    return slider()->minimum();
}

QVariant SliderAccessible::minimumStepSize() const
{
    return slider()->singleStep();
}

void SliderAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int SliderAccessible::selectionCount() const
{
    return 0;
}

void SliderAccessible::addSelection(int, int) {}

void SliderAccessible::removeSelection(int) {}

void SliderAccessible::setSelection(int, int, int) {}

int SliderAccessible::cursorPosition() const
{
    return 0;
}

void SliderAccessible::setCursorPosition(int) {}

QString SliderAccessible::text(int startOffset, int endOffset) const
{
    // mid() takes a length, not an end: offsets 1 and 3 of "S1X" give "1X".
    return slider()->valueText().mid(startOffset, endOffset - startOffset);
}

int SliderAccessible::characterCount() const
{
    return static_cast<int>(slider()->valueText().size());
}

QRect SliderAccessible::characterRect(int) const
{
    return {};
}

int SliderAccessible::offsetAtPoint(const QPoint&) const
{
    // Minus one says that no character lies at the point.
    return -1;
}

void SliderAccessible::scrollToSubstring(int, int) {}

// Reports the whole text as one run without attributes: "S1X" gives offsets 0 and 3.
QString SliderAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
