// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastInputs.h"
#include "core/forecast/SystemSearch.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

// What "Föreslå tecken" writes, in Swedish, with the panel's amounts: whole kronor with "kr"
// after U+00A0, grouped as the panel groups them.

// "störst förväntad utdelning", "störst förväntad utdelning på 10–12 rätt".
std::string searchGoalText(SearchGoal goal);

// Why "Omgång → Föreslå tecken…" cannot open, as its status tip says it: the expected
// payout's shortfall ("ange omsättningen vid spelstopp", "odds saknas för match 7"), or
// "hämta matcher först" without a draw; nullopt when a search can be made.
std::optional<std::string> suggestionShortfall(const std::optional<ForecastInputs>& inputs);

// "Med de matcher du behåller kan insatsen inte bli 160 kr".
std::string impossibleStakeText(const Stake& stake);

// "Bästa hittills: 139 kr av 80 kr insats, 1,74 kr per krona".
std::string bestSoFarText(const PayoutForecast& forecast);

// "Dina tecken är redan det bästa som hittades för 80 kr."
std::string nothingBetterText(const Stake& stake);

// One side of the comparison after a search: "Dina tecken: 28 kr av 80 kr insats, 0,35 kr per
// krona" (or "Förslaget: …"), then "13 rätt: 82 kr" … "10 rätt: …"; "–" for the figures while
// there are none (signs that are not a system).
struct WorthLines {
    std::string summary;
    std::array<std::string, kPrizeClassCount> classes;
    bool operator==(const WorthLines&) const = default;
};
WorthLines worthLines(std::string_view whose, const std::optional<PayoutForecast>& forecast);

} // namespace trivane
