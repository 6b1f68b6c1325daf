// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class QTextBrowser;

// The player's handbook, in Swedish, from the program's resources: a window of its own beside
// the main window, in the program's font, that zooms its text with Ctrl++ and Ctrl+-.
class HandbookWindow : public QWidget {
    Q_OBJECT

public:
    // The text grows and shrinks in these steps; 100 % is the program's font.
    static constexpr int kZoomPercents[] = {100, 125, 150, 175, 200, 250, 300};

    // Shows the handbook of `window`, raising the one already open rather than opening another.
    static HandbookWindow* showFor(QWidget* window);

    explicit HandbookWindow(const QFont& programFont, QWidget* parent = nullptr);

    int zoomPercent() const;
    void zoomIn();
    void zoomOut();
    void zoomToNormal();

private:
    void applyZoom();

    QTextBrowser* m_browser = nullptr;
    QFont m_programFont;
    int m_zoomStep = 0;
};
