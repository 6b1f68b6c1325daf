// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/RecentReports.h"
#include "app/zoom/ZoomLevel.h"

#include <QSettings>
#include <QString>

#include <optional>

// What the program keeps between runs, and nothing else: the zoom, the folder the open
// dialogs last used, the folder for the week's files, the recent reports and the turnover last
// typed, for each draw and of all, in ~/.config/Trivane/Trivane.conf. A file that cannot be read
// gives the defaults and one that cannot be written is let be: the settings never stop the program.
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

    // For tests and tools: settings are kept in `folder` instead of the player's.
    static void keepIn(const QString& folder);

private:
    QSettings m_settings;
};
