// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/seasonchart/SeasonChartPlugin.h"

#include <QObject>

// The library's one entry: makes the season's charts.
class ChartPlugin : public QObject, public SeasonChartPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TRIVANE_SEASON_CHART_IID)
    Q_INTERFACES(SeasonChartPlugin)

public:
    QWidget* createChart(QWidget* parent) override;
    void showSeason(QWidget* chart, const SeasonChartData& data) override;
};
