// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/WindowMenus.h"

#include "app/undo/EditHistory.h"
#include "app/window/RecentReportsMenu.h"
#include "app/window/ZoomControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds the window's menu bar once and afterwards only switches a few of its actions on, off or
// ticked. The constructor makes the five menus in the order they are shown and keeps a pointer to
// each action the window is to connect, while the undo and redo actions go straight from the
// history into their menu. No action is connected here. Until render and renderFollow have run,
// the actions made here stand enabled and unticked, as Qt creates them.
QAction* addAction(QMenu* menu, const QString& name, const QString& text,
                   const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

WindowMenus::WindowMenus(QMenuBar* bar, QWidget* window, const EditHistory& history)
    : QObject(bar)
{
    QMenu* file = bar->addMenu(QStringLiteral("&Arkiv"));
    m_openReport = addAction(file, QStringLiteral("openReportAction"),
                             QStringLiteral("&Öppna rapport…"), QKeySequence::Open);
    // QMenu::addMenu does not take ownership of a menu passed to it, unlike the menus the bar
    // makes from a text, so this one is given the window as its parent.
    m_recentReports = new RecentReportsMenu(window);
    file->addMenu(m_recentReports);
    file->addSeparator();
    m_weekFolder = addAction(file, QStringLiteral("weekFolderAction"),
                             QStringLiteral("&Mapp för veckans filer…"));
    file->addSeparator();
    // Not every platform theme binds QKeySequence::Quit; the desktops that do bind it to this.
    m_quit = addAction(file, QStringLiteral("quitAction"), QStringLiteral("&Avsluta"),
                       QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = bar->addMenu(QStringLiteral("&Redigera"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addAction(history.createUndoAction(edit));
    edit->addAction(history.createRedoAction(edit));

    QMenu* draw = bar->addMenu(QStringLiteral("O&mgång"));
    draw->setObjectName(QStringLiteral("drawMenu"));
    m_fetchDraw = addAction(draw, QStringLiteral("fetchDrawAction"),
                            QStringLiteral("Hämta &matcher…"), QKeySequence(Qt::CTRL | Qt::Key_M));
    m_openDrawFile =
        addAction(draw, QStringLiteral("openDrawFileAction"), QStringLiteral("Öppna &omgångsfil…"));
    draw->addSeparator();
    m_ownPercent =
        addAction(draw, QStringLiteral("ownPercentAction"), QStringLiteral("&Egna procent…"));
    m_suggest = addAction(draw, QStringLiteral("suggestAction"), QStringLiteral("Föreslå &tecken…"),
                          QKeySequence(Qt::CTRL | Qt::Key_T));
    draw->addSeparator();
    m_fetchResult =
        addAction(draw, QStringLiteral("fetchResultAction"), QStringLiteral("&Hämta resultat…"),
                  QKeySequence(Qt::CTRL | Qt::Key_R));
    m_openResultFile = addAction(draw, QStringLiteral("openResultFileAction"),
                                 QStringLiteral("Öppna &resultatfil…"));
    draw->addSeparator();
    m_followDraw = addAction(draw, QStringLiteral("followDrawAction"),
                             QStringLiteral("&Följ omgången"), QKeySequence(Qt::CTRL | Qt::Key_L));
    // The tick that renderFollow sets shows only on a checkable action.
    m_followDraw->setCheckable(true);

    QMenu* view = bar->addMenu(QStringLiteral("&Visa"));
    view->setObjectName(QStringLiteral("viewMenu"));
    m_showDraw = addAction(view, QStringLiteral("showDrawAction"), QStringLiteral("&Matcherna"));
    m_showDraw->setCheckable(true);
    m_season = addAction(view, QStringLiteral("seasonAction"), QStringLiteral("Mina &veckor"),
                         QKeySequence(Qt::CTRL | Qt::Key_H));
    // Comes after the other items of the menu because the zoom block is added at the end of what
    // is there.
    m_zoom = new ZoomControl(view, window);

    QMenu* help = bar->addMenu(QStringLiteral("&Hjälp"));
    m_handbook = addAction(help, QStringLiteral("handbookAction"), QStringLiteral("&Handbok"),
                           QKeySequence(Qt::Key_F1));
    m_about = addAction(help, QStringLiteral("aboutAction"), QStringLiteral("&Om Trivane"));
}

void WindowMenus::render(bool coupons, bool draw, bool drawShown)
{
    // The actions themselves: a disabled menu still lets their shortcuts through.
    m_fetchResult->setEnabled(coupons);
    m_openResultFile->setEnabled(coupons);
    m_showDraw->setEnabled(draw);
    m_ownPercent->setEnabled(draw);
    // Without a draw the item is unticked as well as disabled: draw false with drawShown true
    // gives no tick. A changed tick emits toggled but not triggered, so a slot on triggered is not
    // called back from here.
    m_showDraw->setChecked(draw && drawShown);
}

void WindowMenus::renderFollow(bool followable, bool following)
{
    // Following can still be switched off after the draw stops being followable: followable false
    // with following true leaves the action enabled and ticked.
    m_followDraw->setEnabled(followable || following);
    m_followDraw->setChecked(following);
}
