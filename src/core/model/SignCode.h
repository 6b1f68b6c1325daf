// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/SignCell.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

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

} // namespace trivane
