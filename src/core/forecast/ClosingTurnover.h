// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace trivane {

// Where the turnover at close of play in the panel's field came from, so that the player can
// tell an estimate the program filled in from a figure of his own.
enum class TurnoverSource {
    None,         // nothing filled in and nothing typed
    Typed,        // the player's figure for this draw, or his empty field
    PreviousDraw, // the previous draw's final turnover, for a draw still open
    OwnAtClose,   // the draw's own, once its play has closed
    LastTyped,    // what the player typed last, for another draw
};

// A turnover the program fills in, in whole kronor, and where it came from.
struct FilledTurnover {
    std::int64_t kronor = 0;
    TurnoverSource source = TurnoverSource::None;
    bool operator==(const FilledTurnover&) const = default;
};

} // namespace trivane
