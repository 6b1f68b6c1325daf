// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The look of the form's sliders, on Fusion as everywhere: the handle is one step long (the
// track divided by the positions), so that it shows where the slider stands and moves with
// every step, and the arrow buttons grow with the zoom as the rest of the form does.
class SliderStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The one instance the sliders share; the application owns it.
    static SliderStyle* shared();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    SliderStyle();
};
