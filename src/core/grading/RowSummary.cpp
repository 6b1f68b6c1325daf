// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/RowSummary.h"

namespace trivane {

// Builds two summary lines from counts the caller has already worked out.
std::string rowsAndCostLine(long long rows)
{
    return "Rader: " + std::to_string(rows) +
           "   Kostnad: " + std::to_string(rows * kKronorPerRow) + " kr";
}

std::string winningRowsLine(const WinningRows& rows)
{
    std::string line = "Vinstrader";
    for (std::size_t i = 0; i < kPrizeClassCount; ++i) {
        // Names and counts share the best-first class order, so one index serves both.
        line += "   " + std::string(kPrizeClassNames[i]) + ": " + std::to_string(rows[i]);
    }
    return line;
}

} // namespace trivane
