// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ExpectedPayout.h"
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/grading/Grading.h"
#include "core/operator/Draw.h"
#include "core/system/CouponGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <unordered_map>

namespace trivane {
namespace {

// Gives a fresh copy of the checked draw on each call, so a test may strip odds or shares from its
// own copy without touching another test. The dereference requires that the raw fixture passes
// checkDraw for number 4970.
Draw draw4970()
{
    return *checkDraw(test::rawDraw4970(), 4970).draw;
}

using Codes = std::array<std::string_view, kMatchCount>;

// Each text has four places: S or U for the kind of match, then 1, X and 2, with a blank where the
// sign is not picked.
const Codes kStartUp = {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                        "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// The same thirteen codes as mixedExample() in Fixtures.h. Its hedges "S X2" and "S1X2" give 2 * 3
// = 6 times the start-up system's 80 rows, so 480.
const Codes kMixedUSigns = {"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ",
                            "U1  ", "S  2", "U  2", "U1  ", "U X ", "U1  "};

// Worked out with this very model on draw 4970 with 20 000 000 kr at close of play, given to
// three decimals.
struct PayoutCase {
    const char* name;
    Codes codes;
    // The system's size is 80 times the number of signs in each of the four S-matches: "S X2" with
    // three "S1X2" gives 80 * 2 * 3 * 3 * 3 = 4320.
    long long rows;
    ClassAmounts perClass; // 13, 12, 11, 10 right
    // Rounded from the unrounded sum, so it can differ from the sum of the listed classes in the
    // last decimal: the start-up classes add up to 28.019, but the total is 28.020.
    double total;
    double perKrona; // to two decimals
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PayoutCase. A failure then shows the case's name rather than a dump of its bytes.
void PrintTo(const PayoutCase& row, std::ostream* os)
{
    *os << row.name;
}

class WorkedPayouts : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(WorkedPayouts, matchTheWorkedExampleOnDraw4970)
{
    const PayoutCase& row = GetParam();
    const ExpectedPayout payout =
        expectedPayout(test::codesFromTexts(row.codes), draw4970(), 20'000'000);
    // These two are ASSERTs because the code below dereferences the forecast; an EXPECT would
    // carry on into an empty optional.
    ASSERT_EQ(payout.fault, ForecastFault::None);
    ASSERT_TRUE(payout.forecast);
    const PayoutForecast& f = *payout.forecast;
    EXPECT_EQ(f.rows, row.rows);
    // One row costs one krona. Comparing doubles for equality works here, since whole numbers of
    // this size are held exactly.
    EXPECT_EQ(f.stakeKronor, static_cast<double>(row.rows));
    // Index 0 is the class with 13 right and index 3 the one with 10 right, hence 13 - k in the
    // message. The tolerance is half a unit of the third decimal, which is as far as the listed
    // figures reach.
    for (std::size_t k = 0; k < f.perClass.size(); ++k) {
        EXPECT_NEAR(f.perClass[k], row.perClass[k], 0.0005) << 13 - k << " right";
    }
    EXPECT_NEAR(f.total, row.total, 0.0005);
    // Half a unit of the second decimal. For the 960-row case 542.294 / 960 is 0.5649, which only
    // just agrees with the listed 0.56.
    EXPECT_NEAR(f.total / f.stakeKronor, row.perKrona, 0.005);
}

// The lambda makes each case's name the suffix of its test name, so names must be unique within
// the suite and hold nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, WorkedPayouts,
    ::testing::Values(
        PayoutCase{"startUpSigns", kStartUp, 80, {9.491, 4.792, 4.705, 9.031}, 28.020, 0.35},
        PayoutCase{"threeFullHedgesAndAHalf",
                   {"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2", "S1X2", "U1  ", "U1  ",
                    "U1  ", "U1  ", "S1X2"},
                   4320,
                   {1200.062, 466.773, 378.765, 693.264},
                   2738.864,
                   0.63},
        PayoutCase{"uSignsTwoBetweenHedges",
                   {"U1  ", "U1  ", "U  2", "S1  ", "U1  ", "U1  ", "U  2", "S X2", "U1  ", "U1  ",
                    "S1X ", "U1  ", "S1X2"},
                   960,
                   {243.217, 91.755, 72.871, 134.451},
                   542.294,
                   0.56},
        PayoutCase{"fourFullHedges",
                   {"S1X2", "S1X2", "S1X2", "S1X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                    "U1  ", "U1  ", "U1  "},
                   6480,
                   {919.589, 354.453, 296.211, 586.625},
                   2156.879,
                   0.33}),
    [](const auto& p) { return std::string(p.param.name); });

// Without a turnover no class has a pool and the public holds no rows: a 13-right row gets the
// lone winner's guarantee and nothing else pays. The start-up system has 13 right with the
// chance 0.000410981545 on draw 4970, so it is worth 10 000 000 kr times that.
struct EmptyPoolCase {
    const char* name;
    std::int64_t turnoverKronor;
};

void PrintTo(const EmptyPoolCase& row, std::ostream* os)
{
    *os << row.name;
}

class EmptyPools : public ::testing::TestWithParam<EmptyPoolCase> {};

TEST_P(EmptyPools, payOnlyTheLoneWinnersGuarantee)
{
    const ExpectedPayout payout =
        expectedPayout(test::startUpCodes(), draw4970(), GetParam().turnoverKronor);
    ASSERT_TRUE(payout.forecast);
    // The chance is given to twelve decimals, so its rounding can shift the product with 10 000
    // 000 by at most 0.000005, which the tolerance covers.
    EXPECT_NEAR(payout.forecast->perClass[0], 4109.81545, 1e-5);
    // Compared without a tolerance: an empty pool must give exactly zero, not merely a small
    // amount.
    EXPECT_EQ(payout.forecast->perClass[1], 0);
    EXPECT_EQ(payout.forecast->perClass[2], 0);
    EXPECT_EQ(payout.forecast->perClass[3], 0);
    EXPECT_NEAR(payout.forecast->total, 4109.81545, 1e-5);
}

// A turnover of -5 must give the very same figures as 0, so neither a negative pool nor a negative
// number of public rows may reach the sums.
INSTANTIATE_TEST_SUITE_P(Draw4970, EmptyPools,
                         ::testing::Values(EmptyPoolCase{"noTurnover", 0},
                                           EmptyPoolCase{"negativeTurnoverCountsAsNone", -5}),
                         [](const auto& p) { return std::string(p.param.name); });

// A slow count apart from the code under test: every single row of the system, every outcome
// within three matches of it, and for each such outcome the public's rows and the operator's
// rules worked out from scratch.
ClassAmounts bruteForce(const SignCodeRow& codes, const Draw& draw, double turnover)
{
    const CouponMatrix coupons = generateSystem(codes).coupons;
    // The array is indexed by the number of wrong signs, 0 to 3, and starts at zero when a key is
    // first seen. Thirteen base 3 digits stay below 3^13 = 1 594 323, well within 32 bits.
    std::unordered_map<std::uint32_t, std::array<int, 4>> winners; // outcome in base 3
    // Counts the row it is given, then changes one later match at a time and calls itself, which
    // is why it is a named std::function. Moving on from the changed match means that each set of
    // matches is changed just once. One row gives 1 + 13 * 2 + 78 * 4 + 286 * 8 = 2627 outcomes.
    const std::function<void(ResultRow&, std::size_t, int)> visit =
        [&](ResultRow& outcome, std::size_t from, int wrong) {
            // The first match becomes the highest digit, so the key is later taken apart from the
            // last match backwards. The digits then serve as indexes into odds and shares, which
            // needs the values of Sign to be 0, 1 and 2.
            std::uint32_t key = 0;
            for (const Sign sign : outcome) {
                key = key * 3 + static_cast<std::uint32_t>(sign);
            }
            ++winners[key][static_cast<std::size_t>(wrong)];
            // Three wrong is 10 right, the lowest class that pays, so going deeper would add
            // nothing.
            if (wrong == 3) {
                return;
            }
            for (std::size_t m = from; m < outcome.size(); ++m) {
                const Sign own = outcome[m];
                for (const Sign other : kSigns) {
                    if (other != own) {
                        outcome[m] = other;
                        visit(outcome, m + 1, wrong + 1);
                    }
                }
                // Puts the match back before the next one is tried; otherwise the row would differ
                // in more matches than wrong says.
                outcome[m] = own;
            }
        };
    for (const Coupon& coupon : coupons) {
        // The signs each cell of the coupon covers. The walk below starts at place 0 in each list,
        // so each cell must cover at least one sign.
        std::array<std::vector<Sign>, kMatchCount> signs;
        for (std::size_t m = 0; m < coupon.size(); ++m) {
            for (const Sign sign : kSigns) {
                if (coupon[m].covers(sign)) {
                    signs[m].push_back(sign);
                }
            }
        }
        // Works like an odometer with the first match turning fastest. With two signs in matches 1
        // and 2 and one in the others, the places go (0,0), (1,0), (0,1), (1,1) and then stop.
        std::array<std::size_t, kMatchCount> at{};
        for (bool more = true; more;) {
            ResultRow row;
            for (std::size_t m = 0; m < row.size(); ++m) {
                row[m] = signs[m][at[m]];
            }
            visit(row, 0, 0);
            more = false;
            // Steps the first place that has a sign left. A place that runs out returns to 0 and
            // the step carries to the next match; when all of them run out, more stays false and
            // the coupon is done.
            for (std::size_t m = 0; m < at.size() && !more; ++m) {
                more = ++at[m] < signs[m].size();
                if (!more) {
                    at[m] = 0;
                }
            }
        }
    }
    // Each class's part of the 65 percent of the turnover used below, in the order 13, 12, 11, 10
    // right. At 20 000 000 kr the pool for 13 right is 0.65 * 0.40 * 20 000 000 = 5 200 000 kr.
    const std::array<double, 4> share = {0.40, 0.15, 0.12, 0.25};
    ClassAmounts expected{};
    for (const auto& [key, rows] : winners) {
        std::uint32_t rest = key;
        double p = 1;
        // Entry j is the chance that a public row has j right among the matches handled so far.
        // Before the first match that is surely none, hence the leading 1.
        std::array<double, kMatchCount + 1> publicRight{1.0};
        // Runs backwards because the last match is the lowest digit of the key, with a signed
        // index so that the loop can end below zero.
        for (int m = kMatchCount - 1; m >= 0; --m) {
            const auto s = rest % 3;
            rest /= 3;
            const DrawMatch& match = draw.matches[static_cast<std::size_t>(m)];
            std::array<double, 3> inverse{};
            for (std::size_t t = 0; t < 3; ++t) {
                inverse[t] = 100.0 / (*match.oddsHundredths)[t];
            }
            // Dividing by the sum makes the three chances add up to 1. Odds of 2.00, 3.50 and 4.00
            // give inverses 0.500, 0.286 and 0.250, together 1.036, so the first sign gets 0.483.
            p *= inverse[s] / (inverse[0] + inverse[1] + inverse[2]);
            const auto& percent = *match.publicPercent;
            // Divides by the actual sum rather than 100, so percentages rounded to a sum of 99 or
            // 101 still give proper shares.
            const double q = percent[s] / double(percent[0] + percent[1] + percent[2]);
            // Goes downwards so that entry j - 1 still holds its value from before this match;
            // upwards, one match could count several times. Two matches with q = 0.5 turn {1, 0,
            // 0} into {0.5, 0.5, 0} and then {0.25, 0.5, 0.25}.
            for (std::size_t j = kMatchCount; j > 0; --j) {
                publicRight[j] = publicRight[j] * (1 - q) + publicRight[j - 1] * q;
            }
            publicRight[0] *= 1 - q;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            if (rows[k] == 0) {
                continue;
            }
            const double pool = 0.65 * share[k] * turnover;
            // The number of public rows expected in this class, taking one row for each krona of
            // turnover.
            const double w = turnover * publicRight[kMatchCount - k];
            double amount = 0;
            // With 13 right the amount depends heavily on whether anyone else wins, so it is
            // averaged over the number of other winners. The lower classes simply use the expected
            // number.
            if (k == 0) {
                const double lone = std::max(10'000'000.0, pool);
                // pool / (n + 1) for n >= 1 others, Poisson with mean w, term by term where the
                // terms are not negligible.
                double others = 0;
                // A Poisson count has the standard deviation sqrt(w), so this spans 40 of them on
                // either side; the 60 keeps the range wide when w is small. For w = 4 the reach is
                // 140 and n runs from 1 to 144.
                const double reach = 40 * std::sqrt(w) + 60;
                // Starts at 1, since no other winner is the lone case added afterwards. The test
                // on w keeps log(0) out: with no public rows the sum stays 0 and the amount is the
                // lone winner's in full.
                for (double n = std::max(1.0, std::floor(w - reach)); w > 0 && n <= w + reach;
                     ++n) {
                    // The term is built from logarithms, lgamma(n + 1) being ln(n!), because w^n
                    // and n! would overflow for large n.
                    others += std::exp(-w + n * std::log(w) - std::lgamma(n + 1)) * pool / (n + 1);
                }
                amount = std::exp(-w) * lone + others;
            } else {
                // The system's own winning rows share the pool with the public's, and the amount
                // is cut to whole kronor before the limit is tried: 14.9 becomes 14 and pays
                // nothing, while exactly 15 is paid.
                amount = std::floor(pool / (w + rows[k]));
                amount = amount < 15 ? 0 : amount;
            }
            expected[k] += p * rows[k] * amount;
        }
    }
    return expected;
}

struct CrossCase {
    const char* name;
    Codes codes;
    std::int64_t turnoverKronor;
};

void PrintTo(const CrossCase& row, std::ostream* os)
{
    *os << row.name;
}

class BruteForceCrossCheck : public ::testing::TestWithParam<CrossCase> {};

TEST_P(BruteForceCrossCheck, agreesWithTheSlowCount)
{
    const Draw draw = draw4970();
    const SignCodeRow codes = test::codesFromTexts(GetParam().codes);
    const ExpectedPayout payout = expectedPayout(codes, draw, GetParam().turnoverKronor);
    ASSERT_TRUE(payout.forecast);
    const ClassAmounts slow =
        bruteForce(codes, draw, static_cast<double>(GetParam().turnoverKronor));
    for (std::size_t k = 0; k < slow.size(); ++k) {
        // Mostly relative for large amounts and absolute near zero, so one limit suits both a few
        // kronor and the sums of the huge turnover.
        EXPECT_NEAR(payout.forecast->perClass[k], slow[k], 1e-9 * (1 + slow[k]))
            << 13 - k << " right";
    }
}

// The three turnovers fall on both sides of the guarantee: the pools for 13 right are 5 200 000,
// 780 000 and 26 000 000 000 kr, and just the last exceeds 10 000 000 kr.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, BruteForceCrossCheck,
    ::testing::Values(CrossCase{"startUpSigns", kStartUp, 20'000'000},
                      // A small turnover: the guarantee outweighs the pool.
                      CrossCase{"mixedUSignsSmallTurnover", kMixedUSigns, 3'000'000},
                      CrossCase{"mixedUSignsHugeTurnover", kMixedUSigns, 100'000'000'000}),
    [](const auto& p) { return std::string(p.param.name); });

struct FaultCase {
    const char* name;
    Codes codes;
    // Alters the test's own copy of the draw before the forecast is asked for.
    std::function<void(Draw&)> change;
    ForecastFault fault;
    // Match numbers counted from 1 in rising order, while the draw's matches are indexed from 0.
    std::vector<int> matches;
};

void PrintTo(const FaultCase& row, std::ostream* os)
{
    *os << row.name;
}

class PayoutFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PayoutFaults, areNamedWithEveryMatchAtFault)
{
    Draw draw = draw4970();
    GetParam().change(draw);
    const ExpectedPayout payout =
        expectedPayout(test::codesFromTexts(GetParam().codes), draw, 20'000'000);
    EXPECT_EQ(payout.fault, GetParam().fault);
    EXPECT_EQ(payout.matches, GetParam().matches);
    EXPECT_FALSE(payout.forecast);
}

// The cases also fix the order of the checks: system first, then odds, then shares. Just the first
// fault is named, so ten U-matches with odds missing is NotASystem with no match listed.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, PayoutFaults,
    ::testing::Values(FaultCase{"fiveSecureMatches",
                                {"S1  ", "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                [](Draw&) {},
                                ForecastFault::NotASystem,
                                {}},
                      FaultCase{"tenUMatchesBeforeMissingOdds",
                                {"U1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                [](Draw& d) { d.matches[0].oddsHundredths.reset(); },
                                ForecastFault::NotASystem,
                                {}},
                      FaultCase{"oddsMissingForTwoMatches", kStartUp,
                                [](Draw& d) {
                                    // Match 7 is stripped before match 2, yet the answer must list
                                    // 2 before 7.
                                    d.matches[6].oddsHundredths.reset();
                                    d.matches[1].oddsHundredths.reset();
                                },
                                ForecastFault::NoOdds, std::vector<int>{2, 7}},
                      FaultCase{"oddsBeforeShares", kStartUp,
                                [](Draw& d) {
                                    d.matches[12].oddsHundredths.reset();
                                    d.matches[0].publicPercent.reset();
                                },
                                ForecastFault::NoOdds, std::vector<int>{13}},
                      FaultCase{"sharesMissingOrOfNothing", kStartUp,
                                [](Draw& d) {
                                    d.matches[12].publicPercent.reset();
                                    // Shares that are all zero count as missing, since dividing by
                                    // their sum would be impossible.
                                    d.matches[3].publicPercent = std::array<int, 3>{0, 0, 0};
                                },
                                ForecastFault::NoPublic, std::vector<int>{4, 13}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
