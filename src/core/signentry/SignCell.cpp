/*
 * Turns signs into the characters 1, X and 2 and back, and writes a cell in two forms: fixed-width
 * text, and a token made from that text by dropping the blanks.
 */
#include "signentry/SignCell.h"

namespace trivane {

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

std::string SignCell::text() const
{
    std::string text(3, ' ');
    for (const Sign sign : {Sign::One, Sign::X, Sign::Two}) {
        if (covers(sign)) {
            // The enum value is the column, so X with 2 gives " X2", and token() makes "X2" of it.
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
