// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the best system on draw 4970 at 20 000 000 kr, from the press of "Sök" to the
// result, at the cheapest and the dearest stake, on one, four and every core. The counters
// give the systems valued exactly, the worth found beside the favourites' system's, and the
// longest wait between two reports of progress (from the start to the first, and from the last
// to the end, included). A second benchmark measures how long the search takes to give up
// once stopped.
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/SystemSearch.h"
#include "core/operator/DrawCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace trivane;
using Clock = std::chrono::steady_clock;

SearchRequest request4970(const Stake& stake)
{
    SearchRequest request;
    request.inputs.draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    request.inputs.turnoverKronor = 20'000'000;
    request.stake = stake;
    request.current = test::startUpCodes();
    return request;
}

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void searchOnDraw4970(benchmark::State& state, const Stake& stake)
{
    const SearchRequest request = request4970(stake);
    const int threads = static_cast<int>(state.range(0));
    const std::atomic<bool> stop{false};
    std::optional<SearchResult> result;
    double longestGap = 0;
    for (auto _ : state) {
        std::mutex mutex;
        Clock::time_point last = Clock::now();
        const auto progress = [&](const SearchProgress&) {
            const std::lock_guard lock(mutex);
            const Clock::time_point now = Clock::now();
            longestGap = std::max(longestGap, milliseconds(now - last));
            last = now;
        };
        result = searchBestSystem(request, threads, stop, progress);
        longestGap = std::max(longestGap, milliseconds(Clock::now() - last));
        benchmark::DoNotOptimize(result);
    }
    if (!result) {
        state.SkipWithError("the search found nothing");
        return;
    }
    const auto favourites =
        expectedPayout(favouritesSystem(request.inputs, stake), request.inputs).forecast;
    state.counters["evaluated"] = static_cast<double>(result->evaluated);
    state.counters["worth"] = result->forecast.total;
    state.counters["favourites"] = favourites ? favourites->total : 0.0;
    state.counters["longestGapMs"] = longestGap;
}

// Stopped at its first report of progress; the time is from the stop to the search's return.
void stopOnDraw4970(benchmark::State& state, const Stake& stake)
{
    const SearchRequest request = request4970(stake);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::condition_variable reported;
        bool once = false;
        std::thread search([&] {
            benchmark::DoNotOptimize(
                searchBestSystem(request, threads, stop, [&](const SearchProgress&) {
                    const std::lock_guard lock(mutex);
                    once = true;
                    reported.notify_all();
                }));
        });
        {
            std::unique_lock lock(mutex);
            reported.wait(lock, [&] { return once; });
        }
        const Clock::time_point stopped = Clock::now();
        stop = true;
        search.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - stopped).count());
    }
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    const int all = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    for (const int threads : {1, 4, all}) {
        b->Arg(threads);
    }
    b->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

void stopThreadCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime();
    b->Iterations(5);
}

BENCHMARK_CAPTURE(searchOnDraw4970, noHedges, Stake{0, 0})->Apply(threadCounts);
BENCHMARK_CAPTURE(searchOnDraw4970, fourFullHedges, Stake{0, 4})->Apply(threadCounts);
BENCHMARK_CAPTURE(stopOnDraw4970, noHedges, Stake{0, 0})->Apply(stopThreadCounts);
BENCHMARK_CAPTURE(stopOnDraw4970, fourFullHedges, Stake{0, 4})->Apply(stopThreadCounts);

} // namespace

BENCHMARK_MAIN();
