// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trivane {

// The blank Swedish writes between groups of digits and before "%": U+00A0, so a number never
// breaks over two lines.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Grouped by three from the right: 1424395 is "1 424 395" (with U+00A0).
std::string groupedNumber(std::int64_t value);

} // namespace trivane
