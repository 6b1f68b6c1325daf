// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/SliderStyle.h"

#include "app/widgets/LayoutUnits.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

SliderStyle::SliderStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setParent(qApp);
}

SliderStyle* SliderStyle::shared()
{
    // Made again should a test's application end and another begin.
    static QPointer<SliderStyle> instance;
    if (instance == nullptr) {
        instance = new SliderStyle;
    }
    return instance;
}

int SliderStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        // The arrow buttons are as wide as this; the form's slider is placed and sized already.
        return LayoutUnits::scaledPixels(QProxyStyle::pixelMetric(metric, option, widget));
    case PM_ScrollBarSliderMin:
        // With a page step of one the handle is then the track's length over the positions.
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
