// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SeasonChartPlugin;

// The season's chart library, loaded the first time a chart is wanted and kept for the run. It
// is looked for beside the program (Windows, and the build) and in the program's private
// library folder (Linux).
class ChartLibrary {
public:
    // The library's charts; nullptr, with the reason in Swedish, when it cannot be loaded.
    static SeasonChartPlugin* plugin(QString* reason = nullptr);
    // For tests, whose programs stand elsewhere: the folder to look in first.
    static void setFolder(const QString& folder);
};
