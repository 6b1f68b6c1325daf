#pragma once

// The Trivane window, and how a week's system flows through it:
//
//   sign sliders ──> SignEntryColumn: one sign code per match, kept in the code labels
//        │             (every change clears the results view)
//   "Klar" ──> core: validate the 13 codes, expand the U 9-0-80 template into 24 coupons
//        │        ──> ReportFile: the dated report with the guarantee table
//        └──────> CouponBoard: 24 coupon lists and the guarantee list
//   result sliders ──> ResultRowColumn: the result row, kept in its labels
//   "Rätta" ──> core: each coupon's correct count ──> CouponBoard: counts and colours
//        └──> core: the winning rows of every prize class ──> the rows-and-cost label
//   export button ──> SubmissionExport: the operator's M and E upload files
//
// The core decides what; the window decides when, shows it and writes the files.

#include "system/CouponGenerator.h"
#include "window/Clock.h"

#include <QWidget>

#include <memory>

class CouponBoard;
class QLabel;
class QPushButton;
class ResultRowColumn;
class SignEntryColumn;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The window reads dates and times from `clock`; the system clock when none is given.
    explicit MainWindow(std::unique_ptr<Clock> clock = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

private slots:
    void onSignSliderChanged(int match);
    void onKlarClicked();
    void onRattaClicked();
    void onExportClicked();
    void onQuitClicked();

private:
    void buildPermanentControls();
    void buildButtons();
    void setTabOrder();
    void startUp();
    void clearResultsView();
    void showResultsView();

    std::unique_ptr<Clock> m_clock;
    SignEntryColumn* m_signEntry = nullptr;
    ResultRowColumn* m_resultRow = nullptr;
    CouponBoard* m_board = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_klarButton = nullptr;
    QPushButton* m_rattaButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QLabel* m_rowInfo = nullptr;

    // The coupons of the last accepted "Klar"; what "Rätta" grades and the export writes.
    trivane::GeneratedSystem m_system;
};
