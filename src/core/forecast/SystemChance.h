// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <array>
#include <optional>

namespace trivane {

// The chance that the best row of the whole system has at least 13, 12, 11 and 10 right, in
// that order, when the matches end as their probabilities say.
using SystemChance = std::array<double, 4>;

// Worked out exactly over every outcome: the secure matches count alike on every coupon and
// are independent of the U-matches, so the nine U-matches' 19 683 outcomes against the 24
// coupons, with the secure matches' chances of coming in, give the whole distribution.
// nullopt while the signs are not four secure matches and nine U-matches.
std::optional<SystemChance> systemChance(const SignCodeRow& codes,
                                         const DrawProbabilities& probabilities);

} // namespace trivane
