// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace trivane {

// The marks, in whole kronor, of an axis that holds every value from `lowestOre` to `highestOre`
// and zero: a step of 1, 2 or 5 times a power of ten kronor, the fewest kronor a step that needs no
// more than `maxTicks` marks (at least 2), from the last mark at or below the lowest to the first
// at or above the highest. An axis of zero alone runs from 0 to 100 kr.
std::vector<std::int64_t> kronorTicks(std::int64_t lowestOre, std::int64_t highestOre,
                                      int maxTicks);

} // namespace trivane
