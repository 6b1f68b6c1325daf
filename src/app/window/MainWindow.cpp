// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "app/draw/DrawPanel.h"
#include "app/draw/KronorField.h"
#include "app/export/SubmissionExport.h"
#include "app/files/FileSaver.h"
#include "app/forecast/DrawFigures.h"
#include "app/grading/ResultRowColumn.h"
#include "app/help/HandbookWindow.h"
#include "app/messages/Reasons.h"
#include "app/operator/DrawFollow.h"
#include "app/operator/WeekOperator.h"
#include "app/platform/Desktop.h"
#include "app/search/SearchFlow.h"
#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"
#include "app/seasonwindow/SeasonWindow.h"
#include "app/signentry/SignEntryColumn.h"
#include "app/system/ReportFile.h"
#include "app/undo/EditHistory.h"
#include "app/weekfiles/WeekFiles.h"
#include "app/widgets/ElidedLabel.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/MessageBox.h"
#include "app/window/Form.h"
#include "app/window/FormArea.h"
#include "app/window/RecentReportsMenu.h"
#include "app/window/WindowMenus.h"
#include "app/window/ZoomControl.h"
#include "core/forecast/ForecastTexts.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

using namespace trivane;

// Holds the window's one week and joins the controls, menus and flows to it. Clicks, menu choices
// and drops either change m_week here or go to the operator, the edit history, the figures or the
// search, which work on the same object and answer by signal; both ways end in render, which shows
// everything anew from the week. Two more values are shared between handlers: the file message for
// the status bar and the wish to see the draw's panel. The constructor must have built the form,
// the panel, the menus and the status bar before its first render, since render reaches into them
// all.
MainWindow::MainWindow(std::unique_ptr<Clock> clock, QWidget* parent)
    : QMainWindow(parent)
    , m_clock(clock ? std::move(clock) : std::make_unique<SystemClock>())
    , m_operator(std::make_unique<WeekOperator>(m_week, *m_clock, this))
    , m_history(std::make_unique<EditHistory>(m_week, this))
    , m_figures(std::make_unique<DrawFigures>(m_week, this))
    , m_search(std::make_unique<SearchFlow>(m_week, *m_history, this))
    , m_season(std::make_unique<SeasonRecorder>(m_week, SeasonStore::defaultPath()))
{
    setObjectName(QStringLiteral("Trivane"));
    // The caption is the program's own fixed text, version and all; it does not follow the
    // build's version number.
    setWindowTitle(QStringLiteral("Trivane ver 1.5 Made by Tolvark februari 2016"));
    setWindowIcon(Desktop::programIcon());
    // One font for the frame, the form and the boxes and dialogs the window opens.
    setFont(LayoutUnits::msSansSerif(8));
    setAcceptDrops(true);

    // The zoom goes in before the form and the panel are built, so that their first layout already
    // uses the saved level.
    LayoutUnits::setZoom(m_zoom.percent());
    m_form = new Form(this);
    m_drawPanel = new DrawPanel(this);
    m_area = new FormArea(m_drawPanel, m_form, this);
    setCentralWidget(m_area);
    // The table comes after the form's last control.
    QWidget::setTabOrder(m_form->exportButton(), m_drawPanel->table());
    buildMenus();
    buildStatusBar();
    // The form never changes size, so neither does the window around it, but for the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_form->signEntry(), &SignEntryColumn::signCodeChosen, this,
            &MainWindow::onSignCodeChosen);
    connect(m_form->resultRow(), &ResultRowColumn::resultSignChosen, this,
            &MainWindow::onResultSignChosen);
    connect(m_form->klarButton(), &QPushButton::clicked, this, &MainWindow::onKlarClicked);
    connect(m_form->quitButton(), &QPushButton::clicked, this, &MainWindow::onQuitClicked);
    connect(m_form->rattaButton(), &QPushButton::clicked, this, &MainWindow::onRattaClicked);
    connect(m_form->exportButton(), &QPushButton::clicked, this, &MainWindow::onExportClicked);
    connect(m_drawPanel->turnoverField(), &KronorField::kronorTyped, m_operator.get(),
            &WeekOperator::onTurnoverTyped);
    connect(m_drawPanel->jackpotField(), &KronorField::kronorTyped, m_figures.get(),
            &DrawFigures::onJackpotTyped);
    connect(m_drawPanel, &DrawPanel::ownPercentAsked, m_figures.get(),
            &DrawFigures::onOwnPercentChosen);
    connect(m_figures.get(), &DrawFigures::weekChanged, this, &MainWindow::render);
    connect(m_history.get(), &EditHistory::signsChanged, this, &MainWindow::render);
    connect(m_operator.get(), &WeekOperator::weekChanged, this, &MainWindow::render);
    // A newly taken draw brings the panel back even if the player had hidden the last one; then
    // the figures kept for that draw are restored.
    connect(m_operator.get(), &WeekOperator::drawTaken, this, [this] {
        m_drawShown = true;
        m_figures->restoreForDraw();
    });
    // Only this puts nullopt in the message, which lets render show the payout; an empty text
    // would keep the bar blank.
    connect(m_operator.get(), &WeekOperator::resultTaken, this, [this] { m_fileMessage.reset(); });
    // Connected after the reset above on purpose: Qt calls slots in the order they were connected,
    // so a notSaved text raised while the recorder takes the result is not wiped out again.
    connect(m_operator.get(), &WeekOperator::resultTaken, m_season.get(),
            &SeasonRecorder::onResultTaken);
    connect(m_season.get(), &SeasonRecorder::notSaved, this, [this](const QString& text) {
        m_fileMessage = text;
        render();
    });
    connect(m_season.get(), &SeasonRecorder::setAside, this,
            [this](const QString& text) { MessageBox::show(this, text); });
    // Started once notSaved and setAside are connected, so that neither goes unheard.
    m_season->openSoon();
    render();
}

// Defined here because the header only forward-declares the types its unique_ptrs hold. Those
// members go before the QObject base deletes its children, so each has left the window's child
// list by then and is not deleted twice.
MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    m_menus = new WindowMenus(menuBar(), this, *m_history);
    // The menus grow with the zoom, as the form does.
    LayoutUnits::setFont(menuBar(), 8);
    connect(m_menus->openReport(), &QAction::triggered, this, &MainWindow::onOpenReportChosen);
    connect(m_menus->recentReports(), &RecentReportsMenu::reportChosen, this,
            &MainWindow::openReport);
    connect(m_menus->weekFolder(), &QAction::triggered, this,
            [this] { WeekFiles::chooseFolder(this); });
    connect(m_menus->quit(), &QAction::triggered, this, &MainWindow::onQuitClicked);
    WeekOperator* op = m_operator.get();
    connect(m_menus->fetchDraw(), &QAction::triggered, op, &WeekOperator::onFetchDrawChosen);
    connect(m_menus->openDrawFile(), &QAction::triggered, op, &WeekOperator::onOpenDrawFileChosen);
    connect(m_menus->fetchResult(), &QAction::triggered, op, &WeekOperator::onFetchResultChosen);
    connect(m_menus->openResultFile(), &QAction::triggered, op,
            &WeekOperator::onOpenResultFileChosen);
    // The lambda leaves out the checked flag that triggered carries, so the slot runs with no
    // argument.
    connect(m_menus->ownPercent(), &QAction::triggered, m_figures.get(),
            [this] { m_figures->onOwnPercentChosen(); });
    connect(m_menus->suggest(), &QAction::triggered, m_search.get(), &SearchFlow::onSuggestChosen);
    // triggered, not toggled: Qt does not emit it when code calls setChecked, so only a choice of
    // the action comes through here.
    connect(m_menus->showDraw(), &QAction::triggered, this, &MainWindow::onShowDrawChosen);
    connect(m_menus->followDraw(), &QAction::triggered, op, &WeekOperator::onFollowDrawChosen);
    // The time is handed over as a function, so it is read when asked for and not fixed at the
    // moment the window opens.
    connect(m_menus->season(), &QAction::triggered, this, [this] {
        SeasonWindow::showFor(this, {m_season.get(), nullptr, m_history->stack(),
                                     [this] { return drawFollow()->now(); },
                                     [this](const QString& path) { openReport(path); }});
    });
    connect(m_menus->zoom(), &ZoomControl::zoomChosen, this, &MainWindow::onZoomChosen);
    connect(m_menus->handbook(), &QAction::triggered, this,
            [this] { HandbookWindow::showFor(this); });
    connect(m_menus->about(), &QAction::triggered, this, &MainWindow::onAboutChosen);
}

void MainWindow::buildStatusBar()
{
    // The layout fixes the window's size, so a grip would have nothing to drag.
    statusBar()->setSizeGripEnabled(false);
    LayoutUnits::setFont(statusBar(), 8);
    statusBar()->setAccessibleName(QStringLiteral("Status"));
    m_status = new ElidedLabel(statusBar());
    m_status->setObjectName(QStringLiteral("status"));
    // No name of its own, so a screen reader reads its text, and reads it as it changes.
    m_status->setAccessibleName(QString());
    m_status->setAccessibleDescription(QStringLiteral("Status"));
    statusBar()->addWidget(m_status, 1);
}

// The order matters at both ends. Following is ended for a draw no longer held before the follow
// line and the menu state are read, and the area is fitted last, because it measures the content
// that the zoom, the form and the panel have just changed.
void MainWindow::render()
{
    m_operator->followHeldDrawOnly();
    m_menus->zoom()->show(m_zoom);
    m_form->render(m_week, m_week.matchNames());
    m_drawPanel->render(m_week, m_drawShown);
    const auto won = m_week.payout();
    // A message that is set wins even when empty: after a failed save the bar stays blank though
    // the week has a payout. With nullopt the payout is shown, or nothing if there is none.
    m_status->setFullText(m_fileMessage ? *m_fileMessage
                          : won         ? QString::fromStdString(payoutStatusText(*won))
                                        : QString());
    m_menus->render(m_week.system().has_value(), m_week.draw().has_value(), m_drawShown);
    m_drawPanel->renderFollowing(m_week, m_operator->followLine());
    m_menus->renderFollow(m_operator->canFollow(), m_operator->isFollowing());
    m_search->render(m_menus->suggest());
    m_area->fitToScreen();
}

void MainWindow::setNetworkTimeout(std::chrono::milliseconds timeout)
{
    m_operator->setNetworkTimeout(timeout);
}

// Nothing is rendered here; the operator's weekChanged does that.
bool MainWindow::openResultFile(const QString& path)
{
    return m_operator->openResultFile(path);
}

bool MainWindow::openDrawFile(const QString& path)
{
    return m_operator->openDrawFile(path);
}

DrawFollow* MainWindow::drawFollow() const
{
    return m_operator->drawFollow();
}

void MainWindow::onSignCodeChosen(int match, const SignCode& code)
{
    // One step of the edit history, which renders the week once it holds the sign.
    m_history->changeSignCode(match, code);
}

// Set straight on the week and not through the history, so it makes no undo step, and this handler
// must render by itself.
void MainWindow::onResultSignChosen(int match, Sign sign)
{
    m_week.setResultSign(match, sign);
    render();
}

void MainWindow::onKlarClicked()
{
    // Copied before accept runs, since accept may change the week before the player has answered
    // about the old report.
    const Week before = m_week;
    std::optional<ReportFile::Outcome> report;
    const Validation validation = m_week.accept([this, &report](const GeneratedSystem& system) {
        // Runs in the middle of accept and stores the outcome outside the lambda, because the code
        // below needs more than the moment accept gets back. If the codes are refused, report may
        // still be empty, so it is read only past the Accepted check.
        report = ReportFile::write(this, *m_clock, system, [this] {
            m_fileMessage = QString();
            render();
        });
        // Only a saved file gives accept a moment; without one the week does not take the system.
        return report->file.saved ? std::optional<LocalDateTime>(report->moment) : std::nullopt;
    });
    if (validation != Validation::Accepted) {
        render();
        MessageBox::show(this, QString::fromStdString(validationMessage(validation)));
        return;
    }
    // The player kept the report of another system: the week stays as it was.
    if (report->withdrawn) {
        // Assigned into the same object, as the operator, the history and the others were built on
        // m_week.
        m_week = before;
        render();
        return;
    }
    const SaveResult& file = report->file;
    m_fileMessage = file.saved ? QStringLiteral("Sparat: ") + file.absolutePath : QString();
    if (file.saved) {
        m_menus->recentReports()->remember(file.absolutePath);
        // The worth is read from the panel before the render below goes over it.
        m_season->keepWeek(file.absolutePath, m_drawPanel->shownWorth(m_week));
    }
    render();
}

// The file message is left alone, so grading by hand does not bring the payout into a bar that
// shows a file.
void MainWindow::onRattaClicked()
{
    m_week.grade();
    render();
}

// Needs a system in the week, as its coupons are read straight from the optional. The M file
// decides the outcome: if it was not saved, the message is cleared and the E file is not
// mentioned.
void MainWindow::onExportClicked()
{
    const SubmissionExport::Outcome outcome =
        SubmissionExport::run(this, *m_clock, m_week.system()->coupons);
    if (outcome.withdrawn) {
        return;
    }
    if (!outcome.mFile.saved) {
        m_fileMessage = QString();
        render();
        return;
    }
    // Only the M file is given with its full path. With /v/m.txt saved, e.txt saved beside it and
    // an old f.txt removed, the line reads "Sparat: /v/m.txt, e.txt; borttagen: f.txt".
    QString status = QStringLiteral("Sparat: ") + outcome.mFile.absolutePath;
    if (outcome.eFile && outcome.eFile->saved) {
        status += QStringLiteral(", ") + outcome.eFile->fileName;
    }
    if (outcome.staleEFile && outcome.staleEFile->removed) {
        status += QStringLiteral("; borttagen: ") + outcome.staleEFile->fileName;
    }
    m_fileMessage = status;
    render();
    // Comes after the render, so the saved files already stand in the status bar when the box
    // opens.
    if (outcome.staleEFile && !outcome.staleEFile->removed) {
        // QFileInfo's absolutePath gives the folder without the file name: /v/f.txt becomes /v.
        MessageBox::show(this, Reasons::notRemoved(
                                   outcome.staleEFile->fileName,
                                   Reasons::writeFailure(
                                       outcome.staleEFile->problem,
                                       QFileInfo(outcome.staleEFile->absolutePath).absolutePath(),
                                       outcome.staleEFile->systemText)));
    }
}

void MainWindow::onQuitClicked()
{
    close();
}

// Each ? in the filter stands for exactly one character: Trivane-123456.txt is listed,
// Trivane-12345.txt only under "Alla filer". Without a chosen path nothing happens.
void MainWindow::onOpenReportChosen()
{
    if (const auto path = FileDialog::chooseFileToOpen(
            this, QStringLiteral("openReportDialog"), QStringLiteral("Öppna rapport"),
            QStringLiteral("Rapporter (Trivane-??????.txt);;Alla filer (*)"))) {
        openReport(*path);
    }
}

void MainWindow::onAboutChosen()
{
    // The build's own version, unlike the caption. QStringLiteral needs TRIVANE_VERSION to be a
    // string literal.
    MessageBox::show(this, QStringLiteral("Trivane %1\n\n"
                                          "U 9-0-80-systemet för Stryktipset: 24 kuponger kring "
                                          "dina tecken, med garantitabell, rättning och filer "
                                          "till Svenska Spel.\n\n"
                                          "Licens: GPL-3.0-or-later")
                               .arg(QStringLiteral(TRIVANE_VERSION)));
}

bool MainWindow::openReport(const QString& path)
{
    const ReportFile::Reading reading = ReportFile::read(path);
    if (!reading.week) {
        // A file refused changes nothing, the status bar included.
        MessageBox::show(this, Reasons::notOpened(reading.absolutePath, reading.reason));
        return false;
    }
    // Taken before restore overwrites the signs; the history needs the old row to make the opening
    // a step that can be undone.
    const SignCodeRow before = m_week.signCodes();
    // The offset is asked for the report's own moment, not for now; the two can differ where
    // clocks change for summer.
    m_week.restore(reading.week->codes, reading.week->moment,
                   utcOffsetMinutes(reading.week->moment));
    m_history->signsReplaced(before, QStringLiteral("rapportens tecken"));
    m_fileMessage = QStringLiteral("Öppnad: ") + reading.absolutePath;
    m_menus->recentReports()->remember(reading.absolutePath);
    render();
    return true;
}

void MainWindow::openReportOnceShown(const QString& path)
{
    // A zero timer waits for the event loop. The path is captured by value, since the caller's
    // string may be gone by then, and with the window as context the call is dropped if the window
    // goes first.
    QTimer::singleShot(0, this, [this, path] { openReport(path); });
}

// Anything but a single local file is left unaccepted, and Qt then delivers no drop. The file's
// name and content are not looked at here; openReport judges them.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (Desktop::singleLocalFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (const auto path = Desktop::singleLocalFile(event->mimeData())) {
        event->acceptProposedAction();
        openReport(*path);
    }
}

// Only the wish is stored; the panel still needs a draw to show, and the next draw taken sets the
// wish to true again.
void MainWindow::onShowDrawChosen(bool shown)
{
    m_drawShown = shown;
    render();
}

void MainWindow::onZoomChosen(const ZoomLevel& zoom)
{
    // Stored only; render passes it to the zoom control before anything is drawn, and the area
    // then sees the changed zoom and refits the window.
    m_zoom = zoom;
    render();
}
