// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/Settings.h"
#include "app/zoom/ZoomLevel.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The zoom block of the "Visa" menu: "Zooma in", "Zooma ut" and "Normal storlek". It keeps the
// level the player chooses in the settings and reports it, and shows a level: its items
// enabled as far as it goes, and the window laid out anew at it, every placed widget and font
// together.
class ZoomControl : public QObject {
    Q_OBJECT

public:
    // Adds the block to the end of `menu`, after a separator when the menu holds items already.
    ZoomControl(QMenu* menu, QWidget* window);

    // Lays the window out at `level` unless it is there already.
    void show(const ZoomLevel& level);

signals:
    void zoomChosen(const ZoomLevel& level);

private:
    void choose(const ZoomLevel& level);

    QWidget* m_window = nullptr;
    QAction* m_in = nullptr;
    QAction* m_out = nullptr;
    ZoomLevel m_shown;
    Settings m_settings;
};
