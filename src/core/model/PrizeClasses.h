// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace trivane {

// The four prize classes of Stryktipset, best first: every table of the program that has one
// entry per class is indexed in this order.
inline constexpr std::size_t kPrizeClassCount = 4;
inline constexpr std::array<int, kPrizeClassCount> kPrizeClassRights = {13, 12, 11, 10};
// As the operator names them and as the window writes them.
inline constexpr std::array<std::string_view, kPrizeClassCount> kPrizeClassNames = {
    "13 rätt", "12 rätt", "11 rätt", "10 rätt"};

// The class of a row with `right` matches right; nullopt below 10 right.
constexpr std::optional<std::size_t> prizeClassOf(int right)
{
    if (right < kPrizeClassRights.back() || right > kPrizeClassRights.front()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(kPrizeClassRights.front() - right);
}

} // namespace trivane
