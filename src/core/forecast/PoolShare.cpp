// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/PoolShare.h"

#include "core/forecast/PoolRules.h"

#include <algorithm>
#include <cmath>

namespace trivane {

std::optional<MatchProbabilities> publicShares(const DrawMatch& match)
{
    if (!match.publicPercent) {
        return std::nullopt;
    }
    double sum = 0;
    for (const int share : *match.publicPercent) {
        if (share < 0) {
            return std::nullopt; // the check never lets these through
        }
        sum += share;
    }
    if (sum <= 0) {
        return std::nullopt;
    }
    MatchProbabilities q{};
    for (std::size_t s = 0; s < q.size(); ++s) {
        q[s] = (*match.publicPercent)[s] / sum;
    }
    return q;
}

std::array<double, kPrizeClassCount> classPools(std::int64_t turnoverKronor)
{
    const double turnover = static_cast<double>(std::max<std::int64_t>(turnoverKronor, 0));
    std::array<double, kPrizeClassCount> pools{};
    for (std::size_t k = 0; k < pools.size(); ++k) {
        pools[k] = kPoolRules.paidBackShare * kPoolRules.classShare[k] * turnover;
    }
    return pools;
}

double thirteenRightAmount(double pool, double publicRows)
{
    const double guaranteed = std::max(kPoolRules.loneThirteenKronor, pool);
    if (publicRows <= 0) {
        return guaranteed;
    }
    // Nobody else with probability e^-W; else the pool shared with the others, whose
    // expected share 1/(n+1) sums to (1 - e^-W)/W less the term for nobody.
    const double nobody = std::exp(-publicRows);
    return nobody * guaranteed + pool * (-std::expm1(-publicRows) / publicRows - nobody);
}

} // namespace trivane
