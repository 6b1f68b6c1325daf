// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/UTemplate.h"
#include "core/system/CouponGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace trivane {
namespace {

// Checks the fixed template of 24 coupons with nine U positions each, written as if the chosen
// sign were 1 everywhere. The tests look at it from several sides: cell totals, the hedges of
// coupons 1 to 8, the pairs formed by coupons 9 to 24, and finally the single rows it expands to.
// The rows of a coupon are the product of its sign counts, so three half hedges give 2 x 2 x 2 =
// 8.
int rowsOf(const std::array<SignCell, kUMatchCount>& coupon)
{
    int rows = 1;
    for (const SignCell& c : coupon) {
        rows *= c.signCount();
    }
    return rows;
}

TEST(UTemplate, cellCountsAndRowsPerCoupon)
{
    std::map<std::string, int> counts;
    int rows = 0;
    for (std::size_t c = 0; c < uSystemTemplate().size(); ++c) {
        const auto& coupon = uSystemTemplate()[c];
        for (const SignCell& cell : coupon) {
            ++counts[cell.text()];
        }
        EXPECT_EQ(rowsOf(coupon), c < 8 ? 8 : 1) << "coupon " << c + 1;
        rows += rowsOf(coupon);
    }
    // The counts add up to 24 x 9 = 216 cells, and the 24 hedges are three on each of eight
    // coupons.
    EXPECT_EQ(counts,
              (std::map<std::string, int>{{"1  ", 160}, {" X ", 16}, {"  2", 16}, {" X2", 24}}));
    // Eight coupons of 8 rows and sixteen of 1 row: 64 + 16 = 80.
    EXPECT_EQ(rows, 80);
}

TEST(UTemplate, hedgedCouponsSpreadThreeHedgesOverPositionsOneToEight)
{
    std::array<int, kUMatchCount> hedgesPerPosition{};
    for (std::size_t c = 0; c < 8; ++c) {
        int hedges = 0;
        for (std::size_t p = 0; p < kUMatchCount; ++p) {
            const std::string text = uSystemTemplate()[c][p].text();
            ASSERT_TRUE(text == "1  " || text == " X2") << "coupon " << c + 1;
            if (text == " X2") {
                ++hedges;
                ++hedgesPerPosition[p];
            }
        }
        EXPECT_EQ(hedges, 3) << "coupon " << c + 1;
    }
    // The 24 hedges fall evenly, three on each of the first eight positions. The ninth is not
    // hedged on these coupons.
    EXPECT_EQ(hedgesPerPosition, (std::array<int, kUMatchCount>{3, 3, 3, 3, 3, 3, 3, 3, 0}));
}

TEST(UTemplate, singleRowCouponsComeInPairs)
{
    // Pairs (9,10), (11,12), ... share one position among 1..8, in this order.
    const std::array<std::size_t, 8> pairPosition = {4, 5, 6, 7, 0, 1, 2, 3};
    for (std::size_t pair = 0; pair < 8; ++pair) {
        for (std::size_t member = 0; member < 2; ++member) {
            // Pair 0 gives indexes 8 and 9, which are coupons 9 and 10.
            const std::size_t c = 8 + 2 * pair + member;
            const auto& coupon = uSystemTemplate()[c];
            for (std::size_t p = 0; p < 8; ++p) {
                const std::string expected =
                    p != pairPosition[pair] ? "1  " : (member == 0 ? " X " : "  2");
                EXPECT_EQ(coupon[p].text(), expected) << "coupon " << c + 1 << " pos " << p + 1;
            }
            // Both coupons of a pair share the sign on position nine, and it alternates from pair
            // to pair. Coupon 9 thus has X on positions 5 and 9, coupon 10 has 2 and X.
            EXPECT_EQ(coupon[8].text(), pair % 2 == 0 ? " X " : "  2") << "coupon " << c + 1;
        }
    }
}

TEST(UTemplate, eightyDifferentRowsNoneAllUSigns)
{
    std::set<std::vector<Sign>> rows;
    std::map<int, int> byDistance;
    for (const auto& coupon : uSystemTemplate()) {
        // Starts from one empty row, since with no row at all the loops below would have nothing
        // to extend. Each cell then copies every partial row once for each sign it covers.
        std::vector<std::vector<Sign>> partial = {{}};
        for (const SignCell& c : coupon) {
            std::vector<std::vector<Sign>> next;
            for (const auto& row : partial) {
                for (const Sign s : {Sign::One, Sign::X, Sign::Two}) {
                    if (c.covers(s)) {
                        next.push_back(row);
                        next.back().push_back(s);
                    }
                }
            }
            partial = next;
        }
        for (const auto& row : partial) {
            // The set drops duplicates while byDistance counts every row. 80 in both means that no
            // row is played twice.
            rows.insert(row);
            ++byDistance[static_cast<int>(
                std::count_if(row.begin(), row.end(), [](Sign s) { return s != Sign::One; }))];
        }
    }
    EXPECT_EQ(rows.size(), 80U);
    // The distance is the number of signs other than 1. None is below two, so if all nine chosen
    // signs come in, the best rows have seven of them: 16 rows with two misses and 64 with three.
    EXPECT_EQ(byDistance, (std::map<int, int>{{2, 16}, {3, 64}}));
}

} // namespace
} // namespace trivane
