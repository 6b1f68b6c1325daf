// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/HandbookWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {
constexpr int kZoomStepCount = static_cast<int>(std::size(HandbookWindow::kZoomPercents));

QAction* addShortcutAction(QWidget* window, const QString& name,
                           const QList<QKeySequence>& shortcuts)
{
    auto* action = new QAction(window);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    window->addAction(action);
    return action;
}
} // namespace

HandbookWindow* HandbookWindow::showFor(QWidget* window)
{
    HandbookWindow* handbook = nullptr;
    // One that was closed is on its way out.
    for (HandbookWindow* open :
         window->findChildren<HandbookWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            handbook = open;
        }
    }
    if (handbook == nullptr) {
        handbook = new HandbookWindow(window->font(), window);
    }
    handbook->show();
    handbook->raise();
    handbook->activateWindow();
    return handbook;
}

HandbookWindow::HandbookWindow(const QFont& programFont, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_programFont(programFont)
{
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(QStringLiteral("Trivane – Handbok"));
    // Closed means gone: the next F1 reads the handbook afresh at its normal size.
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser->setObjectName(QStringLiteral("handbookText"));
    m_browser->setAccessibleName(QStringLiteral("Handbok"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/handbok.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    applyZoom();

    // The keys the handbook names, whatever the desktop's own zoom keys are; Ctrl+= too, for a
    // keyboard where "+" needs Shift.
    connect(addShortcutAction(
                this, QStringLiteral("handbookZoomIn"),
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}),
            &QAction::triggered, this, &HandbookWindow::zoomIn);
    connect(addShortcutAction(this, QStringLiteral("handbookZoomOut"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Minus)}),
            &QAction::triggered, this, &HandbookWindow::zoomOut);
    connect(addShortcutAction(this, QStringLiteral("handbookNormalSize"),
                              {QKeySequence(Qt::CTRL | Qt::Key_0)}),
            &QAction::triggered, this, &HandbookWindow::zoomToNormal);
    connect(addShortcutAction(this, QStringLiteral("handbookClose"),
                              {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &QAction::triggered, this, &QWidget::close);

    // About 70 characters a line at the normal size, and never larger than the screen.
    const QFontMetrics metrics(m_programFont);
    QSize size(metrics.averageCharWidth() * 90, metrics.height() * 50);
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

int HandbookWindow::zoomPercent() const
{
    return kZoomPercents[m_zoomStep];
}

void HandbookWindow::zoomIn()
{
    if (m_zoomStep + 1 < kZoomStepCount) {
        ++m_zoomStep;
        applyZoom();
    }
}

void HandbookWindow::zoomOut()
{
    if (m_zoomStep > 0) {
        --m_zoomStep;
        applyZoom();
    }
}

void HandbookWindow::zoomToNormal()
{
    m_zoomStep = 0;
    applyZoom();
}

void HandbookWindow::applyZoom()
{
    QFont font = m_programFont;
    font.setPointSizeF(m_programFont.pointSizeF() * zoomPercent() / 100.0);
    // The document takes the widget's font as its own, headings and tables scaled from it.
    m_browser->setFont(font);
}
