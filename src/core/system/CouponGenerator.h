// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Coupon.h"
#include "core/model/SignCode.h"
#include "core/system/UTemplate.h"

#include <array>

namespace trivane {

// What the report says about the row the player chose, beyond the coupons themselves.
struct ReportInputs {
    std::array<int, kSecureMatchCount> secureMatches{}; // match numbers 1..13, ascending
    std::array<SignCell, kSecureMatchCount> secureCells{};
    std::array<Sign, kUMatchCount> uTips{}; // the U-sign of each U-match, in match order
    bool operator==(const ReportInputs&) const = default;
};

struct GeneratedSystem {
    CouponMatrix coupons{};
    ReportInputs report;
    bool operator==(const GeneratedSystem&) const = default;
};

// The template cell read around a U-sign: sign 1 and the U-sign swap places.
SignCell translateUCell(SignCell templateCell, Sign uSign);

// Expands the template around an accepted row (four secure matches, nine U-matches).
// Throws std::invalid_argument for a row that validation would reject.
GeneratedSystem generateSystem(const SignCodeRow& codes);

} // namespace trivane
