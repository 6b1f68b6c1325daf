// SPDX-License-Identifier: GPL-3.0-or-later
// The season's database with 1 000 kept weeks: reading them all, as the season window does
// each time it is shown, keeping one more, and settling a draw's week among them.
#include "Fixtures.h"
#include "app/season/SeasonStore.h"
#include "core/season/SeasonSums.h"
#include "core/season/SeasonTable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace trivane;

// The number of weeks fill stores and the load check expects back. It must be at least 2, because
// the settling benchmark needs draw 4001, which is week n = 1.
constexpr int kWeeks = 1000;

// 1 000 weeks over twenty seasons, every other one settled.
void fill(SeasonStore& store)
{
    DrawResult result;
    result.classes = {{{77, 5'926'600}, {2323, 73'600}, {27557, 4'900}, {177671, 1'600}}};
    for (int n = 0; n < kWeeks; ++n) {
        // Fifty weeks a year, five a month, on days 1, 7, 13, 19 and 25, so no moment repeats and
        // each day exists in its month. For n = 57 this gives year 2007, month 2, day 13.
        SeasonWeek week = reportedWeek(test::mixedExampleCodes(),
                                       {2006 + n / 50, 1 + n % 50 / 5, 1 + n % 5 * 6, 12, 0, 0},
                                       "/home/spelare/veckor/" + std::to_string(n) + ".txt");
        week.drawNumber = 4000 + n;
        week.expected = SeasonForecast{390.40, 20'000'000, std::nullopt, {}};
        // Even n get a settlement from the same amounts under their own draw number; odd n stay
        // open.
        if (n % 2 == 0) {
            result.drawNumber = 4000 + n;
            week.settlement = settlementOf(week.signCodes, result);
        }
        store.insert(week);
    }
}

void BM_LoadThousandWeeks(benchmark::State& state)
{
    // Declared before the store, so the folder is removed only after the store has been destroyed.
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(QStringLiteral("Trivane-veckor.sqlite")));
    fill(store);
    for (auto _ : state) {
        const SeasonStore::Loaded loaded = store.load();
        benchmark::DoNotOptimize(loaded.weeks.data());
        // A load that lost weeks would do less work and give a misleading time, so it is reported
        // as an error.
        if (loaded.weeks.size() != kWeeks) {
            state.SkipWithError("the weeks did not all read");
        }
    }
}
BENCHMARK(BM_LoadThousandWeeks)->Unit(benchmark::kMillisecond);

// What the season window writes of them: the rows, the totals, the chart's points and the CSV.
void BM_TextsOfThousandWeeks(benchmark::State& state)
{
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(QStringLiteral("Trivane-veckor.sqlite")));
    fill(store);
    // Read once before the timed loop, so only the work on the texts is measured.
    const std::vector<SeasonWeek> weeks = store.load().weeks;
    for (auto _ : state) {
        const std::vector<SeasonWeek> shown = weeksOfYear(weeks, std::nullopt);
        std::size_t length = 0;
        for (const SeasonWeek& week : shown) {
            // The lengths are summed so that every text feeds a value the compiler has to keep.
            length += seasonRowTexts(week)[0].size();
        }
        length += seasonTotalsText(seasonTotals(shown)).size();
        length += seasonChartDescription(seasonSeries(shown)).size();
        length += seasonCsv(shown).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_TextsOfThousandWeeks)->Unit(benchmark::kMillisecond);

void BM_KeepOneMoreWeek(benchmark::State& state)
{
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(QStringLiteral("Trivane-veckor.sqlite")));
    fill(store);
    int n = 0;
    for (auto _ : state) {
        // The moment is the same on every pass; the counter gives each week a report path of its
        // own: "/ny/0", "/ny/1" and so on.
        const auto written = store.record(reportedWeek(
            test::startUpCodes(), {2026, 12, 26, 9, 0, 0}, "/ny/" + std::to_string(n++)));
        if (!written.done) {
            state.SkipWithError("the week was not kept");
        }
    }
}
BENCHMARK(BM_KeepOneMoreWeek)->Unit(benchmark::kMillisecond);

void BM_SettleADrawAmongThousand(benchmark::State& state)
{
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(QStringLiteral("Trivane-veckor.sqlite")));
    fill(store);
    DrawResult result;
    // Draw 4001 belongs to week n = 1 alone, which fill left unsettled, so one changed week is
    // expected on each pass.
    result.drawNumber = 4001;
    result.classes = {{{1, 100}, {1, 100}, {1, 100}, {1, 100}}};
    for (auto _ : state) {
        // Alternate the amounts, so that every pass changes the week.
        result.classes[3].amountOre = result.classes[3].amountOre == 100 ? 200 : 100;
        const auto written = store.settle(result);
        if (written.changed != 1) {
            state.SkipWithError("the draw's week was not settled");
        }
    }
}
BENCHMARK(BM_SettleADrawAmongThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Written out instead of BENCHMARK_MAIN, so that the application object exists before the
    // first benchmark and outlives the last.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
