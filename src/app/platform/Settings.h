// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/RecentReports.h"
#include "app/zoom/ZoomLevel.h"
#include "core/forecast/ForecastInputs.h"

#include <QSettings>
#include <QString>

#include <optional>

// What the program keeps between runs, and nothing else: the zoom, the folder the open
// dialogs last used, the folder for the week's files, the recent reports, the turnover last
// typed and, by draw number, the turnover typed, the player's own percentages and the jackpot, in
// ~/.config/Trivane/Trivane.conf. A file that cannot be read gives the defaults and one that cannot
// be written is let be: the settings never stop the program.
class Settings {
public:
    Settings();

    ZoomLevel zoom() const;
    void setZoom(const ZoomLevel& zoom);
    // Empty when none was kept.
    QString openFolder() const;
    void setOpenFolder(const QString& folder);
    // Where the report and the upload files go: the folder the player chose, else the working
    // directory the program was started in.
    QString weekFolder() const;
    void setWeekFolder(const QString& folder);
    RecentReports recentReports() const;
    void setRecentReports(const RecentReports& reports);
    // The turnover at close of play the player typed last, in whole kronor; nullopt when none
    // above 0 was kept.
    std::optional<qint64> typedTurnover() const;
    void setTypedTurnover(qint64 kronor);
    // What the player typed for draw `drawNumber`, above 0; nullopt when he typed nothing for
    // it or emptied the field. nullopt for `kronor` forgets it.
    std::optional<qint64> typedTurnoverFor(int drawNumber) const;
    void setTypedTurnoverFor(int drawNumber, std::optional<qint64> kronor);
    // The own percentages the player gave for the draw; a row kept that does not read as three
    // whole numbers summing to 100 is left out. None at all: every match's odds stand.
    trivane::OwnPercentRow ownPercent(int drawNumber) const;
    void setOwnPercent(int drawNumber, const trivane::OwnPercentRow& row);
    // The jackpot the player gave for the draw, in whole kronor; nullopt when none above 0.
    std::optional<qint64> jackpot(int drawNumber) const;
    void setJackpot(int drawNumber, std::optional<qint64> kronor);

    // For tests and tools: settings are kept in `folder` instead of the player's.
    static void keepIn(const QString& folder);

private:
    QSettings m_settings;
};
