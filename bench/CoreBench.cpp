// SPDX-License-Identifier: GPL-3.0-or-later
// The core work behind one press of "Klar" (with the upload files the export then builds
// from it) and one of "Rätta", without the window.
#include "Fixtures.h"
#include "core/export/Submission.h"
#include "core/grading/Grading.h"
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

} // namespace

BENCHMARK_MAIN();
