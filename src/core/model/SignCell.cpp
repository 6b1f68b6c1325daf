// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/SignCell.h"

namespace trivane {

// Writes a cell at fixed positions; token strips the blanks from that text, so both keep the same
// sign order.
std::string SignCell::text() const
{
    std::string text(3, ' ');
    for (const Sign sign : kSigns) {
        if (covers(sign)) {
            // The enum value is the position: X is 1, the middle character.
            text[static_cast<std::size_t>(sign)] = signChar(sign);
        }
    }
    return text;
}

std::string SignCell::token() const
{
    std::string token;
    for (const char c : text()) {
        if (c != ' ') {
            token += c;
        }
    }
    return token;
}

} // namespace trivane
