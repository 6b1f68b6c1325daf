// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/RowSummary.h"

namespace trivane {

std::string rowsAndCostLine(long long rows)
{
    return "Rader: " + std::to_string(rows) +
           "   Kostnad: " + std::to_string(rows * kKronorPerRow) + " kr";
}

std::string winningRowsLine(const WinningRows& rows)
{
    return "Vinstrader   13 rätt: " + std::to_string(rows.thirteen) +
           "   12 rätt: " + std::to_string(rows.twelve) +
           "   11 rätt: " + std::to_string(rows.eleven) + "   10 rätt: " + std::to_string(rows.ten);
}

} // namespace trivane
