// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/Draw.h"

#include <cmath>

namespace trivane {

std::optional<MatchProbabilities> oddsProbabilities(const DrawMatch& match)
{
    if (!match.oddsHundredths) {
        return std::nullopt;
    }
    for (const int odds : *match.oddsHundredths) {
        if (odds <= 100) {
            return std::nullopt; // no odds at all: the check never lets these through
        }
    }
    MatchProbabilities p{};
    double sum = 0;
    for (std::size_t s = 0; s < p.size(); ++s) {
        p[s] = 100.0 / (*match.oddsHundredths)[s];
        sum += p[s];
    }
    for (double& share : p) {
        share /= sum;
    }
    return p;
}

std::optional<DrawProbabilities> drawProbabilities(const Draw& draw)
{
    DrawProbabilities out{};
    for (std::size_t m = 0; m < out.size(); ++m) {
        const auto p = oddsProbabilities(draw.matches[m]);
        if (!p) {
            return std::nullopt;
        }
        out[m] = *p;
    }
    return out;
}

bool underplayed(const DrawMatch& match, Sign sign,
                 const std::optional<std::array<int, 3>>& ownPercent)
{
    if (!match.publicPercent) {
        return false;
    }
    const auto s = static_cast<std::size_t>(sign);
    if (ownPercent) {
        return (*ownPercent)[s] - (*match.publicPercent)[s] >= 5;
    }
    const auto p = oddsProbabilities(match);
    if (!p) {
        return false;
    }
    // Decided on the figures the player is shown, the odds' chance in tenths of a point against
    // the public's whole percent, so the mark and its tooltip agree; an unrounded difference
    // of doubles would let rounding noise decide right on the boundary.
    const long long oddsTenths = std::llround((*p)[s] * 1000.0);
    return oddsTenths - 10LL * (*match.publicPercent)[s] >= 50;
}

} // namespace trivane
