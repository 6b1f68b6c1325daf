// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/SwedishNumber.h"

namespace trivane {

// Groups decimal digits in threes, keeping a minus sign out of the count.
std::string groupedNumber(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // For -1234, three digits remain at i = 2, giving "-1 234"; i > sign prevents a leading
        // blank.
        if (i > sign && (digits.size() - i) % 3 == 0) {
            out += kNoBreakSpace;
        }
        out += digits[i];
    }
    return out;
}

} // namespace trivane
