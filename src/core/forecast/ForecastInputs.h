// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/operator/Draw.h"

#include <array>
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

} // namespace trivane
