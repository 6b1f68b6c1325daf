// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/grading/Grading.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trivane {

struct Prognosis {
    // What one winning row would get in each class if the matches end as the result row:
    // 13 right as the expected amount, not rounded; the others rounded down to whole kronor,
    // and 0 for a class that pays nothing. Set exactly when fault is None.
    std::optional<ClassAmounts> perRow;
    ForecastFault fault = ForecastFault::None; // None, NotASystem or NoPublic
    std::vector<int> matches; // for NoPublic: every match without shares, 1..13, ascending
    bool operator==(const Prognosis&) const = default;
};

// The amounts per row for the result row on the draw with the given turnover at close of play
// (whole kronor; below 0 counts as 0), with the system's own rows in each class sharing the
// pool (at least one row, as if a row of the player's won it). Without a system the amounts
// are those of a single row; signs that are not four secure matches and nine U-matches give
// NotASystem. Needs no odds. Pure and safe to call from any thread.
Prognosis prognosis(const std::optional<SignCodeRow>& system, const ResultRow& result,
                    const Draw& draw, std::int64_t turnoverKronor);

} // namespace trivane
