// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/model/PrizeClasses.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace trivane {

// One amount per prize class, in kronor: 13, 12, 11 and 10 right, in that order.
using ClassAmounts = std::array<double, kPrizeClassCount>;

// What the system pays back on average when the matches end as their odds say and the public
// plays its rows as its shares say.
struct PayoutForecast {
    ClassAmounts perClass{}; // the average paid to the system's rows in each class
    double total = 0;        // the four classes together
    long long rows = 0;      // every single row of every coupon
    double stakeKronor = 0;  // what the rows cost
    bool operator==(const PayoutForecast&) const = default;
};

// Why a forecast cannot be made.
enum class ForecastFault {
    None,
    NotASystem, // the signs are not four secure matches and nine U-matches
    NoOdds,     // some matches have no odds
    NoPublic,   // some matches have no public shares, or shares that sum to 0
};

struct ExpectedPayout {
    std::optional<PayoutForecast> forecast; // set exactly when fault is None
    ForecastFault fault = ForecastFault::None;
    std::vector<int> matches; // for NoOdds and NoPublic: every match at fault, 1..13, ascending
    bool operator==(const ExpectedPayout&) const = default;
};

// The expected payout of the system for the week's figures, class by class: the sum over all
// 3^13 outcomes of the outcome's probability times the system's rows in the class times what
// one such row would get. An outcome's probability is the product of its matches' chances:
// an ended match certain of its sign, else the player's own percentages where given, else the
// odds' (the margin taken off in proportion). The amount per row splits the class's pool
// between the public's rows with as many right (their expected number at the turnover, the
// public's rows independent match by match) and the system's own; the 13-right class counts
// the public's other such rows as Poisson, its pool at least the jackpot when there is one,
// with the lone winner's guarantee. Faults are checked in the order of the enum; a match needs
// odds only while it has neither ended nor own percentages. Pure and safe to call from any
// thread.
ExpectedPayout expectedPayout(const SignCodeRow& codes, const ForecastInputs& inputs);

// The same for the draw at the given turnover at close of play (whole kronor; below 0 counts
// as 0), without own percentages or a jackpot.
ExpectedPayout expectedPayout(const SignCodeRow& codes, const Draw& draw,
                              std::int64_t turnoverKronor);

} // namespace trivane
