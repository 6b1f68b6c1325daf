// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/SignCode.h"

#include <array>
#include <vector>

namespace trivane {

// Every system one change away from `codes` at the same stake, kept matches unchanged, in a
// fixed order: another U-sign for one U-match; another set of as many signs for one secure
// match; a secure match and a U-match swapping roles, the U-match taking any set of the secure
// one's size and the secure one any U-sign; and, beyond those, two secure matches of different
// sizes trading them, each taking any set of the other's size, so a hedge can move in one step.
std::vector<SignCodeRow> searchNeighbours(const SignCodeRow& codes,
                                          const std::array<bool, kMatchCount>& kept);

} // namespace trivane
