// SPDX-License-Identifier: GPL-3.0-or-later
// The core work behind one press of "Klar" (with the upload files the export then builds
// from it), one of "Rätta" and one slider move under a draw's odds (its chance and its
// expected payout), without the window.
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/export/Submission.h"
#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastTexts.h"
#include "core/forecast/SystemChance.h"
#include "core/grading/Grading.h"
#include "core/operator/DrawTexts.h"
#include "core/system/CouponGenerator.h"
#include "core/system/SystemReport.h"
#include "core/system/Validation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace trivane;

SignCodeRow mixedCodes()
{
    return test::mixedExampleCodes();
}

void klarCore(benchmark::State& state)
{
    const SignCodeRow codes = mixedCodes();
    const LocalDateTime when{2026, 12, 22, 10, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(validateSignCodes(codes));
        const GeneratedSystem system = generateSystem(codes);
        std::string report = systemReportBytes(system, when);
        SubmissionBytes upload = submissionBytes(system.coupons);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(upload);
    }
}
BENCHMARK(klarCore);

void grading(benchmark::State& state)
{
    const GeneratedSystem system = generateSystem(mixedCodes());
    ResultRow result{};
    result.fill(Sign::X);
    for (auto _ : state) {
        benchmark::DoNotOptimize(correctCounts(system.coupons, result));
    }
}
BENCHMARK(grading);

void winningRowsByExpansion(benchmark::State& state)
{
    const GeneratedSystem system = generateSystem(mixedCodes());
    ResultRow result{};
    result.fill(Sign::X);
    for (auto _ : state) {
        benchmark::DoNotOptimize(winningRows(system.coupons, result));
    }
}
BENCHMARK(winningRowsByExpansion);

// The chance lines follow every slider move. Every sign choice walks the same 19 683
// outcomes; hedged secure matches and U-signs other than 1 are the rows that might differ.
void chanceLinesOnDraw4970(benchmark::State& state, const SignCodeRow& codes)
{
    const std::optional<Draw> draw = checkDraw(test::rawDraw4970(), 4970).draw;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chanceLines(codes, draw));
    }
}
BENCHMARK_CAPTURE(chanceLinesOnDraw4970, startUpSigns, test::startUpCodes())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chanceLinesOnDraw4970, mixedSigns, test::mixedExampleCodes())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chanceLinesOnDraw4970, fullHedges,
                  test::codesFromTexts({"S1X2", "U X ", "U  2", "U1  ", "S1X2", "U X ", "U  2",
                                        "U1  ", "S1X2", "U X ", "U  2", "U1  ", "S1X2"}))
    ->Unit(benchmark::kMicrosecond);

// The expected payout follows every slider move and every change of the turnover, over all
// 3^13 outcomes: four full hedges (6 480 rows) is the heaviest system.
void expectedPayoutOnDraw4970(benchmark::State& state, const SignCodeRow& codes)
{
    const Draw draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expectedPayout(codes, draw, 20'000'000));
    }
}
BENCHMARK_CAPTURE(expectedPayoutOnDraw4970, startUpSigns, test::startUpCodes())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(expectedPayoutOnDraw4970, fourFullHedges,
                  test::codesFromTexts({"S1X2", "S1X2", "S1X2", "S1X2", "U1  ", "U1  ", "U1  ",
                                        "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "}))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
