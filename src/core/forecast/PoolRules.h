// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/PrizeClasses.h"

#include <array>

namespace trivane {

// How the operator shares out a week's money: these are the operator's rules, not ours, and
// every figure of the forecast takes them from here alone.
struct PoolRules {
    double rowPriceKronor;                           // one single row costs this much
    double paidBackShare;                            // the prize fund's share of the turnover
    std::array<double, kPrizeClassCount> classShare; // of the prize fund, 13, 12, 11, 10 right
    // A class's pool is shared by its winning rows, each amount rounded down to whole kronor;
    // an amount per row under this pays nothing.
    double smallestAmountKronor;
    double loneThirteenKronor; // what a single 13-right row, the only one, gets at least
};

// The remaining 8 % of the prize fund goes to a guarantee fund and is paid to no class.
inline constexpr PoolRules kPoolRules{1.0, 0.65, {0.40, 0.15, 0.12, 0.25}, 15.0, 10'000'000.0};

} // namespace trivane
