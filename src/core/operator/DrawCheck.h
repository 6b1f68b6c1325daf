// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivane {

// The texts of the three signs' fields in one of the operator's {one, x, two} objects; a field
// that is absent or no string is empty.
struct RawSignTexts {
    std::optional<std::string> one;
    std::optional<std::string> x;
    std::optional<std::string> two;
};

// One of a draw's events as the operator's JSON gives it, field by field as found. An object
// that is absent or null is empty.
struct RawDrawMatch {
    std::optional<long long> eventNumber;
    std::optional<std::string> homeName;    // match.participants[] of type "home"
    std::optional<std::string> awayName;    // ... of type "away"
    std::optional<std::string> description; // "Sunderlan - Arsenal", cut short by the operator
    // Two participants of one side: which team plays is not known, and the description, cut
    // from one of them, cannot tell either.
    bool sideTwice = false;
    std::optional<RawSignTexts> odds;
    std::optional<RawSignTexts> startOdds;
    std::optional<RawSignTexts> svenskaFolket;
    std::optional<std::string> eventComment;
    std::optional<std::string> status;           // match.status
    std::optional<long long> statusId;           // match.statusId
    std::optional<std::string> sportEventStatus; // match.sportEventStatus
    // match.result[]'s first entry of type "Current", when there is one: its home and away.
    bool hasCurrent = false;
    std::optional<std::string> currentHome;
    std::optional<std::string> currentAway;
};

struct RawDraw {
    bool hasDraw = false; // the answer holds a draw at all
    std::optional<long long> drawNumber;
    std::optional<std::string> regCloseTime;
    std::optional<std::string> regOpenTime;
    std::optional<std::string> drawState;
    std::optional<std::string> currentNetSale;
    std::optional<std::vector<RawDrawMatch>> events;
};

enum class DrawFault {
    None,
    NoDraw,       // the answer holds no draw
    NoDrawNumber, // no draw number from 1 to 999999
    WrongDraw,    // another draw than the one asked for
    BadEvents,    // not exactly matches 1 to 13, each once
    NoTeams,      // a match without its two teams
    BadOdds,      // odds that are not three decimal-comma numbers above 1,00
    BadPublic,    // the public's shares that are not three whole percentages, or all 0
    BadCloseTime, // no close of play as an ISO 8601 time with an offset
    BadScore,     // a "Current" score whose goals are not two whole numbers
};

struct DrawCheck {
    std::optional<Draw> draw;
    DrawFault fault = DrawFault::None;
    int match = 0;          // 1..13, for the faults of one match
    long long answered = 0; // the draw number the answer gives, for WrongDraw
};

// Checks a draw in a fixed order, refusing the whole answer at the first fault: the draw
// asked for (a file names its own draw: nullopt), the 13 events, then match by match its
// teams, odds, the public's shares and its score, then the close of play. Absent odds, shares or
// turnover are no fault, nor is a turnover that does not read: the window shows "–".
// Names come from the participants, else from the description split at " - ", and from
// neither when a side has two participants; the odds are
// `odds`, else, once a match has started, `startOdds`.
DrawCheck checkDraw(const RawDraw& raw, std::optional<int> askedDraw);

// Why the draw was refused, in Swedish for the player ("match 3 har ogiltiga odds"); empty for
// an accepted one. Without `askedDraw` the draw came from a file, and the reason says "filen"
// where an answer's says "svaret".
std::string drawFaultReason(const DrawCheck& check, std::optional<int> askedDraw);

// "7,50" as 750 hundredths: one to four digits, a decimal comma and two decimals, above 1,00.
std::optional<int> parseOdds(std::string_view text);

} // namespace trivane
