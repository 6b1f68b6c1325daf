// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/FormArea.h"

#include "app/draw/DrawPanel.h"
#include "app/widgets/LayoutUnits.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

FormArea::FormArea(DrawPanel* panel, QWidget* form, QMainWindow* window)
    : QScrollArea(window)
    , m_window(window)
    , m_panel(panel)
    , m_content(new QWidget)
{
    setObjectName(QStringLiteral("formArea"));
    setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, never the area itself: Tab goes from control to control.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_content->setObjectName(QStringLiteral("formAreaContent"));
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    // The gap the panel kept from the form while it was docked beside it.
    row->setSpacing(m_window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addWidget(form, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);
    // Kept at its own size: the area shows it whole or scrolls it, never stretches it.
    setWidget(m_content);
    setWidgetResizable(false);

    m_window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FormArea::onFocusChanged);
}

FormArea::~FormArea()
{
    // The window and the application outlive the area by a moment: focus leaving the widgets
    // being destroyed below must not reach a half-destroyed area.
    m_window->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

QSize FormArea::sizeHint() const
{
    const QSize content = m_content->sizeHint();
    if (!m_room.isValid()) {
        return content;
    }
    const int across = verticalScrollBar()->sizeHint().width();
    const int down = horizontalScrollBar()->sizeHint().height();
    // The sideways bar takes height from the view; where the upright one is needed the area
    // is as high as the room anyway.
    const bool sideways = content.width() > m_room.width();
    const bool upright = content.height() + (sideways ? down : 0) > m_room.height();
    return QSize(std::min(content.width() + (upright ? across : 0), m_room.width()),
                 std::min(content.height() + (sideways ? down : 0), m_room.height()));
}

QSize FormArea::minimumSizeHint() const
{
    return sizeHint();
}

QSize FormArea::roomOnScreen() const
{
    const QScreen* screen = m_window->screen();
    if (screen == nullptr) {
        return {};
    }
    // The frame the desktop draws is known once the window is shown; until then none.
    const QRect inner = m_window->geometry();
    const QRect outer = m_window->frameGeometry();
    const QSize frame = outer.size() - inner.size();
    int bars = 0;
    if (const QWidget* menu = m_window->menuWidget(); menu != nullptr && !menu->isHidden()) {
        bars += menu->sizeHint().height();
    }
    if (const QStatusBar* status = statusBar(); status != nullptr && !status->isHidden()) {
        bars += status->sizeHint().height();
    }
    // Some room always, on a screen too small for even the bars.
    return (screen->availableGeometry().size() - frame - QSize(0, bars)).expandedTo(QSize(1, 1));
}

QStatusBar* FormArea::statusBar() const
{
    return m_window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

void FormArea::fitToScreen()
{
    if (m_window->isVisible()) {
        if (LayoutUnits::zoom() != m_fittedZoom) {
            // After a zoom every widget takes its new size now, not at the next pass of the
            // event loop: the window's size is theirs, and the player sees no frame between.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        } else {
            // A new status text may change the status bar's height.
            for (QWidget* bar : {m_window->menuWidget(), static_cast<QWidget*>(statusBar())}) {
                if (bar != nullptr) {
                    QCoreApplication::sendPostedEvents(bar, QEvent::LayoutRequest);
                }
            }
        }
    }
    m_fittedZoom = LayoutUnits::zoom();
    const QSize room = roomOnScreen();
    offerPanelRoom(room);
    if (room == m_room && m_content->size() == m_fittedContent) {
        return;
    }
    m_room = room;
    m_fittedContent = m_content->size();
    updateGeometry();
    if (m_window->layout() != nullptr) {
        m_window->layout()->activate();
    }
    // The scroll bars show or hide at once rather than at the next pass of the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    keepFrameOnScreen();
}

void FormArea::offerPanelRoom(const QSize& room)
{
    m_content->layout()->activate();
    if (!room.isValid() || m_panel->isHidden()) {
        return;
    }
    const QSize content = m_content->sizeHint();
    // Never so wide that it must scroll sideways; an upright bar, needed anyway, takes its share.
    const int upright =
        content.height() > room.height() ? verticalScrollBar()->sizeHint().width() : 0;
    const int spare = room.width() - upright - (content.width() - m_panel->widening());
    m_panel->offerWidth(spare);
    m_content->layout()->activate();
}

void FormArea::keepFrameOnScreen()
{
    const QScreen* screen = m_window->screen();
    if (screen == nullptr || !m_window->isVisible()) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(available.left(), std::min(to.x(), available.right() + 1 - frame.width())));
    to.setY(std::max(available.top(), std::min(to.y(), available.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) {
        m_window->move(to);
    }
}

bool FormArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            if (QWindow* handle = m_window->windowHandle()) {
                connect(handle, &QWindow::screenChanged, this, &FormArea::onScreenChanged,
                        Qt::UniqueConnection);
                onScreenChanged(handle->screen());
            }
        } else if (event->type() == QEvent::Move) {
            // A desktop reports its frame once the window is up; the room shrinks by it.
            const QSize room = roomOnScreen();
            if (room != m_room) {
                offerPanelRoom(room);
                m_room = room;
                m_fittedContent = m_content->size();
                updateGeometry();
            }
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void FormArea::onScreenChanged(QScreen* screen)
{
    if (screen != nullptr) {
        connect(screen, &QScreen::availableGeometryChanged, this, &FormArea::fitToScreen,
                Qt::UniqueConnection);
    }
    m_room = QSize();
    m_fittedContent = QSize();
    fitToScreen();
}

void FormArea::onFocusChanged(QWidget* old, QWidget* now)
{
    // Tab and Shift+Tab scroll by themselves; this is for the focus a shortcut, a closing box or
    // the program moves. Focus that comes back with the window leaves the view where it was.
    if (old != nullptr && now != nullptr && m_content->isAncestorOf(now)) {
        ensureWidgetVisible(now);
    }
}
