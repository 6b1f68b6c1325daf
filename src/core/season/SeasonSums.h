// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trivane {

// The years the weeks were played in, latest first, each once: the year filter's choices
// after "Alla år".
std::vector<int> seasonYears(const std::vector<SeasonWeek>& weeks);

// The weeks of `year` (nullopt: all), newest first, as the table lists them.
std::vector<SeasonWeek> weeksOfYear(const std::vector<SeasonWeek>& weeks, std::optional<int> year);

// The weeks "Hämta saknade resultat" asks the operator about, oldest first: those with a draw
// number, not settled, whose close of play has passed by `nowUtcSeconds` (or is not known).
std::vector<SeasonWeek> weeksAwaitingResult(const std::vector<SeasonWeek>& weeks,
                                            long long nowUtcSeconds);

// The season's sums. Every week's stake counts, as it was paid; a week not settled yet has
// won nothing so far, so it lowers the net until its result comes. The expected payout per
// krona is over the weeks whose worth was shown at "Klar".
struct SeasonTotals {
    int weeks = 0;
    int unsettled = 0;
    std::int64_t stakeOre = 0;
    std::int64_t winOre = 0;
    std::int64_t netOre = 0;           // win less every stake
    double expectedKronor = 0;         // over the weeks with an expected payout
    std::int64_t expectedStakeOre = 0; // those weeks' stakes
    bool operator==(const SeasonTotals&) const = default;
};

SeasonTotals seasonTotals(const std::vector<SeasonWeek>& weeks);

// "Säsongen: 24 veckor, insats 11 520 kr, vinst 8 340 kr, netto −3 180 kr, 0,72 kr per krona;
// förväntat 0,81 kr per krona", with "; 1 vecka utan resultat" after it while weeks are not
// settled, "förväntat –" when no week's worth was shown, and "Säsongen: inga veckor".
std::string seasonTotalsText(const SeasonTotals& totals);

// The chart's point for a week, oldest first: the net so far (payouts less stakes) and what
// the systems were worth so far (expected payouts less the stakes of the weeks that had one).
struct SeasonPoint {
    LocalDateTime moment;
    std::int64_t netOre = 0;
    double worthKronor = 0;
    bool operator==(const SeasonPoint&) const = default;
};

std::vector<SeasonPoint> seasonSeries(const std::vector<SeasonWeek>& weeks);

// "Netto hittills −3 180 kr, värt hittills −2 190 kr" for the last point; "Inga veckor".
std::string seasonChartDescription(const std::vector<SeasonPoint>& points);

// Whole kronor with a real minus sign, grouped: "−3 180 kr" (the blanks are U+00A0). Rounded
// towards minus infinity, so that the net written is the win written less the stake written.
std::string signedWholeKronorText(std::int64_t ore);
// Kronor and öre with a real minus sign: "−320,00 kr", "15 078,00 kr".
std::string signedKronorAndOreText(std::int64_t ore);
// For the chart's axis: "−3 000", "12 000".
std::string axisKronorText(std::int64_t kronor);

} // namespace trivane
