// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trivane {

// One mark on a money axis: whole kronor and its label ("−4 000 kr", "0 kr").
struct KronorTick {
    std::int64_t kronor = 0;
    std::string label;

    bool operator==(const KronorTick&) const = default;
};

// The marks of an axis that holds every value from `lowestOre` to `highestOre` and zero: a
// step of 1, 2 or 5 times a power of ten kronor, the fewest kronor a step that needs no more
// than `maxTicks` marks (at least 2), from the last mark at or below the lowest to the first
// at or above the highest. An axis of zero alone runs from 0 to 100 kr.
std::vector<KronorTick> kronorTicks(std::int64_t lowestOre, std::int64_t highestOre, int maxTicks);

// Whole kronor with the Swedish minus and grouping: "−3 180 kr", "0 kr", "12 500 kr".
std::string signedKronorText(std::int64_t kronor);

} // namespace trivane
