// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Mina veckor": the season kept in the store, read afresh each time the window is shown (a
// second program may have kept weeks meanwhile) and whenever the recorder says it changed.
//
//   the store ──> load: every week, oldest first ──> the year filter (weeksOfYear) ──> the
//        table (seasonRowTexts), the totals (seasonTotalsText) and the chart (seasonSeries,
//        drawn by the chart library ChartLibrary loads when the first window opens)
//   "Hämta saknade resultat" ──> MissingResults: a draw at a time ──> the store settles ──> load
//   "Exportera…" ──> SeasonExport: the weeks shown as CSV
//   "Läs in rapporter…" ──> the store imports a folder's reports ──> load, and its summary
//   "Ta bort" ──> the store removes the week; DeleteWeekCommand on the main window's undo stack

#include "core/season/SeasonWeek.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class MissingResults;
class OperatorClient;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QUndoStack;
class SeasonChartPanel;
class SeasonRecorder;
class SeasonTableView;

class SeasonWindow : public QWidget {
    Q_OBJECT

public:
    // What the window works with, all the main window's.
    struct Services {
        SeasonRecorder* recorder = nullptr;
        OperatorClient* client = nullptr;               // none: one of the window's own
        QUndoStack* undo = nullptr;                     // none: a week removed stays removed
        std::function<QDateTime()> now;                 // the window's clock
        std::function<void(const QString&)> openReport; // shows a report in the main window
    };

    // Shows the season window of `window`, raising the one already open rather than opening
    // another.
    static SeasonWindow* showFor(QWidget* window, const Services& services);

    SeasonWindow(const Services& services, QWidget* parent);

    // Reads the store again and shows it.
    void reload();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onYearChosen(int index);
    void onFetchMissingClicked();
    void onExportClicked();
    void onImportClicked();
    void onOpenReportClicked();
    void onDeleteClicked();

private:
    QWidget* buildButtons();
    void render();

    Services m_services;
    std::vector<trivane::SeasonWeek> m_weeks; // every week kept, oldest first
    std::optional<int> m_year;                // nullopt: "Alla år"
    QComboBox* m_yearFilter = nullptr;
    SeasonTableView* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_status = nullptr;
    SeasonChartPanel* m_chart = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_delete = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    MissingResults* m_missing = nullptr;
};
