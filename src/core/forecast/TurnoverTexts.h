// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ClosingTurnover.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

// The turnover at close of play as the player types it: whole kronor, grouped or not
// ("20 000 000", "20000000"), "kr" after it allowed; nullopt for text that is no number.
std::optional<std::int64_t> parseTurnoverField(std::string_view text);
// "20 000 000", as the field shows a turnover the program filled in.
std::string turnoverFieldText(std::int64_t kronor);

// The turnover the field starts with when a draw arrives, or when the draw held comes again:
// what the player typed for this very draw; else a draw closed for play gives its own; an open
// draw the previous draw's final turnover when that is known and larger than its own so far;
// else what the player typed last, for another draw; else nothing. Typed figures of 0 count
// as none.
std::optional<FilledTurnover> startingTurnover(const Draw& draw, bool closeHasPassed,
                                               std::optional<std::int64_t> previousTurnoverOre,
                                               std::optional<std::int64_t> typedForDraw,
                                               std::optional<std::int64_t> typedLast);
// Whether the draw's play has closed: its close has passed or the operator no longer calls it
// "Open". A draw that names no state is taken by its close of play alone.
bool playHasClosed(const Draw& draw, bool closeHasPassed);
// The small line under the field of `draw`: "Omgång 4969:s omsättning", "Omgångens omsättning
// vid spelstopp", "Senast angiven"; empty for the player's own figure and for none.
std::string turnoverSourceText(TurnoverSource source, const Draw& draw);

// The previous draw's final turnover, in öre, from the operator's answer for its result: only
// from a settled result of exactly `previousDraw` whose turnover reads and is above 0.
std::optional<std::int64_t> previousTurnoverOre(const RawDrawResult& raw, int previousDraw);

} // namespace trivane
