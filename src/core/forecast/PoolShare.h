// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/PoolRules.h"
#include "core/model/Counts.h"
#include "core/model/PrizeClasses.h"
#include "core/operator/Draw.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace trivane {

// The public's share of each sign of the match: its percentages divided by their sum;
// nullopt without shares or when they sum to 0.
std::optional<MatchProbabilities> publicShares(const DrawMatch& match);

// Every class's pool for the turnover at close of play (below 0 counts as 0), 13 right first.
std::array<double, kPrizeClassCount> classPools(std::int64_t turnoverKronor);

// What the 13-right row gets, the public's other 13-right rows taken as Poisson with mean
// `publicRows`: the lone winner's guarantee when there are none, else the pool shared.
double thirteenRightAmount(double pool, double publicRows);

// What one of the winning rows in the class gets, with `publicRows` the public's expected rows
// in the class beside `ownRows` (at least 1) of the player's. A system never holds two rows
// with 13 right, so that class leaves `ownRows` out. The other classes round down to whole
// kronor and pay nothing under the smallest amount.
inline double amountPerRow(std::size_t prizeClass, double pool, double publicRows, double ownRows)
{
    if (prizeClass == 0) {
        return thirteenRightAmount(pool, publicRows);
    }
    const double amount = std::floor(pool / (publicRows + ownRows));
    return amount < kPoolRules.smallestAmountKronor ? 0.0 : amount;
}

} // namespace trivane
