// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Sign.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

// A sign cell: which of the three signs a coupon covers for one match. Its text has three
// positions, "1" first, "X" second, "2" third, each a blank where the sign is not covered, so
// the seven non-empty cells are "1  ", " X ", "  2", "1X ", "1 2", " X2" and "1X2".
// A default cell covers nothing; it only stands in until a coupon is generated.
class SignCell {
public:
    constexpr SignCell() = default;

    // Reads one of the seven cell texts; anything else is not a cell.
    static constexpr std::optional<SignCell> fromText(std::string_view text)
    {
        if (text.size() != 3) {
            return std::nullopt;
        }
        constexpr char marks[3] = {'1', 'X', '2'};
        std::uint8_t mask = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (text[i] == marks[i]) {
                mask |= static_cast<std::uint8_t>(1U << i);
            } else if (text[i] != ' ') {
                return std::nullopt;
            }
        }
        if (mask == 0) {
            return std::nullopt;
        }
        return SignCell(mask);
    }

    // This cell with one more sign covered.
    constexpr SignCell with(Sign sign) const
    {
        return SignCell(static_cast<std::uint8_t>(m_mask | (1U << static_cast<unsigned>(sign))));
    }

    constexpr bool covers(Sign sign) const
    {
        return (m_mask & (1U << static_cast<unsigned>(sign))) != 0;
    }

    // How many signs the cell covers: the cell's factor in a coupon's row count.
    constexpr int signCount() const
    {
        return ((m_mask & 1U) != 0) + ((m_mask & 2U) != 0) + ((m_mask & 4U) != 0);
    }

    // The three-character text, blanks included.
    std::string text() const;

    // The cell without its blanks ("1X ", "1X"), as the operator's upload lines want it.
    std::string token() const;

    constexpr bool operator==(const SignCell&) const = default;

private:
    constexpr explicit SignCell(std::uint8_t mask)
        : m_mask(mask)
    {}

    std::uint8_t m_mask = 0;
};

// For tables of constant cells; a text that is no cell does not compile in a constant context.
consteval SignCell cell(std::string_view text)
{
    const auto parsed = SignCell::fromText(text);
    if (!parsed) {
        throw "not a sign cell";
    }
    return *parsed;
}

} // namespace trivane
