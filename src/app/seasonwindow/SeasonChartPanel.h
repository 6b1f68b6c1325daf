// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonSums.h"

#include <QWidget>

#include <vector>

class SeasonChartPlugin;

// Where the season window shows its chart: the chart library's, loaded when the first panel is
// made, or the reason it could not be loaded. Its accessible description states the last
// point of each line.
class SeasonChartPanel : public QWidget {
    Q_OBJECT

public:
    explicit SeasonChartPanel(QWidget* parent = nullptr);

    // The chart's points, oldest first.
    void render(const std::vector<trivane::SeasonPoint>& points);
    // The chart itself; nullptr when the library could not be loaded.
    QWidget* chart() const { return m_chart; }

private:
    SeasonChartPlugin* m_plugin = nullptr;
    QWidget* m_chart = nullptr;
};
