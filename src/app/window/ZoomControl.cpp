// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ZoomControl.h"

#include "app/widgets/LayoutUnits.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QWidget>

// Offers the zoom items and lays the window out at a level, in two separate halves. choose stores
// the level and emits zoomChosen but leaves m_shown alone; show applies a level and moves m_shown.
// Whoever receives the signal must therefore call show, or the next zoom step starts from the old
// level again.
ZoomControl::ZoomControl(QMenu* menu, QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_shown(ZoomLevel::fromPercent(LayoutUnits::zoom()))
{
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    m_in = menu->addAction(QStringLiteral("Zooma &in"));
    m_in->setObjectName(QStringLiteral("zoomInAction"));
    // Ctrl+= too: on many keyboards + needs Shift.
    m_in->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_in, &QAction::triggered, this, [this] { choose(m_shown.zoomedIn()); });
    m_out = menu->addAction(QStringLiteral("Zooma &ut"));
    m_out->setObjectName(QStringLiteral("zoomOutAction"));
    m_out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(m_out, &QAction::triggered, this, [this] { choose(m_shown.zoomedOut()); });
    QAction* normal = menu->addAction(QStringLiteral("&Normal storlek"));
    normal->setObjectName(QStringLiteral("zoomNormalAction"));
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(normal, &QAction::triggered, this, [this] { choose(ZoomLevel()); });
}

void ZoomControl::choose(const ZoomLevel& level)
{
    m_settings.setZoom(level);
    emit zoomChosen(level);
}

void ZoomControl::show(const ZoomLevel& level)
{
    // Set before the early return, so that the items are right even when the level is already
    // shown.
    m_in->setEnabled(level.canZoomIn());
    m_out->setEnabled(level.canZoomOut());
    // The layout's own percent is compared too, as it can differ from m_shown: a zoom of 110 is no
    // step and becomes 100 in the constructor, yet show at 100 must still lay out.
    if (level == m_shown && LayoutUnits::zoom() == level.percent()) {
        return;
    }
    m_shown = level;
    LayoutUnits::setZoom(level.percent());
    LayoutUnits::relayout(m_window);
    // The window takes its new fixed size now, not at the next pass of the event loop.
    if (m_window->layout() != nullptr) {
        m_window->layout()->activate();
    }
}
