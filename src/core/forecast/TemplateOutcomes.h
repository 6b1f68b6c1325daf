// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trivane {

// The classes need 10 to 13 right, so the nine U-matches matter from six right on.
inline constexpr int kFewestURight = 10 - kSecureMatchCount;
inline constexpr int kURightSpan = kUMatchCount - kFewestURight + 1; // 6, 7, 8 and 9 right
inline constexpr std::uint16_t kPadding = 0xFFFF;
// The outcomes are taken four at a time by the class sums.
inline constexpr std::size_t kLanes = 4;

constexpr int power3(int n)
{
    return n == 0 ? 1 : 3 * power3(n - 1);
}

// The U-matches' outcomes seen in the template's frame, where sign 1 stands for the U-sign:
// digit d (the d-th U-match) weighs 3^(8 - d). They are ordered by the most right any U-row
// has, 9 first, so the outcomes where some row has at least j right come first, each group
// padded to whole lanes.
struct TemplateOutcomes {
    std::vector<std::uint16_t> outcome;                  // kPadding for a padding entry
    std::array<std::vector<double>, kURightSpan> rows{}; // U-rows with 6, 7, 8, 9 right
    std::array<std::size_t, kURightSpan> reaching{};     // entries with a row at 6, 7, 8, 9+
};

// Worked out once, on first use, for the template every system shares.
const TemplateOutcomes& templateOutcomes();

} // namespace trivane
