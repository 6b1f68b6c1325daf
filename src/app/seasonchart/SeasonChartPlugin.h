// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/seasonchart/SeasonChartData.h"

#include <QtPlugin>

class QWidget;

// The season's chart, in a library of its own that the program loads when the season window
// first opens: Qt Charts is large, and a start that never shows the season never maps it.
// Nothing here but virtual functions, so the library needs no symbol of the program's.
class SeasonChartPlugin {
public:
    virtual ~SeasonChartPlugin() = default;

    // A new, empty chart in `parent`, which owns it; it takes its fonts from its own font, so
    // the window's zoom reaches it as a font change.
    virtual QWidget* createChart(QWidget* parent) = 0;
    // Shows `data` on a chart this plugin made.
    virtual void showSeason(QWidget* chart, const SeasonChartData& data) = 0;
};

#define TRIVANE_SEASON_CHART_IID "se.trivane.Trivane.SeasonChartPlugin/1"
Q_DECLARE_INTERFACE(SeasonChartPlugin, TRIVANE_SEASON_CHART_IID)
