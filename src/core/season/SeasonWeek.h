// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/grading/Grading.h"
#include "core/model/PrizeClasses.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"
#include "core/text/LocalDateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace trivane {

class Week;

// What the system was worth when "Klar" kept it, and what that was worked out from.
struct SeasonForecast {
    double expectedKronor = 0; // the expected payout's total, as the panel showed it
    std::int64_t turnoverKronor = 0;
    std::optional<std::int64_t> jackpotKronor;
    OwnPercentRow ownPercent{};
    bool operator==(const SeasonForecast&) const = default;
};

// What the week's system won once its draw was settled, as the payout box shows it.
struct SeasonSettlement {
    ResultRow resultRow{};
    WinningRows winningRows{};                              // 13, 12, 11 and 10 right
    std::array<std::int64_t, kPrizeClassCount> amountOre{}; // per row, as the operator paid it
    std::int64_t payoutOre = 0;
    int bestRight = 0; // the best coupon's right matches
    bool operator==(const SeasonSettlement&) const = default;
};

// One week of the season: the system "Klar" kept, where its report went, the draw it was
// played in when one was held, and what it paid once settled.
struct SeasonWeek {
    std::int64_t key = 0;   // the store's; 0 for a week not kept yet
    LocalDateTime moment;   // line 1 of the report
    std::string reportPath; // UTF-8, absolute
    SignCodeRow signCodes{};
    long long rows = 0;
    std::int64_t stakeOre = 0;
    std::optional<int> drawNumber;
    std::optional<std::string> closeOfPlay; // as the operator writes it
    std::optional<SeasonForecast> expected;
    std::optional<SeasonSettlement> settlement;
    bool operator==(const SeasonWeek&) const = default;
};

// The week "Klar" just kept, from the week on screen (it has a system), its report's path and
// the expected payout the panel shows, if any; nullopt without a system.
std::optional<SeasonWeek> keptWeek(const Week& week, const std::string& reportPath,
                                   const std::optional<SeasonForecast>& expected);

// A week read back from its report: signs, moment, rows and stake; no draw.
SeasonWeek reportedWeek(const SignCodeRow& codes, const LocalDateTime& moment,
                        const std::string& reportPath);

// What the signs' system won in the draw; the signs are a valid system.
SeasonSettlement settlementOf(const SignCodeRow& codes, const DrawResult& result);

// Whether the result of draw `drawNumber` settles the week: the week names that draw, or it
// names none and its report was made in the week of `draw` (its opening to its close of play)
// on a clock `offsetMinutes` ahead of UTC.
bool settledBy(const SeasonWeek& week, int drawNumber, const std::optional<Draw>& draw,
               int offsetMinutes);

} // namespace trivane
