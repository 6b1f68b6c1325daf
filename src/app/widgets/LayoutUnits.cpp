// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/LayoutUnits.h"

#include "app/widgets/FocusFrameScrollBar.h"

#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

namespace LayoutUnits {

namespace {
constexpr int kUnitsPerPixel = 15;
constexpr const char* kUnitsRect = "layoutUnitsRect";
constexpr const char* kUnitsSize = "layoutUnitsSize";
constexpr const char* kPoints = "layoutUnitsPoints";

int g_zoom = 100;

void applyPlace(QWidget* widget, const QRect& units)
{
    widget->setGeometry(toPixels(units.x()), toPixels(units.y()), toPixels(units.width()),
                        toPixels(units.height()));
}

void applySize(QWidget* widget, const QSize& units)
{
    widget->setFixedSize(toPixels(units.width()), toPixels(units.height()));
}

void applyFont(QWidget* widget, qreal points)
{
    QFont font = msSansSerif(points * g_zoom / 100);
    // A bold heading stays bold at every size.
    font.setWeight(widget->font().weight());
    widget->setFont(font);
}
} // namespace

int zoom()
{
    return g_zoom;
}

void setZoom(int percent)
{
    g_zoom = percent;
}

int toPixels(int units)
{
    // Rounded to the nearest pixel; at 100 % exactly (units + 7) / 15.
    const int perPixel = kUnitsPerPixel * 100;
    return (units * g_zoom + perPixel / 2) / perPixel;
}

int scaledPixels(int pixels)
{
    return (pixels * g_zoom + 50) / 100;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    const QRect units(left, top, width, height);
    widget->setProperty(kUnitsRect, units);
    applyPlace(widget, units);
}

void placeFurtherRight(QWidget* widget, int pixels)
{
    const QRect units = widget->property(kUnitsRect).toRect();
    widget->move(toPixels(units.x()) + pixels, toPixels(units.y()));
}

void fixSize(QWidget* widget, int width, int height)
{
    const QSize units(width, height);
    widget->setProperty(kUnitsSize, units);
    applySize(widget, units);
}

void setFont(QWidget* widget, qreal points)
{
    widget->setProperty(kPoints, points);
    applyFont(widget, points);
}

void relayout(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (const QVariant points = widget->property(kPoints); points.isValid()) {
            applyFont(widget, points.toReal());
        }
        if (const QVariant size = widget->property(kUnitsSize); size.isValid()) {
            applySize(widget, size.toSize());
        }
        if (const QVariant rect = widget->property(kUnitsRect); rect.isValid()) {
            applyPlace(widget, rect.toRect());
        }
    }
}

int matchRowTop(int match)
{
    return 2400 + kMatchRowHeight * (match - 1);
}

QScrollBar* newSlider(QWidget* form, const QString& name, int minimum, int maximum,
                      const QString& accessibleName, const QStringList& valueTexts)
{
    auto* slider = new FocusFrameScrollBar(Qt::Horizontal, form);
    slider->setValueTexts(valueTexts);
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
