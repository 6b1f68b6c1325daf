// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/LayoutUnits.h"

#include "app/widgets/FocusFrameScrollBar.h"

#include <QPalette>
#include <QScrollBar>
#include <QWidget>

namespace LayoutUnits {

namespace {
constexpr int kUnitsPerPixel = 15;
}

int toPixels(int units)
{
    return (units + kUnitsPerPixel / 2) / kUnitsPerPixel;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

int matchRowTop(int match)
{
    return 2400 + kMatchRowHeight * (match - 1);
}

QScrollBar* newSlider(QWidget* form, const QString& name, int minimum, int maximum,
                      const QString& accessibleName)
{
    auto* slider = new FocusFrameScrollBar(Qt::Horizontal, form);
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    slider->setValue(minimum);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setFocusPolicy(Qt::StrongFocus);
    // QScrollBar inverts its keys by default; the right arrow must move the thumb right.
    slider->setInvertedControls(false);
    slider->setAccessibleName(accessibleName);
    return slider;
}

QFont msSansSerif(qreal points)
{
    // Faces with the old face's narrow metrics first, so the texts fit the fixed layout.
    static const bool substitutesInstalled = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Arial"), QStringLiteral("Helvetica")});
        return true;
    }();
    Q_UNUSED(substitutesInstalled);
    QFont font(QStringLiteral("MS Sans Serif"));
#ifdef Q_OS_WIN
    // Windows has a face of that name itself, with other metrics: the Liberation Sans shipped
    // beside the program comes first, so the form measures as on Linux.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
#endif
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // A new palette re-polishes the widget and its children; skip it when nothing changes.
    if (widget->autoFillBackground() && widget->palette().color(QPalette::Window) == colour &&
        widget->palette().color(QPalette::Base) == colour) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace LayoutUnits
