// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Sign.h"

namespace trivane {

// Maps signs to their characters and back; signFromChar is case-sensitive, so 'x' gives nullopt.
char signChar(Sign sign)
{
    switch (sign) {
    case Sign::One:
        return '1';
    case Sign::X:
        return 'X';
    case Sign::Two:
        return '2';
    }
    // Reached only by a value outside the three enumerators, such as one from a cast.
    return '?';
}

std::optional<Sign> signFromChar(char c)
{
    switch (c) {
    case '1':
        return Sign::One;
    case 'X':
        return Sign::X;
    case '2':
        return Sign::Two;
    default:
        return std::nullopt;
    }
}

} // namespace trivane
