// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"

#include <string>

namespace trivane {

// One row costs one krona.
inline constexpr long long kKronorPerRow = 1;

// "Rader: 80   Kostnad: 80 kr": what the system plays and costs.
std::string rowsAndCostLine(long long rows);

// "Vinstrader   13 rätt: 0   12 rätt: 1   11 rätt: 9   10 rätt: 18": the rows in each prize
// class, which is what the prize depends on.
std::string winningRowsLine(const WinningRows& rows);

} // namespace trivane
