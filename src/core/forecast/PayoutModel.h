// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/model/Counts.h"
#include "core/model/PrizeClasses.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace trivane {

// The U-matches' half of a system: for each outcome of the nine U-matches where some U-row has
// six or more right, in the order of the template's outcomes (see PayoutModel), its probability
// and the share of the public's rows with 6, 7, 8 and 9 of them right.
struct USide {
    std::vector<double> probability;
    std::array<std::vector<double>, 4> publicShare; // [0] 6 right … [3] 9 right
};

// The secure matches' half: each outcome of the four secure matches that can happen and leaves
// some row a chance of a class, with its probability, how many of the four the system holds,
// and the system's and the public's rows (the latter in rows of the turnover) by right secure
// matches, 0 to 4.
struct SecureOutcome {
    double probability = 0;
    int held = 0;
    std::array<double, kSecureMatchCount + 1> ownRows{};
    std::array<double, kSecureMatchCount + 1> publicRows{};
};

struct SecureSide {
    std::vector<SecureOutcome> outcomes;
    long long rows = 0; // every single row of the system
};

// The expected payout's model for one week's figures, ready to value many systems. The U-rows
// of every system are the template's rows read around the U-signs, so how many U-rows have so
// many right in an outcome is worked out once, for the template; a system's U-side only
// weighs those outcomes with its U-matches' chances and the public's shares. The two halves
// can be made apart and combined, so systems that share one half share its work.
class PayoutModel {
public:
    // `chances` and `shares` per match, each summing to 1; a turnover below 0 counts as 0; the
    // jackpot, when above the 13-right pool, takes its place.
    PayoutModel(const DrawProbabilities& chances, const DrawProbabilities& shares,
                std::int64_t turnoverKronor, std::optional<std::int64_t> jackpotKronor);

    // The halves of a system of four secure matches and nine U-matches. `side` keeps its
    // storage from one call to the next.
    void fillUSide(const SignCodeRow& codes, USide& side) const;
    SecureSide secureSide(const SignCodeRow& codes) const;

    PayoutForecast forecast(const SecureSide& secure, const USide& u) const;
    PayoutForecast forecast(const SignCodeRow& codes) const;

private:
    DrawProbabilities m_chances;
    DrawProbabilities m_shares;
    double m_turnover = 0;
    std::array<double, kPrizeClassCount> m_pools{};
};

} // namespace trivane
