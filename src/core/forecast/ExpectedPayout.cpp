// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ExpectedPayout.h"

#include "core/forecast/PayoutModel.h"
#include "core/forecast/PoolShare.h"
#include "core/system/Validation.h"

#include <vector>

namespace trivane {

// Checks that a forecast can be made and then hands the work to PayoutModel. The signs are
// validated first, then one pass over the matches gathers chances and public shares along with the
// numbers of the matches lacking either, and only a week with no gaps reaches the model. The
// shorter overload calls the full one.
ExpectedPayout expectedPayout(const SignCodeRow& codes, const ForecastInputs& inputs)
{
    if (validateSignCodes(codes) != Validation::Accepted) {
        return ExpectedPayout{std::nullopt, ForecastFault::NotASystem, {}};
    }
    DrawProbabilities chances{};
    DrawProbabilities shares{};
    std::vector<int> noOdds;
    std::vector<int> noShares;
    for (std::size_t m = 0; m < inputs.draw.matches.size(); ++m) {
        const auto p = matchChances(inputs, m);
        const auto q = publicShares(inputs.draw.matches[m]);
        if (!p) {
            noOdds.push_back(static_cast<int>(m) + 1);
        } else {
            chances[m] = *p;
        }
        if (!q) {
            noShares.push_back(static_cast<int>(m) + 1);
        } else {
            shares[m] = *q;
        }
    }
    // Both lists are complete by now, so every match at fault is named at once; when odds and
    // shares are both missing, the odds alone are reported.
    if (!noOdds.empty()) {
        return ExpectedPayout{std::nullopt, ForecastFault::NoOdds, noOdds};
    }
    if (!noShares.empty()) {
        return ExpectedPayout{std::nullopt, ForecastFault::NoPublic, noShares};
    }
    const PayoutModel model(chances, shares, inputs.turnoverKronor, inputs.jackpotKronor);
    return ExpectedPayout{model.forecast(codes), ForecastFault::None, {}};
}

ExpectedPayout expectedPayout(const SignCodeRow& codes, const Draw& draw,
                              std::int64_t turnoverKronor)
{
    return expectedPayout(codes, ForecastInputs{draw, {}, turnoverKronor, std::nullopt});
}

} // namespace trivane
