#pragma once

#include "signentry/SignCode.h"
#include "system/UTemplate.h"

#include <array>

namespace trivane {

using Coupon = std::array<SignCell, kMatchCount>;
using CouponMatrix = std::array<Coupon, kCouponCount>;

// What the report says about the row the player chose, taken while coupon 1 is built.
struct ReportInputs {
    std::array<int, kSecureMatchCount> secureMatches{}; // match numbers 1..13, ascending
    std::array<SignCell, kSecureMatchCount> secureCells{};
    std::array<Sign, kUMatchCount> uTips{}; // the U-sign of each U-match, in match order
};

struct GeneratedSystem {
    CouponMatrix coupons{};
    ReportInputs report;
};

// How many single rows a coupon stands for: the product of its cells' sign counts.
int rowCount(const Coupon& coupon);

// The template cell read around a U-sign: sign 1 and the U-sign swap places.
SignCell translateUCell(SignCell templateCell, Sign uSign);

// Expands the template around an accepted row (four secure matches, nine U-matches).
// Throws std::invalid_argument for a row that validation would reject.
GeneratedSystem generateSystem(const SignCodeRow& codes);

} // namespace trivane
