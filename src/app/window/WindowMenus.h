// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditHistory;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class RecentReportsMenu;
class ZoomControl;

// The window's menus, "Arkiv", "Redigera", "Omgång", "Visa" and "Hjälp", with their texts and
// shortcuts.
// The window connects the actions and says, after every change of the week, which hold.
class WindowMenus : public QObject {
    Q_OBJECT

public:
    // `window` is the one the zoom lays out and the recent list opens in; "Ångra" and "Gör om"
    // take the steps of `history`.
    WindowMenus(QMenuBar* bar, QWidget* window, const EditHistory& history);

    QAction* openReport() const { return m_openReport; }
    RecentReportsMenu* recentReports() const { return m_recentReports; }
    QAction* weekFolder() const { return m_weekFolder; }
    QAction* quit() const { return m_quit; }
    QAction* fetchDraw() const { return m_fetchDraw; }
    QAction* openDrawFile() const { return m_openDrawFile; }
    QAction* ownPercent() const { return m_ownPercent; }
    QAction* suggest() const { return m_suggest; }
    QAction* fetchResult() const { return m_fetchResult; }
    QAction* openResultFile() const { return m_openResultFile; }
    QAction* followDraw() const { return m_followDraw; }
    QAction* showDraw() const { return m_showDraw; }
    QAction* season() const { return m_season; }
    ZoomControl* zoom() const { return m_zoom; }
    QAction* handbook() const { return m_handbook; }
    QAction* about() const { return m_about; }

    // The result needs coupons to grade; the panel and the own percentages need a draw.
    void render(bool coupons, bool draw, bool drawShown);
    // "Följ omgången" can be switched on for a draw under way, and off while on.
    void renderFollow(bool followable, bool following);

private:
    QAction* m_openReport = nullptr;
    RecentReportsMenu* m_recentReports = nullptr;
    QAction* m_weekFolder = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_fetchDraw = nullptr;
    QAction* m_openDrawFile = nullptr;
    QAction* m_ownPercent = nullptr;
    QAction* m_suggest = nullptr;
    QAction* m_fetchResult = nullptr;
    QAction* m_openResultFile = nullptr;
    QAction* m_followDraw = nullptr;
    QAction* m_showDraw = nullptr;
    QAction* m_season = nullptr;
    ZoomControl* m_zoom = nullptr;
    QAction* m_handbook = nullptr;
    QAction* m_about = nullptr;
};
