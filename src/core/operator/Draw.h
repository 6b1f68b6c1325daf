// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/Sign.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace trivane {

// The goals of a match as they stand.
struct MatchScore {
    int home = 0;
    int away = 0;
    bool operator==(const MatchScore&) const = default;
};

// One match of a draw, as the operator describes it before the kick-off and during play.
struct DrawMatch {
    std::string home;
    std::string away;
    // How the public has played 1, X and 2, in whole percent.
    std::optional<std::array<int, 3>> publicPercent;
    // The decimal odds of 1, X and 2 in hundredths: "7,50" is 750. Kept exact, so the
    // probabilities are worked out from exactly what the operator wrote.
    std::optional<std::array<int, 3>> oddsHundredths;
    std::string comment; // "Matchen lottad till en 1:a"; empty when there is none
    // The operator's own words for the state of play ("Inte startat", "Halvtid", "Slut"), its
    // number for it, and its fixed name ("NotStarted", "Halftime", "Ended", "Postponed");
    // empty or nullopt when the answer gives none.
    std::string status;
    std::optional<int> statusId;
    std::string sportEventStatus;
    // The "Current" score; nullopt until the match has started.
    std::optional<MatchScore> score;
    bool operator==(const DrawMatch&) const = default;
};

// A week's draw: its number, the close of play, the turnover so far and the 13 matches.
struct Draw {
    int drawNumber = 0;
    // As the operator writes it, with its own offset: "2026-09-12T15:59:00+02:00".
    std::string regCloseTime;
    // When play opened, in the same form; empty when the answer gives none. A report made
    // between this and the close of play belongs to this draw's week.
    std::string regOpenTime;
    // "Open" before the close of play, "Closed" during play, "Finalized" once settled, as the
    // operator writes it; empty when the answer gives none.
    std::string drawState;
    std::optional<std::int64_t> turnoverOre;
    std::array<DrawMatch, kMatchCount> matches{};
    bool operator==(const Draw&) const = default;
};

using MatchProbabilities = std::array<double, 3>; // 1, X, 2; summing to 1
using DrawProbabilities = std::array<MatchProbabilities, kMatchCount>;

// The match's probabilities from its odds, with the bookmaker's margin taken off in
// proportion; nullopt without odds.
std::optional<MatchProbabilities> oddsProbabilities(const DrawMatch& match);

// Every match's probabilities; nullopt when some match has no odds.
std::optional<DrawProbabilities> drawProbabilities(const Draw& draw);

// Whether the public plays the sign at least 5 percentage points less than its odds say, on
// the figures as shown: the odds' chance to a tenth of a point, the public's in whole percent.
// With the player's own percentages for the match (whole percent of 1, X and 2), his figure
// stands for the odds'.
bool underplayed(const DrawMatch& match, Sign sign,
                 const std::optional<std::array<int, 3>>& ownPercent = std::nullopt);

} // namespace trivane
