// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace trivane {

// The three outcomes of a match, as the pools coupon writes them: "1", "X", "2".
enum class Sign : std::uint8_t { One, X, Two };

inline constexpr std::array<Sign, 3> kSigns = {Sign::One, Sign::X, Sign::Two};

char signChar(Sign sign);
std::optional<Sign> signFromChar(char c);

} // namespace trivane
