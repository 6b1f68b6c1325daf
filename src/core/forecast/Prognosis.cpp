// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/Prognosis.h"

#include "core/forecast/PoolShare.h"
#include "core/system/CouponGenerator.h"
#include "core/system/Validation.h"

#include <algorithm>

namespace trivane {

// Works out what one winning row gets in each class for a given result row. It checks the signs,
// builds the spread of the public's right matches one match at a time, then hands amountPerRow
// each pool with the public's expected rows and the system's own. Missing shares do not stop the
// loop, so that every such match is listed.
Prognosis prognosis(const std::optional<SignCodeRow>& system, const ResultRow& result,
                    const Draw& draw, std::int64_t turnoverKronor)
{
    if (system && validateSignCodes(*system) != Validation::Accepted) {
        return Prognosis{std::nullopt, ForecastFault::NotASystem, {}};
    }
    // The share of the public's rows by right matches, match by match.
    std::array<double, kMatchCount + 1> publicRight{1.0};
    std::vector<int> noShares;
    for (std::size_t m = 0; m < draw.matches.size(); ++m) {
        const auto q = publicShares(draw.matches[m]);
        if (!q) {
            noShares.push_back(static_cast<int>(m) + 1);
            continue;
        }
        const double in = (*q)[static_cast<std::size_t>(result[m])];
        // Runs downwards so that publicRight[j - 1] is still the value before this match: shares
        // 0.6 then 0.5 turn {0.4, 0.6} into {0.2, 0.5, 0.3}.
        for (std::size_t j = m + 1; j > 0; --j) {
            publicRight[j] = publicRight[j] * (1 - in) + publicRight[j - 1] * in;
        }
        publicRight[0] *= 1 - in;
    }
    if (!noShares.empty()) {
        return Prognosis{std::nullopt, ForecastFault::NoPublic, noShares};
    }
    WinningRows own{};
    if (system) {
        own = winningRows(generateSystem(*system).coupons, result);
    }
    const double turnover = static_cast<double>(std::max<std::int64_t>(turnoverKronor, 0));
    const auto pools = classPools(turnoverKronor);
    ClassAmounts perRow{};
    for (std::size_t k = 0; k < perRow.size(); ++k) {
        const auto right = static_cast<std::size_t>(kPrizeClassRights[k]);
        // The turnover serves as the number of public rows because a row costs 1 krona.
        perRow[k] = amountPerRow(k, pools[k], turnover * publicRight[right],
                                 static_cast<double>(std::max<long long>(own[k], 1)));
    }
    return Prognosis{perRow, ForecastFault::None, {}};
}

} // namespace trivane
