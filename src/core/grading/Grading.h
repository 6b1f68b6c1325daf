// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Coupon.h"
#include "core/model/PrizeClasses.h"

#include <array>
#include <optional>

namespace trivane {

// The correct outcome of the 13 matches.
using ResultRow = std::array<Sign, kMatchCount>;
using CorrectCounts = std::array<int, kCouponCount>;

// A result slider stands at 0, 1 or 2 for "1", "X" or "2".
inline constexpr int kResultSliderMinimum = 0;
inline constexpr int kResultSliderMaximum = 2;
std::optional<Sign> resultSignForSliderValue(int value);
int sliderValueForResultSign(Sign sign);

// The matches that have no result yet: true for a match not played, which is right for no row.
using UnplayedMatches = std::array<bool, kMatchCount>;

// Per coupon, the played matches whose cell holds the result sign: the best row the coupon
// covers.
CorrectCounts correctCounts(const CouponMatrix& coupons, const ResultRow& result,
                            const UnplayedMatches& unplayed = {});

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour a coupon list takes for its count: 10 to 13 are coloured, the rest are not.
std::optional<Rgb> gradeColour(int correctCount);

// The single rows of all coupons together.
long long totalRowCount(const CouponMatrix& coupons);

// How many of all the single rows fall in each prize class (13, 12, 11 and 10 right).
using WinningRows = std::array<long long, kPrizeClassCount>;

WinningRows winningRows(const CouponMatrix& coupons, const ResultRow& result,
                        const UnplayedMatches& unplayed = {});

} // namespace trivane
