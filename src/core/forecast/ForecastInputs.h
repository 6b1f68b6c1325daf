// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/operator/Draw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace trivane {

// The player's own chances for one match, in whole percent of 1, X and 2; they sum to 100.
using OwnPercent = std::array<int, 3>;
// One per match of the draw; nullopt where the odds stand.
using OwnPercentRow = std::array<std::optional<OwnPercent>, kMatchCount>;

// Everything the expected payout is worked out from besides the signs: the draw (its odds,
// the public's shares and, on Saturday, which matches have ended and how), the player's own
// percentages where he has typed them, the turnover at close of play and the guaranteed
// 13-right pool the operator announces for some weeks.
struct ForecastInputs {
    Draw draw;
    OwnPercentRow ownPercent{};
    std::int64_t turnoverKronor = 0;           // whole kronor; below 0 counts as 0
    std::optional<std::int64_t> jackpotKronor; // whole kronor; nullopt: no jackpot
    bool operator==(const ForecastInputs&) const = default;
};

// The chances of a match's signs the forecast works with: certain of its sign once the match
// has ended, else the player's own percentages where he has typed them, else the odds' (the
// margin taken off); nullopt for a match with none of them.
std::optional<MatchProbabilities> matchChances(const ForecastInputs& inputs, std::size_t match);
// Every match's chances as above; nullopt when some match has none.
std::optional<DrawProbabilities> forecastChances(const ForecastInputs& inputs);

} // namespace trivane
