// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the best system on draw 4970 at 20 000 000 kr, from the press of "Sök" to the
// result, at the cheapest and the dearest stake, on one, four and every core. The counters
// give the systems valued exactly and the worth found beside the favourites' system's.
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/SystemSearch.h"
#include "core/operator/DrawCheck.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace trivane;

SearchRequest request4970(const Stake& stake)
{
    SearchRequest request;
    request.inputs.draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    request.inputs.turnoverKronor = 20'000'000;
    request.stake = stake;
    request.current = test::startUpCodes();
    return request;
}

void searchOnDraw4970(benchmark::State& state, const Stake& stake)
{
    const SearchRequest request = request4970(stake);
    const int threads = static_cast<int>(state.range(0));
    const std::atomic<bool> stop{false};
    std::optional<SearchResult> result;
    for (auto _ : state) {
        result = searchBestSystem(request, threads, stop);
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

BENCHMARK_CAPTURE(searchOnDraw4970, noHedges, Stake{0, 0})->Apply(threadCounts);
BENCHMARK_CAPTURE(searchOnDraw4970, fourFullHedges, Stake{0, 4})->Apply(threadCounts);

} // namespace

BENCHMARK_MAIN();
