// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/Grading.h"

namespace trivane {

// Converts between slider positions and signs, and grades coupons against a result. One count
// works on whole coupons, adding up the cells that hold the result sign; the other walks each
// coupon's single rows and sorts them into prize classes. In both, an unplayed match is right for
// no row.
std::optional<Sign> resultSignForSliderValue(int value)
{
    switch (value) {
    case 0:
        return Sign::One;
    case 1:
        return Sign::X;
    case 2:
        return Sign::Two;
    default:
        return std::nullopt;
    }
}

int sliderValueForResultSign(Sign sign)
{
    // Relies on the signs being numbered consecutively from One, in slider order.
    return static_cast<int>(sign) - static_cast<int>(Sign::One) + kResultSliderMinimum;
}

CorrectCounts correctCounts(const CouponMatrix& coupons, const ResultRow& result,
                            const UnplayedMatches& unplayed)
{
    CorrectCounts counts{};
    for (std::size_t c = 0; c < coupons.size(); ++c) {
        for (std::size_t m = 0; m < result.size(); ++m) {
            // A cell with several signs still adds at most one.
            counts[c] += !unplayed[m] && coupons[c][m].covers(result[m]) ? 1 : 0;
        }
    }
    return counts;
}

std::optional<Rgb> gradeColour(int correctCount)
{
    switch (correctCount) {
    case 10:
        return Rgb{128, 255, 255};
    case 11:
        return Rgb{128, 255, 128};
    case 12:
        return Rgb{255, 255, 0};
    case 13:
        return Rgb{255, 0, 0};
    default:
        return std::nullopt;
    }
}

long long totalRowCount(const CouponMatrix& coupons)
{
    long long rows = 0;
    for (const Coupon& coupon : coupons) {
        rows += rowCount(coupon);
    }
    return rows;
}

namespace {

// Walks every single row of a coupon, match by match, counting the rights of each.
void countRows(const Coupon& coupon, const ResultRow& result, const UnplayedMatches& unplayed,
               std::size_t match, int right, WinningRows& rows)
{
    if (match == coupon.size()) {
        // Rows with fewer than ten right have no class and are left out.
        if (const auto prize = prizeClassOf(right)) {
            ++rows[*prize];
        }
        return;
    }
    for (const Sign sign : kSigns) {
        if (coupon[match].covers(sign)) {
            // Unplayed matches still branch on every covered sign, so a cell with 1 and X doubles
            // the rows either way; once played and ended X, one of the two branches gains a right.
            const bool hit = !unplayed[match] && sign == result[match];
            countRows(coupon, result, unplayed, match + 1, right + (hit ? 1 : 0), rows);
        }
    }
}

} // namespace

WinningRows winningRows(const CouponMatrix& coupons, const ResultRow& result,
                        const UnplayedMatches& unplayed)
{
    WinningRows rows{};
    for (const Coupon& coupon : coupons) {
        countRows(coupon, result, unplayed, 0, 0, rows);
    }
    return rows;
}

} // namespace trivane
