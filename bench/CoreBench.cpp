// The core work behind one press of "Klar" and one of "Rätta", without the window.
#include "export/Submission.h"
#include "grading/Grading.h"
#include "system/CouponGenerator.h"
#include "system/SystemReport.h"
#include "system/Validation.h"
#include "text/Windows1252.h"

#include <benchmark/benchmark.h>

namespace {

using namespace trivane;

SignCodeRow mixedCodes()
{
    SignCodeRow codes;
    const char* texts[] = {"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ",
                           "U1  ", "S  2", "U  2", "U1  ", "U X ", "U1  "};
    for (std::size_t m = 0; m < codes.size(); ++m) {
        codes[m] = *SignCode::fromText(texts[m]);
    }
    return codes;
}

void klarCore(benchmark::State& state)
{
    const SignCodeRow codes = mixedCodes();
    const LocalDateTime when{2026, 12, 22, 10, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(validateSignCodes(codes));
        const GeneratedSystem system = generateSystem(codes);
        std::string report = encodeWindows1252Lines(systemReportLines(system, when));
        const SubmissionFiles files = submissionFiles(system.coupons);
        std::string m = encodeWindows1252Lines(files.mLines);
        std::string e = encodeWindows1252Lines(files.eLines);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(e);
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
