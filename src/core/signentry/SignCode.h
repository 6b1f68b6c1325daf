#pragma once

#include "signentry/SignCell.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

inline constexpr int kMatchCount = 13;

// A secure match is played with its own cell on every coupon; a U-match takes its cells from
// the system template, read around its one U-sign.
enum class MatchKind { Secure, U };

// What the player chose for one match: its kind and its cell. Written as four characters,
// the kind letter "S" or "U" and the cell ("S1X ", "U X ").
struct SignCode {
    MatchKind kind = MatchKind::U;
    SignCell cell;

    std::string text() const;
    static std::optional<SignCode> fromText(std::string_view text);

    bool operator==(const SignCode&) const = default;
};

using SignCodeRow = std::array<SignCode, kMatchCount>;

// The sign sliders run from 1 to 10; each value stands for one code of a fixed table.
inline constexpr int kSignSliderMinimum = 1;
inline constexpr int kSignSliderMaximum = 10;
std::optional<SignCode> signCodeForSliderValue(int value);

} // namespace trivane
