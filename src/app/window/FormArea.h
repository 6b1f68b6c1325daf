// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QSize>

class DrawPanel;
class QMainWindow;
class QScreen;
class QStatusBar;

// The window's content: the draw's panel and the form side by side, each at the zoom's fixed
// size. Where the window's screen has room for them they show whole and the window fits them
// exactly; where it has not, the window takes what the screen's available geometry leaves and
// they scroll: scroll bars then and only then, and whatever takes the keyboard focus scrolled
// into view. Room the screen leaves beside them is offered to the panel, for its teams' names.
// After a zoom, a new panel or a move to another screen the window's frame is brought back
// inside that geometry.
class FormArea : public QScrollArea {
    Q_OBJECT

public:
    // `panel` stands to the left of `form`; `window`'s menu bar and status bar take their share
    // of the screen.
    FormArea(DrawPanel* panel, QWidget* form, QMainWindow* window);
    ~FormArea() override;

    // The content whole, or as much of it as the screen leaves room for, with the scroll bars
    // that then need.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Takes the screen's room anew and, when the window's size changes with it or with the
    // content, lays the window out now and keeps its frame on the screen.
    void fitToScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    void onScreenChanged(QScreen* screen);
    // How much of the screen this area may take: the available geometry less the window's frame
    // and its bars; invalid while the window has no screen.
    QSize roomOnScreen() const;
    void keepFrameOnScreen();
    // Offers the panel what `room` leaves across beside the content at its layout width.
    void offerPanelRoom(const QSize& room);
    // The window's own, not a dialog's.
    QStatusBar* statusBar() const;

    QMainWindow* m_window = nullptr;
    DrawPanel* m_panel = nullptr;
    QWidget* m_content = nullptr;
    QSize m_room;
    QSize m_fittedContent;
    int m_fittedZoom = 0; // the zoom the window was last fitted at
};
