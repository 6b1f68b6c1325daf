// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonchart/ChartPlugin.h"

#include "app/seasonchart/SeasonChartView.h"

// Makes the season's charts and hands data on to them; a widget that is not a SeasonChartView is
// left unchanged.
QWidget* ChartPlugin::createChart(QWidget* parent)
{
    return new SeasonChartView(parent);
}

void ChartPlugin::showSeason(QWidget* chart, const SeasonChartData& season)
{
    if (auto* view = qobject_cast<SeasonChartView*>(chart)) {
        view->showSeason(season);
    }
}
