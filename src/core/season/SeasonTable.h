// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace trivane {

inline constexpr std::size_t kSeasonColumnCount = 8;
inline constexpr std::array<std::string_view, kSeasonColumnCount> kSeasonColumnNames = {
    "Vecka", "Omgång", "Rader", "Insats", "Förväntat", "Rätt", "Vinst", "Netto"};

// A week's row in the table, column by column: "2026-12-26", "4973", "480", "480 kr",
// "390 kr", "11", "15 078,00 kr", "14 598,00 kr"; "–" for what is not known.
using SeasonRowTexts = std::array<std::string, kSeasonColumnCount>;
SeasonRowTexts seasonRowTexts(const SeasonWeek& week);

// "2026-12-26".
std::string isoDate(const LocalDateTime& when);

// The weeks as a spreadsheet reads them: UTF-8 with a byte-order mark, CR LF, ";" between
// fields, the column names above, oldest week first; numbers without blanks or "kr", money
// with two decimals after a decimal comma, an unknown value empty.
std::string seasonCsv(const std::vector<SeasonWeek>& weeks);

// What "Läs in rapporter…" did: "12 veckor inlästa, 2 filer var inga rapporter".
std::string importSummaryText(int added, int notReports);

} // namespace trivane
