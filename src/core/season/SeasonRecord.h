// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace trivane {

// A kept week as the store's columns hold it: plain numbers and texts, a null column empty.
// The file is the player's and may have been changed by anything, so a record is checked
// whole before it becomes a week.
struct SeasonRecord {
    std::int64_t key = 0;
    std::string moment; // "2026-09-12 11:00:00"
    std::string reportPath;
    std::string signCodes; // the 13 four-character codes one after the other: "S1  S1X U X …"
    long long rows = 0;
    std::int64_t stakeOre = 0;
    std::optional<long long> drawNumber;
    std::optional<std::string> closeOfPlay;
    std::optional<double> expectedKronor;
    std::optional<std::int64_t> turnoverKronor;
    std::optional<std::int64_t> jackpotKronor;
    std::optional<std::string> ownPercent; // per match "45 30 25" or empty, joined by ";"
    std::optional<std::string> resultRow;  // "11X2…"
    std::array<std::optional<long long>, kPrizeClassCount> winningRows{};
    std::array<std::optional<std::int64_t>, kPrizeClassCount> amountOre{};
    std::optional<std::int64_t> payoutOre;
    std::optional<long long> bestRight;
    bool operator==(const SeasonRecord&) const = default;
};

SeasonRecord recordOf(const SeasonWeek& week);
// The moment as the record holds it: "2026-09-12 11:00:00".
std::string recordMoment(const LocalDateTime& when);

// The week the record holds; nullopt for a record no week of the program's could have left:
// a moment or signs that do not read or are no system, rows or a stake that are not the
// system's, a settlement in part or out of range.
std::optional<SeasonWeek> weekFromRecord(const SeasonRecord& record);

} // namespace trivane
