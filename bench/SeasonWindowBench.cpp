// SPDX-License-Identifier: GPL-3.0-or-later
// "Mina veckor" with a long season: the window opened over 1 000 kept weeks, from the click to
// the first paint of its table, totals and chart. The first opening also loads the chart's
// library and Qt Charts; the later ones find them loaded. Runs on the offscreen platform with
// the store in a temporary folder.
#include "Fixtures.h"
#include "app/operator/OperatorClient.h"
#include "app/platform/Settings.h"
#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"
#include "app/seasonwindow/ChartLibrary.h"
#include "app/seasonwindow/SeasonWindow.h"
#include "core/week/Week.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace trivane;

constexpr int kWeeks = 1000;

// A Saturday a week from January 2008: nine in ten settled, each with its worth.
SeasonWeek keptWeek(int i)
{
    const QDate day = QDate(2008, 1, 5).addDays(7 * i);
    SeasonWeek week;
    week.moment = {day.year(), day.month(), day.day(), 10, 30, 0};
    week.reportPath = "/nowhere/Trivane-" + std::to_string(i) + ".txt";
    week.signCodes = test::startUpCodes();
    week.rows = 80;
    week.stakeOre = 8000;
    week.drawNumber = 3900 + i;
    week.closeOfPlay = day.toString(Qt::ISODate).toStdString() + "T15:59:00+01:00";
    week.expected = SeasonForecast{60.0 + i % 40, 20'000'000, std::nullopt, {}};
    if (i % 10 != 9) {
        SeasonSettlement settled;
        settled.winningRows = {0, 0, i % 3, 4};
        settled.payoutOre = (i % 3) * 4'900 + 4 * 1'600;
        settled.bestRight = 10 + (i % 3 > 0 ? 1 : 0);
        week.settlement = settled;
    }
    return week;
}

struct Season {
    QTemporaryDir dir;
    Week week;
    SeasonRecorder recorder{week, dir.filePath(QStringLiteral("Trivane-veckor.sqlite"))};
    OperatorClient client;
    QUndoStack undo;
    QWidget main;

    Season()
    {
        for (int i = 0; i < kWeeks; ++i) {
            recorder.store().insert(keptWeek(i));
        }
    }

    SeasonWindow::Services services()
    {
        return {&recorder, &client, &undo, [] { return QDateTime::currentDateTime(); },
                [](const QString&) {}};
    }
};

Season& season()
{
    static Season kept;
    return kept;
}

void openAndPaint(benchmark::State& state)
{
    for (auto _ : state) {
        SeasonWindow* window = SeasonWindow::showFor(&season().main, season().services());
        window->repaint();
        state.PauseTiming();
        if (window->findChild<QTableView*>()->model()->rowCount() != kWeeks) {
            state.SkipWithError("the store does not hold the season");
        }
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void openSeasonWindowFirstTime(benchmark::State& state)
{
    openAndPaint(state);
}
BENCHMARK(openSeasonWindowFirstTime)->Unit(benchmark::kMillisecond)->Iterations(1);

void openSeasonWindow(benchmark::State& state)
{
    openAndPaint(state);
}
BENCHMARK(openSeasonWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRIVANE_OFFSCREEN_SCREENS);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Settings::keepIn(dir.path());
    ChartLibrary::setFolder(QStringLiteral(TRIVANE_CHART_FOLDER));
    season();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
