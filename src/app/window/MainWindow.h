// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Trivane window, and how a week flows through it.
//
// The whole week is one value of the core, `trivane::Week`. Every handler, the window's or a
// room's below it, changes the week and ends in `render()`, which shows the week on the form
// (signs, result row, coupons, grading, the match names of the draw), the draw's panel, the status
// bar and the enabled menus; nothing the window shows is kept anywhere but in the week, except the
// last file message and whether the player wants the panel.
//
//   sign sliders ──> EditHistory: each change one step of "Redigera → Ångra / Gör om" (a
//        slider's run of moves on one match one step) ──> Week::setSignCodes (drops the
//        system) ──> render; a report opened is a step too, and other rooms push theirs onto
//        the same history (editHistory())
//   "Klar" ──> Week::accept: validate the 13 codes, expand the U 9-0-80 template into 24
//        coupons, and have ReportFile write the dated report (bytes from the core); the week
//        takes the system only with its report's moment, and is put back as it was when the
//        player keeps a report of another system ──> render: CouponBoard shows the coupons and
//        the guarantee list
//   result sliders ──> Week::setResultSign (grades again once graded) ──> render
//   "Rätta" ──> Week::grade: each coupon's correct count and the winning rows per prize class
//   export button ──> SubmissionExport: the operator's M and E upload files
//   Both write in the week's folder ("Arkiv → Mapp för veckans filer…", WeekFiles), which
//        asks before a file of another system goes and offers another folder for a file that
//        cannot be saved
//   "Öppna rapport…", the command line or a drop ──> ReportFile::read: SmallFileReader, then
//        the core reads the report back into its signs and moment ──> Week::restore
//   The operator's flows run in WeekOperator, which changes the week and says so
//        (weekChanged ──> render; drawTaken shows the panel again; resultTaken gives the status
//        bar to what the week won):
//   "Hämta resultat…", "Öppna resultatfil…" ──> WeekOperator ──> ResultFetch: the week's draw,
//        or the draw of the week looked up, the result fetched by OperatorClient, read by
//        OperatorJson and checked by the core ──> Week::setDrawResult: the result row set and
//        graded ──> render, and the payout in a box
//   "Hämta matcher…", "Öppna omgångsfil…" ──> WeekOperator ──> DrawFetch: the draw read by
//        DrawJson and checked by the core ──> Week::setDraw ──> render: DrawPanel shows the
//        matches (MatchTable: the public's play, the odds and the scores) and, after every
//        slider move, the system's chance from the odds
//   the draw's arrival, "Omsättning vid spelstopp" ──> WeekOperator ──> Week::setClosingTurnover
//        (TurnoverLookUp fills it in: the draw's own, the previous draw's or the last one typed)
//        ──> render: ForecastView works out the expected payout off the window's thread and
//        shows it, with the result row's prognosis while graded
//   "Omgång → Egna procent…" or a double-click on the odds, "Jackpott till 13 rätt" ──>
//        DrawFigures: the editor (OwnPercentDialog), both kept in the settings by draw number
//        and brought back when the draw is taken again ──> Week::setOwnPercent / setJackpot
//        ──> render: the odds cells, the chance, the underplayed marks and the expected payout
//        (from Week::forecastInputs) follow them
//   "Omgång → Föreslå tecken…" ──> SearchFlow: SuggestDialog searches off the window's thread
//        (SearchRunner, the core's searchBestSystem on every core) for the system worth the
//        most at the chosen stake, keeping the matches the player keeps; "Använd förslaget"
//        ──> EditHistory: the suggestion as one step ──> render
//   "Följ omgången", on by itself for a draw under way ──> WeekOperator ──> DrawFollow asks for
//        the draw once a minute, each answer checked as a fetched draw ──> Week::setDraw: the
//        result row set from the scores and graded ──> render, the scores in the panel; once
//        the draw is settled its result ──> as "Hämta resultat…". Following belongs to the
//        draw held: render has WeekOperator end it for another draw, or none
//
// Beside the week the window keeps the zoom, shown by render as well ("Visa" ──> ZoomControl:
// every placed widget laid out anew from its layout units). Each report opened or written goes
// first in "Öppna senaste" (RecentReportsMenu). Settings keeps both between runs.
//
// The form (`Form`) keeps its fixed layout at each zoom; the draw's panel stands to its left
// while the week has a draw, both in a `FormArea` that scrolls them where the screen is too
// small for them whole; the menu bar sits above them and the status bar, which says where the
// last file went or what the week won, below. The core decides what; the window decides
// when, shows it and writes the files.

#include "app/platform/Clock.h"
#include "app/platform/Settings.h"
#include "app/zoom/ZoomLevel.h"
#include "core/week/Week.h"

#include <QMainWindow>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class DrawFigures;
class DrawPanel;
class EditHistory;
class ElidedLabel;
class SearchFlow;
class Form;
class FormArea;
class DrawFollow;
class SeasonRecorder;
class WeekOperator;
class WindowMenus;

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
    // Reads a week's draw saved from the operator, as "Öppna omgångsfil…" does; a file that is
    // not one gets a box and changes nothing. False when refused.
    bool openDrawFile(const QString& path);
    // How long the operator may take to answer; 20 s unless a test makes it shorter.
    void setNetworkTimeout(std::chrono::milliseconds timeout);
    // Follows the week's draw ("Följ omgången"); tests set its clock.
    DrawFollow* drawFollow() const;
    // Keeps the season's weeks ("Mina veckor") as they are played.
    SeasonRecorder& season() const { return *m_season; }
    // "Redigera → Ångra / Gör om": the rooms with steps of their own push them here.
    EditHistory* editHistory() const { return m_history.get(); }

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
    void onShowDrawChosen(bool shown);
    void onZoomChosen(const ZoomLevel& zoom);

private:
    void buildMenus();
    void buildStatusBar();
    // Shows the week, the status bar and the menus that follow it.
    void render();

    std::unique_ptr<Clock> m_clock;
    ZoomLevel m_zoom = Settings().zoom();
    Form* m_form = nullptr;
    FormArea* m_area = nullptr;
    DrawPanel* m_drawPanel = nullptr;
    ElidedLabel* m_status = nullptr;
    WindowMenus* m_menus = nullptr;

    trivane::Week m_week;
    // Where the last file went or which report was opened; nullopt while the status bar shows
    // what the week's draw won.
    std::optional<QString> m_fileMessage = QString();
    // Whether the player wants the draw's panel ("Visa → Matcherna"); it shows while the week
    // has a draw.
    bool m_drawShown = true;
    // The week's fetching, following and turnover: a child of the window, but declared after
    // the week so that it goes before it.
    std::unique_ptr<WeekOperator> m_operator;
    // The signs' steps and every other the player can take back; the own percentages and the
    // jackpot of the week's draw. Declared after the week as the operator is.
    std::unique_ptr<EditHistory> m_history;
    std::unique_ptr<DrawFigures> m_figures;
    // "Föreslå tecken": the search and the suggestion it sets as the signs.
    std::unique_ptr<SearchFlow> m_search;
    // The season kept as the week is played; declared after the week too.
    std::unique_ptr<SeasonRecorder> m_season;
};
