// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivane {

// What the window shows of a draw, in Swedish. "–" stands for what the operator left out.

// A chance: below 1 % as "1 på 2 433", otherwise in percent with one decimal, "5,6 %"
// (grouped and before "%" with U+00A0).
std::string probabilityText(double probability);

// "Omgång 4970"
std::string drawNumberText(const Draw& draw);
// "Spelstopp lördag 12 september 15:59": the operator's own clock, whatever the machine's.
std::string closeOfPlayText(const Draw& draw);
// "Omsättning 1 424 395 kr" in whole kronor; nullopt without a turnover.
std::optional<std::string> turnoverText(const Draw& draw);

// "Sunderland – Arsenal"
std::string matchNames(const DrawMatch& match);
// The names with " *" when the match has an event comment, which then explains the mark.
std::string matchCellText(const DrawMatch& match);
// "7,50"
std::string oddsText(const DrawMatch& match, Sign sign);
// "24"
std::string publicText(const DrawMatch& match, Sign sign);
// "Understreckat: oddsen ger 64,9 %, folket har spelat 57 %" for an underplayed sign; with the
// player's own percentages for the match, "Understreckat: egna procent ger 50 %, …".
std::optional<std::string>
underplayedText(const DrawMatch& match, Sign sign,
                const std::optional<std::array<int, 3>>& ownPercent = std::nullopt);

// "odds saknas för match 3", "odds saknas för matcherna 3, 5 och 7": what is missing and
// where, matches 1..13 in order; empty without a match.
std::string missingForMatches(std::string_view what, const std::vector<int>& matches);

} // namespace trivane
