// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonWindow.h"

#include "app/operator/OperatorClient.h"
#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"
#include "app/seasonwindow/DeleteWeekCommand.h"
#include "app/seasonwindow/MissingResults.h"
#include "app/seasonwindow/SeasonChartPanel.h"
#include "app/seasonwindow/SeasonFiles.h"
#include "app/seasonwindow/SeasonMessages.h"
#include "app/seasonwindow/SeasonTableView.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/MessageBox.h"
#include "core/season/SeasonSums.h"
#include "core/season/SeasonTable.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

using namespace trivane;

namespace {

// Shows the stored weeks and lets the player filter, fetch, export, import, open and delete them.
// reload is the one path from the store to the screen: it loads the weeks, rebuilds the year
// filter, then fills totals, chart and table from the same filtered weeks. It ends in render,
// which reads nothing from the store and only sets buttons and progress from the running fetch and
// the current row. What changes the weeks or the year leads back to reload; a new current row or
// the start of a fetch needs render alone.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

SeasonWindow* SeasonWindow::showFor(QWidget* window, const Services& services)
{
    SeasonWindow* season = nullptr;
    // One that was closed is on its way out.
    for (SeasonWindow* open :
         window->findChildren<SeasonWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            season = open;
        }
    }
    if (season == nullptr) {
        season = new SeasonWindow(services, window);
    } else {
        // show() sends no show event to a window already visible, so the store is read here; a new
        // window reads it in showEvent.
        season->reload();
    }
    season->show();
    season->raise();
    season->activateWindow();
    return season;
}

// The recorder must not be null: its store is taken here, and reload, import and delete use it
// later. A client made here for want of one has the window as its parent and goes with it.
SeasonWindow::SeasonWindow(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
    , m_yearFilter(new QComboBox(this))
    , m_table(new SeasonTableView(this))
    , m_totals(new QLabel(this))
    , m_status(new QLabel(this))
    , m_chart(new SeasonChartPanel(this))
    , m_missing(new MissingResults(services.client != nullptr ? *services.client
                                                              : *new OperatorClient(this),
                                   services.recorder->store(), this))
{
    setObjectName(QStringLiteral("season"));
    setWindowTitle(QStringLiteral("Trivane – Mina veckor"));
    // Closing deletes the window, so the year chosen is not carried over to the next one opened.
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's font at its zoom, and again at each zoom it is given.
    LayoutUnits::setFont(this, 8);

    m_yearFilter->setObjectName(QStringLiteral("yearFilter"));
    m_yearFilter->setAccessibleName(QStringLiteral("År"));
    m_totals->setObjectName(QStringLiteral("seasonTotals"));
    m_totals->setAccessibleDescription(QStringLiteral("Säsongen"));
    m_totals->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("seasonStatus"));
    m_status->setAccessibleDescription(QStringLiteral("Status"));

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_table);
    split->addWidget(m_chart);
    split->setChildrenCollapsible(false);
    // The chart as tall as the table: its marks need room for their labels.
    m_chart->setMinimumHeight(QFontMetrics(font()).height() * 24);
    auto* layout = new QVBoxLayout(this);
    // buildButtons sets m_fetch, m_open, m_delete, m_progress and m_cancel, so it must run before
    // m_cancel is connected below and before the first render, which uses them all.
    layout->addWidget(buildButtons());
    layout->addWidget(split, 1);
    layout->addWidget(m_totals);
    layout->addWidget(m_status);

    // activated comes only from the player's own choice. reload clears and refills the list, and
    // with currentIndexChanged that would call onYearChosen, and so reload, again.
    connect(m_yearFilter, &QComboBox::activated, this, &SeasonWindow::onYearChosen);
    // The selection model exists because the table's constructor has set its model; a later
    // setModel on the table would replace it and leave this connection behind.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SeasonWindow::render);
    connect(services.recorder, &SeasonRecorder::seasonChanged, this, [this] {
        // A hidden window can skip the reading, since showEvent reloads when it appears.
        if (isVisible()) {
            reload();
        }
    });
    connect(m_missing, &MissingResults::progressed, this, [this](int done, int total) {
        // The range goes first, as QProgressBar ignores a value outside it: 120 of 150 would be
        // lost against the default 0 to 100.
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_missing, &MissingResults::settled, this, &SeasonWindow::reload);
    connect(m_missing, &MissingResults::finished, this, [this](const QString& summary) {
        render();
        MessageBox::show(this, summary);
    });
    // Ctrl+W closes it, as it does the handbook.
    auto* closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closing);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_missing->cancel();
        render();
    });

    const QFontMetrics metrics(font());
    QSize size(metrics.averageCharWidth() * 110, metrics.height() * 56);
    if (const QScreen* shown = parent != nullptr ? parent->screen() : screen()) {
        size = size.boundedTo(shown->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

// Builds the row in the order of the list below. The year filter, made as the window's own child,
// moves under the bar when it is added. The export and import buttons are not kept as members,
// since render never changes them.
QWidget* SeasonWindow::buildButtons()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* yearLabel = new QLabel(QStringLiteral("&År:"), bar);
    // The buddy is what makes the label's mnemonic work: Alt+Å moves the focus to the year filter.
    yearLabel->setBuddy(m_yearFilter);
    m_fetch = newButton(bar, QStringLiteral("fetchMissingButton"),
                        QStringLiteral("Hämta saknade resultat"));
    auto* exportButton =
        newButton(bar, QStringLiteral("exportButton"), QStringLiteral("Exportera…"));
    auto* importButton =
        newButton(bar, QStringLiteral("importButton"), QStringLiteral("Läs in rapporter…"));
    m_open = newButton(bar, QStringLiteral("openReportButton"), QStringLiteral("Öppna rapport"));
    m_delete = newButton(bar, QStringLiteral("deleteButton"), QStringLiteral("Ta bort"));
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("fetchProgress"));
    m_progress->setAccessibleName(QStringLiteral("Hämtar resultat"));
    m_cancel = newButton(bar, QStringLiteral("cancelFetchButton"), QStringLiteral("Avbryt"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{yearLabel, m_yearFilter, m_fetch, m_progress, m_cancel,
                                         exportButton, importButton, m_open, m_delete}) {
        row->addWidget(widget);
    }
    row->addStretch(1);
    connect(m_fetch, &QPushButton::clicked, this, &SeasonWindow::onFetchMissingClicked);
    connect(exportButton, &QPushButton::clicked, this, &SeasonWindow::onExportClicked);
    connect(importButton, &QPushButton::clicked, this, &SeasonWindow::onImportClicked);
    connect(m_open, &QPushButton::clicked, this, &SeasonWindow::onOpenReportClicked);
    connect(m_delete, &QPushButton::clicked, this, &SeasonWindow::onDeleteClicked);
    return bar;
}

// The constructor reads no weeks, so this gives a new window its first content.
void SeasonWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reload();
}

// A load that fails puts its reason in the status line, and the rest is still rebuilt from the
// weeks the result carries. One that succeeds empties the line, an export's message included.
void SeasonWindow::reload()
{
    SeasonStore::Loaded loaded = m_services.recorder->store().load();
    m_weeks = std::move(loaded.weeks);
    m_status->setText(
        loaded.done ? QString() : QStringLiteral("Mina veckor kunde inte läsas: ") + loaded.reason);
    m_yearFilter->clear();
    m_yearFilter->addItem(QStringLiteral("Alla år"));
    const std::vector<int> years = seasonYears(m_weeks);
    for (const int year : years) {
        // The year is kept as the item's data. "Alla år" has none, and onYearChosen turns that
        // invalid QVariant into nullopt.
        m_yearFilter->addItem(QString::number(year), year);
    }
    // A year no week is left in is "Alla år" again.
    if (m_year && std::find(years.begin(), years.end(), *m_year) == years.end()) {
        m_year.reset();
    }
    // The list is new, so the year is found by its data: with 2025 and 2024 added in that order,
    // 2024 is at index 2, after "Alla år" at 0. The check above ensures that findData finds it.
    m_yearFilter->setCurrentIndex(m_year ? m_yearFilter->findData(*m_year) : 0);
    const std::vector<SeasonWeek> shown = weeksOfYear(m_weeks, m_year);
    m_totals->setText(QString::fromStdString(seasonTotalsText(seasonTotals(shown))));
    m_chart->render(seasonSeries(shown));
    m_table->showWeeks(shown);
    // Last, so that the open and delete buttons follow the current row as it is once the table has
    // its new weeks.
    render();
}

void SeasonWindow::render()
{
    const bool fetching = m_missing->isRunning();
    m_progress->setVisible(fetching);
    m_cancel->setVisible(fetching);
    m_fetch->setEnabled(!fetching);
    const bool chosen = m_table->currentIndex().isValid();
    m_open->setEnabled(chosen);
    m_delete->setEnabled(chosen);
}

// An index holds only until reload rebuilds the list, so the year itself is kept in m_year.
void SeasonWindow::onYearChosen(int index)
{
    const QVariant year = m_yearFilter->itemData(index);
    m_year = year.isValid() ? std::optional<int>(year.toInt()) : std::nullopt;
    reload();
}

void SeasonWindow::onFetchMissingClicked()
{
    // Asks from every week loaded, whatever year is shown.
    const QList<int> draws = MissingResults::drawsToAsk(m_weeks, m_services.now());
    if (draws.isEmpty()) {
        MessageBox::show(this, SeasonMessages::nothingToFetch());
        return;
    }
    m_missing->start(draws);
    // Shows progress and cancel, and disables the fetch button while the fetch runs.
    render();
}

void SeasonWindow::onExportClicked()
{
    // Exports the year shown, or all weeks without one. With no status returned, the line keeps
    // its text.
    if (const auto status = SeasonFiles::exportWeeks(this, weeksOfYear(m_weeks, m_year))) {
        m_status->setText(*status);
    }
}

void SeasonWindow::onImportClicked()
{
    SeasonFiles::importReports(this, m_services.recorder->store(), [this] { reload(); });
}

void SeasonWindow::onOpenReportClicked()
{
    const auto week = m_table->chosenWeek();
    if (!week) {
        return;
    }
    const QString path = QString::fromStdString(week->reportPath);
    // An empty path and a folder fail this test as a missing file does, and openReport is not
    // called.
    if (!QFileInfo(path).isFile()) {
        MessageBox::show(this, SeasonMessages::reportGone(path));
        return;
    }
    m_services.openReport(path);
    // The report is shown in the main window: it comes forward.
    if (parentWidget() != nullptr) {
        parentWidget()->activateWindow();
    }
}

void SeasonWindow::onDeleteClicked()
{
    // A copy of the week, needed after the table's own may have been replaced: its key goes to the
    // store and the whole week to the undo step.
    const auto week = m_table->chosenWeek();
    if (!week) {
        return;
    }
    if (!MessageBox::ask(
            this, SeasonMessages::deleteQuestion(QString::fromStdString(isoDate(week->moment))),
            QStringLiteral("Ta bort"))) {
        return;
    }
    const SeasonStore::Written removed = m_services.recorder->store().remove(week->key);
    if (!removed.done) {
        MessageBox::show(this, removed.reason);
        return;
    }
    if (m_services.undo != nullptr) {
        // Pushed only after the store has removed the week, so a failed removal leaves no step to
        // undo. push runs the command's redo at once, when the week is already gone from the
        // store.
        m_services.undo->push(new DeleteWeekCommand(m_services.recorder, *week));
    }
    reload();
}
