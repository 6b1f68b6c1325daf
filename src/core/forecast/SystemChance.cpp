// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SystemChance.h"

#include "core/system/CouponGenerator.h"
#include "core/system/Validation.h"

#include <algorithm>
#include <cstdint>

namespace trivane {

namespace {

using Hits = std::array<std::uint8_t, kCouponCount>;

// For each U-match in match order and each of its outcomes, which coupons cover it.
struct UCover {
    std::array<std::array<Hits, 3>, kUMatchCount> covers{};
    std::array<MatchProbabilities, kUMatchCount> probabilities{};
};

// Walks the U-matches' outcomes depth first, counting each coupon's right U-matches on the way
// down, and adds each outcome's probability to the class of its best coupon.
void walk(const UCover& cover, std::size_t position, const Hits& hits, double probability,
          std::array<double, kUMatchCount + 1>& best)
{
    if (position == kUMatchCount) {
        best[*std::max_element(hits.begin(), hits.end())] += probability;
        return;
    }
    for (std::size_t s = 0; s < 3; ++s) {
        const double p = cover.probabilities[position][s];
        if (p == 0) {
            continue;
        }
        Hits next;
        const Hits& add = cover.covers[position][s];
        for (std::size_t c = 0; c < next.size(); ++c) {
            next[c] = static_cast<std::uint8_t>(hits[c] + add[c]);
        }
        walk(cover, position + 1, next, probability * p, best);
    }
}

} // namespace

std::optional<SystemChance> systemChance(const SignCodeRow& codes,
                                         const DrawProbabilities& probabilities)
{
    if (validateSignCodes(codes) != Validation::Accepted) {
        return std::nullopt;
    }
    const GeneratedSystem system = generateSystem(codes);

    UCover cover;
    // How many secure matches come in: each does with the chance of the signs its cell covers.
    std::array<double, kSecureMatchCount + 1> secureRight{1.0};
    std::size_t position = 0;
    int secure = 0;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        if (codes[m].kind == MatchKind::Secure) {
            double in = 0;
            for (const Sign sign : kSigns) {
                if (codes[m].cell.covers(sign)) {
                    in += probabilities[m][static_cast<std::size_t>(sign)];
                }
            }
            ++secure;
            for (int k = secure; k >= 0; --k) {
                const auto i = static_cast<std::size_t>(k);
                secureRight[i] = secureRight[i] * (1 - in) + (k > 0 ? secureRight[i - 1] * in : 0);
            }
            continue;
        }
        cover.probabilities[position] = probabilities[m];
        for (std::size_t c = 0; c < system.coupons.size(); ++c) {
            for (const Sign sign : kSigns) {
                cover.covers[position][static_cast<std::size_t>(sign)][c] =
                    system.coupons[c][m].covers(sign) ? 1 : 0;
            }
        }
        ++position;
    }

    std::array<double, kUMatchCount + 1> uBest{};
    walk(cover, 0, Hits{}, 1.0, uBest);

    SystemChance chance{};
    for (std::size_t k = 0; k < chance.size(); ++k) {
        const int needed = kMatchCount - static_cast<int>(k);
        for (int s = 0; s <= kSecureMatchCount; ++s) {
            for (int u = std::max(0, needed - s); u <= kUMatchCount; ++u) {
                chance[k] +=
                    secureRight[static_cast<std::size_t>(s)] * uBest[static_cast<std::size_t>(u)];
            }
        }
    }
    return chance;
}

} // namespace trivane
