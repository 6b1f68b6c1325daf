// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ExpectedPayout.h"

#include "core/forecast/PoolRules.h"
#include "core/forecast/PoolShare.h"
#include "core/grading/Grading.h"
#include "core/system/CouponGenerator.h"
#include "core/system/Validation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace trivane {

namespace {

// The classes need 10 to 13 right, so the nine U-matches matter from six right on (the four
// secure matches add at most four); fewer right U-matches can never reach a class.
constexpr int kFewestURight = 10 - kSecureMatchCount;
constexpr std::size_t kURightSpan = kUMatchCount - kFewestURight + 1; // 6, 7, 8 and 9 right

constexpr int outcomesOf(int matches)
{
    return matches == 0 ? 1 : 3 * outcomesOf(matches - 1);
}

using RightCounts = std::array<double, kUMatchCount + 1>; // by right matches, 0 to 9

// One outcome of the nine U-matches: its probability, how many of the system's U-rows and what
// share of the public's rows have 6 to 9 of them right.
struct UOutcome {
    double probability = 0;
    std::array<double, kURightSpan> ownRows{};
    std::array<double, kURightSpan> publicShare{};
};

// The U-matches in match order, with their odds and the public's shares.
struct UMatches {
    std::array<std::size_t, kUMatchCount> index{};
    std::array<MatchProbabilities, kUMatchCount> odds{};
    std::array<MatchProbabilities, kUMatchCount> shares{};
};

// Multiplies a count of rows by right matches with one more match: a cell of n signs that holds
// the outcome gives one row more right and n - 1 rows not; one that misses gives n rows not.
void addMatch(RightCounts& counts, int depth, int signs, bool holds)
{
    for (int j = depth + 1; j >= 0; --j) {
        const auto i = static_cast<std::size_t>(j);
        const double stay = j <= depth ? counts[i] * (holds ? signs - 1 : signs) : 0.0;
        const double up = holds && j > 0 ? counts[i - 1] : 0.0;
        counts[i] = stay + up;
    }
}

// The same for the public: right with the share q of the sign that comes in.
void addShare(RightCounts& shares, int depth, double q)
{
    for (int j = depth + 1; j >= 0; --j) {
        const auto i = static_cast<std::size_t>(j);
        const double stay = j <= depth ? shares[i] * (1 - q) : 0.0;
        const double up = j > 0 ? shares[i - 1] * q : 0.0;
        shares[i] = stay + up;
    }
}

// Every single U-row of every coupon, and for each U-match and sign which of them hold it.
struct URows {
    std::size_t count = 0;
    std::array<std::array<std::vector<std::uint8_t>, 3>, kUMatchCount> holds{};
};

URows expandURows(const CouponMatrix& coupons, const UMatches& u)
{
    URows rows;
    for (const Coupon& coupon : coupons) {
        // Counts through the coupon's rows like an odometer over its U-cells' signs.
        std::array<std::vector<Sign>, kUMatchCount> signs;
        for (std::size_t d = 0; d < kUMatchCount; ++d) {
            for (const Sign sign : kSigns) {
                if (coupon[u.index[d]].covers(sign)) {
                    signs[d].push_back(sign);
                }
            }
        }
        std::array<std::size_t, kUMatchCount> at{};
        for (;;) {
            for (std::size_t d = 0; d < kUMatchCount; ++d) {
                for (const Sign sign : kSigns) {
                    rows.holds[d][static_cast<std::size_t>(sign)].push_back(
                        signs[d][at[d]] == sign ? 1 : 0);
                }
            }
            ++rows.count;
            std::size_t d = 0;
            while (d < kUMatchCount && ++at[d] == signs[d].size()) {
                at[d++] = 0;
            }
            if (d == kUMatchCount) {
                break;
            }
        }
    }
    return rows;
}

// Walks the U-matches' outcomes depth first, counting each U-row's right matches on the way
// down, and keeps the outcomes where some row has six or more right.
// `hitsByDepth` holds each row's right matches so far, one level for each depth.
void walkU(const UMatches& u, const URows& rows, int depth,
           std::array<std::vector<std::uint8_t>, kUMatchCount + 1>& hitsByDepth,
           const RightCounts& shares, double probability, std::vector<UOutcome>& out)
{
    const std::vector<std::uint8_t>& hits = hitsByDepth[static_cast<std::size_t>(depth)];
    if (depth == kUMatchCount) {
        UOutcome outcome;
        outcome.probability = probability;
        bool any = false;
        for (const std::uint8_t right : hits) {
            if (right >= kFewestURight) {
                outcome.ownRows[right - kFewestURight] += 1;
                any = true;
            }
        }
        if (any) {
            for (std::size_t j = 0; j < kURightSpan; ++j) {
                outcome.publicShare[j] = shares[j + kFewestURight];
            }
            out.push_back(outcome);
        }
        return;
    }
    const auto d = static_cast<std::size_t>(depth);
    std::vector<std::uint8_t>& next = hitsByDepth[static_cast<std::size_t>(depth) + 1];
    for (const Sign sign : kSigns) {
        const auto s = static_cast<std::size_t>(sign);
        const std::vector<std::uint8_t>& add = rows.holds[d][s];
        for (std::size_t r = 0; r < next.size(); ++r) {
            next[r] = static_cast<std::uint8_t>(hits[r] + add[r]);
        }
        RightCounts nextShares = shares;
        addShare(nextShares, depth, u.shares[d][s]);
        walkU(u, rows, depth + 1, hitsByDepth, nextShares, probability * u.odds[d][s], out);
    }
}

} // namespace

ExpectedPayout expectedPayout(const SignCodeRow& codes, const Draw& draw,
                              std::int64_t turnoverKronor)
{
    if (validateSignCodes(codes) != Validation::Accepted) {
        return ExpectedPayout{std::nullopt, ForecastFault::NotASystem, {}};
    }
    DrawProbabilities odds{};
    DrawProbabilities shares{};
    std::vector<int> noOdds;
    std::vector<int> noShares;
    for (std::size_t m = 0; m < draw.matches.size(); ++m) {
        const auto p = oddsProbabilities(draw.matches[m]);
        const auto q = publicShares(draw.matches[m]);
        if (!p) {
            noOdds.push_back(static_cast<int>(m) + 1);
        } else {
            odds[m] = *p;
        }
        if (!q) {
            noShares.push_back(static_cast<int>(m) + 1);
        } else {
            shares[m] = *q;
        }
    }
    if (!noOdds.empty()) {
        return ExpectedPayout{std::nullopt, ForecastFault::NoOdds, noOdds};
    }
    if (!noShares.empty()) {
        return ExpectedPayout{std::nullopt, ForecastFault::NoPublic, noShares};
    }

    const GeneratedSystem system = generateSystem(codes);
    PayoutForecast forecast;
    forecast.rows = totalRowCount(system.coupons);
    forecast.stakeKronor = static_cast<double>(forecast.rows) * kPoolRules.rowPriceKronor;

    UMatches u;
    std::array<std::size_t, kSecureMatchCount> secure{};
    {
        std::size_t nu = 0;
        std::size_t ns = 0;
        for (std::size_t m = 0; m < codes.size(); ++m) {
            if (codes[m].kind == MatchKind::Secure) {
                secure[ns++] = m;
            } else {
                u.index[nu] = m;
                u.odds[nu] = odds[m];
                u.shares[nu] = shares[m];
                ++nu;
            }
        }
    }
    std::vector<UOutcome> uOutcomes;
    uOutcomes.reserve(outcomesOf(kUMatchCount));
    const URows uRows = expandURows(system.coupons, u);
    RightCounts publicStart{};
    publicStart[0] = 1;
    std::array<std::vector<std::uint8_t>, kUMatchCount + 1> hitsByDepth;
    for (std::vector<std::uint8_t>& hits : hitsByDepth) {
        hits.assign(uRows.count, 0);
    }
    walkU(u, uRows, 0, hitsByDepth, publicStart, 1.0, uOutcomes);

    const double turnover = static_cast<double>(std::max<std::int64_t>(turnoverKronor, 0));
    const auto pools = classPools(turnoverKronor);

    // The secure matches' 81 outcomes: a secure match's cell is the same on every coupon, so
    // each multiplies every U-row alike.
    const Coupon& anyCoupon = system.coupons[0];
    for (int outcome = 0; outcome < outcomesOf(kSecureMatchCount); ++outcome) {
        RightCounts ownSecure{};
        ownSecure[0] = 1;
        RightCounts publicSecure{};
        publicSecure[0] = 1;
        double probability = 1;
        int rest = outcome;
        for (std::size_t d = 0; d < secure.size(); ++d) {
            const auto s = static_cast<std::size_t>(rest % 3);
            rest /= 3;
            const SignCell cell = anyCoupon[secure[d]];
            const int depth = static_cast<int>(d);
            addMatch(ownSecure, depth, cell.signCount(), cell.covers(kSigns[s]));
            addShare(publicSecure, depth, shares[secure[d]][s]);
            probability *= odds[secure[d]][s];
        }
        // i secure matches right beside right - i U-matches, the latter 6 to 9: the weights
        // of the U-rows' counts for each class.
        std::array<std::array<double, kURightSpan>, kPrizeClassCount> ownWeight{};
        std::array<std::array<double, kURightSpan>, kPrizeClassCount> publicWeight{};
        for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
            for (int i = kPrizeClassRights[k] - kUMatchCount; i <= kSecureMatchCount; ++i) {
                const auto j = static_cast<std::size_t>(kPrizeClassRights[k] - i - kFewestURight);
                ownWeight[k][j] = ownSecure[static_cast<std::size_t>(i)];
                publicWeight[k][j] = turnover * publicSecure[static_cast<std::size_t>(i)];
            }
        }
        std::array<bool, kPrizeClassCount> reached{};
        for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
            for (const double weight : ownWeight[k]) {
                reached[k] = reached[k] || weight > 0;
            }
        }
        ClassAmounts sum{};
        // One class for one U-outcome; the class a constant, so the short sums unroll.
        const auto add = [&]<std::size_t k>(const UOutcome& o) {
            // Class k needs at least 9 - k right U-matches.
            constexpr std::size_t fewest = kURightSpan - 1 - k;
            double own = 0;
            for (std::size_t j = fewest; j < kURightSpan; ++j) {
                own += ownWeight[k][j] * o.ownRows[j];
            }
            if (own == 0) {
                return;
            }
            double publicRows = 0;
            for (std::size_t j = fewest; j < kURightSpan; ++j) {
                publicRows += publicWeight[k][j] * o.publicShare[j];
            }
            sum[k] += o.probability * own * amountPerRow(k, pools[k], publicRows, own);
        };
        for (const UOutcome& o : uOutcomes) {
            // A class no row of the system reaches with these secure signs is left out.
            if (reached[0]) {
                add.operator()<0>(o);
            }
            if (reached[1]) {
                add.operator()<1>(o);
            }
            if (reached[2]) {
                add.operator()<2>(o);
            }
            if (reached[3]) {
                add.operator()<3>(o);
            }
        }
        for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
            forecast.perClass[k] += probability * sum[k];
        }
    }
    forecast.total = std::accumulate(forecast.perClass.begin(), forecast.perClass.end(), 0.0);
    return ExpectedPayout{forecast, ForecastFault::None, {}};
}

} // namespace trivane
