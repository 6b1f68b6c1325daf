// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/RecentReports.h"
#include "app/platform/Settings.h"

#include <QMenu>

// "Öppna senaste": the recent reports, newest first, each by its file name (and its folder when
// another has the same name) with the whole path in its tooltip, and "Töm listan" at the end. It
// keeps the list in the settings; a report that has gone when chosen is dropped from it with a box,
// any other is handed on to open.
class RecentReportsMenu : public QMenu {
    Q_OBJECT

public:
    explicit RecentReportsMenu(QWidget* parent);

    // Puts a report opened or written first.
    void remember(const QString& path);

signals:
    void reportChosen(const QString& path);

private:
    void onItemChosen(const QString& path);
    void onClearChosen();
    void keep(const RecentReports& reports);
    void rebuild();

    Settings m_settings;
    RecentReports m_reports;
};
