// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/model/Sign.h"
#include "core/operator/Draw.h"

#include <optional>
#include <string>
#include <string_view>

namespace trivane {

// The player's own percentages as the editor and the panel write them, in Swedish.

// The odds' chances of the match's signs in whole percent, summing to 100: each rounded down,
// then the points left over given to the largest remainders (the earlier sign first on a tie),
// so that the editor starts from a row it would accept; nullopt without odds.
std::optional<OwnPercent> oddsPercent(const DrawMatch& match);

// A match's three fields as the player typed them: whole numbers from 0 to 100, blanks around
// them and a "%" after them allowed, that sum to 100; nullopt for anything else.
std::optional<OwnPercent> parseOwnPercent(std::string_view one, std::string_view x,
                                          std::string_view two);

// "Procenten för match 5 ska vara tre heltal som tillsammans blir 100", for match 1..13.
std::string ownPercentFault(int match);

// "egen 50–30–20": the one cell across the odds of a match with the player's own percentages.
std::string ownPercentCellText(const OwnPercent& own);

// "Egna procent: 50 % 1, 30 % X, 20 % 2; oddsen säger 45 %, 29 %, 26 %" (the odds' figures
// as oddsPercent gives them), or "…; odds saknas" for a match without odds: the tooltip and
// the screen reader's text of the match's odds cells.
std::string ownPercentDescription(const OwnPercent& own, const DrawMatch& match);

} // namespace trivane
