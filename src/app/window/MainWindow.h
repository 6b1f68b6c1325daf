// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Trivane window, and how a week's system flows through it:
//
// The whole week is one value of the core, `trivane::Week`; the columns only show it:
//
//   sign sliders ──> Week::setSignCode (drops the system) ──> SignEntryColumn shows the codes
//   "Klar" ──> Week::accept: validate the 13 codes, expand the U 9-0-80 template into 24 coupons
//        │        ──> ReportFile: the dated report with the guarantee table, bytes from the core
//        └──────> CouponBoard: 24 coupon lists and the guarantee list
//   result sliders ──> Week::setResultSign ──> ResultRowColumn shows the result row
//   "Rätta" ──> Week::grade: each coupon's correct count and the winning rows per prize class
//        └──> CouponBoard: counts and colours; the rows-and-cost label
//   export button ──> SubmissionExport: the operator's M and E upload files
//   "Öppna rapport…", the command line or a drop ──> SmallFileReader ──> core: the report read
//        back into its signs and moment ──> Week::restore, shown as after "Klar"
//   "Hämta resultat…" ──> OperatorClient: the operator's JSON ──> OperatorJson ──> core: the
//        draw checked ──> Week::setResultSign and grade, the payout in a box and the status bar
//
// The form keeps its fixed layout; the menu bar sits above it and the status bar, which says
// where the last file went, below.
//
// The core decides what; the window decides when, shows it and writes the files.

#include "app/window/Clock.h"
#include "core/week/Week.h"

#include <QMainWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CouponBoard;
class OperatorClient;
class QAction;
class QMenu;
class ElidedLabel;
struct SaveResult;
class QLabel;
class QPushButton;
class ResultRowColumn;
class SignEntryColumn;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window reads dates and times from `clock`; the system clock when none is given.
    explicit MainWindow(std::unique_ptr<Clock> clock = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a report the program wrote and shows its week; a file that is not one gets a box
    // and changes nothing. False when refused.
    bool openReport(const QString& path);
    // Opens a report named on the command line once the window is up, so that a refusal's box
    // stands over the window.
    void openReportOnceShown(const QString& path);
    // Reads a draw's result saved from the operator, as "Öppna resultatfil…" does; a file that
    // is not one gets a box and changes nothing. False when refused.
    bool openResultFile(const QString& path);
    // How long the operator may take to answer; 20 s unless a test makes it shorter.
    void setNetworkTimeout(std::chrono::milliseconds timeout);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void onSignCodeChosen(int match, const trivane::SignCode& code);
    void onResultSignChosen(int match, trivane::Sign sign);
    void onKlarClicked();
    void onRattaClicked();
    void onExportClicked();
    void onQuitClicked();
    void onOpenReportChosen();
    void onAboutChosen();
    void onFetchResultChosen();
    void onOpenResultFileChosen();

private:
    void buildMenus();
    void buildStatusBar();
    void buildPermanentControls();
    void buildButtons();
    void chainTabOrder();
    // Shows the whole week: signs, result row, and the system with its grading when there.
    void showWeek();
    void clearResultsView();
    void showSystem();
    void showGrading();
    void reportSaveFailure(const SaveResult& result);
    void setStatus(const QString& text);
    void updateDrawMenu();
    // A file the player picks in the desktop's file dialog (or Qt's own), from the working
    // directory; nullopt when cancelled.
    std::optional<QString> chooseFileToOpen(const QString& name, const QString& title,
                                            const QString& filters);
    // The week on screen changes: answers asked for before it are dropped, and what described
    // the old week goes.
    void weekChanged();
    void dropPayoutStatus();
    // Checks an answer for a draw (`askedDraw`; a file names its own) and, when it holds,
    // sets the result row, grades and shows the payout. False when refused.
    bool applyDrawAnswer(const QByteArray& json, std::optional<int> askedDraw);
    void lookUpWeekDraw(QObject* context, const std::function<void(int)>& found);

    std::unique_ptr<Clock> m_clock;
    QWidget* m_form = nullptr;
    ElidedLabel* m_status = nullptr;
    SignEntryColumn* m_signEntry = nullptr;
    ResultRowColumn* m_resultRow = nullptr;
    CouponBoard* m_board = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_klarButton = nullptr;
    QPushButton* m_rattaButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QLabel* m_rowInfo = nullptr;
    QMenu* m_drawMenu = nullptr;
    QAction* m_fetchResultAction = nullptr;
    QAction* m_openResultFileAction = nullptr;
    OperatorClient* m_operator = nullptr;

    trivane::Week m_week;
    quint64 m_weekVersion = 0;  // counts changes of the week on screen
    bool m_payoutShown = false; // the status bar shows a payout of the result row on screen
};
