// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ForecastInputs.h"

#include "core/operator/LiveDraw.h"

namespace trivane {

namespace {

// Own percentages as typed are three whole numbers summing to 100; anything else (never let
// through by the editor) leaves the odds standing.
std::optional<MatchProbabilities> ownChances(const OwnPercent& percent)
{
    int sum = 0;
    for (const int share : percent) {
        // The range test is needed besides the sum: 150, -50 and 0 add up to 100 but would give a
        // chance below 0.
        if (share < 0 || share > 100) {
            return std::nullopt;
        }
        sum += share;
    }
    if (sum != 100) {
        return std::nullopt;
    }
    MatchProbabilities p{};
    for (std::size_t s = 0; s < p.size(); ++s) {
        p[s] = static_cast<double>(percent[s]) / 100.0;
    }
    return p;
}

} // namespace

std::optional<MatchProbabilities> matchChances(const ForecastInputs& inputs, std::size_t match)
{
    const DrawMatch& m = inputs.draw.matches[match];
    if (hasEnded(m)) {
        MatchProbabilities certain{};
        // An ended match must have a value from liveSign, as it is dereferenced unchecked. The
        // other two signs keep the 0 from the initializer.
        certain[static_cast<std::size_t>(*liveSign(m))] = 1.0;
        return certain;
    }
    if (inputs.ownPercent[match]) {
        // A row that ownChances turns down falls through to the odds instead of leaving the match
        // without chances.
        if (const auto own = ownChances(*inputs.ownPercent[match])) {
            return own;
        }
    }
    return oddsProbabilities(m);
}

std::optional<DrawProbabilities> forecastChances(const ForecastInputs& inputs)
{
    DrawProbabilities chances{};
    for (std::size_t m = 0; m < chances.size(); ++m) {
        const auto p = matchChances(inputs, m);
        // One match without chances voids the whole draw, so callers never get a row where a match
        // is left at 0, 0, 0.
        if (!p) {
            return std::nullopt;
        }
        chances[m] = *p;
    }
    return chances;
}

} // namespace trivane
