// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LocalDateTime.h"

#include <optional>
#include <string_view>

namespace trivane {

// A moment as the operator writes it, ISO 8601 with an offset ("2026-09-12T15:59:00+02:00"):
// the date and time on the operator's own clock, and how far that clock is ahead of UTC.
struct OperatorTime {
    LocalDateTime local;
    int offsetMinutes = 0;
    bool operator==(const OperatorTime&) const = default;
};

// Reads "YYYY-MM-DDTHH:MM", optionally ":SS" and a fraction, then "Z" or "+HH:MM"/"-HH:MM";
// nullopt for anything else, a date that does not exist included.
std::optional<OperatorTime> parseOperatorTime(std::string_view text);

// Seconds since 1970-01-01 00:00 UTC of a reading of a clock `offsetMinutes` ahead of UTC, so
// that moments on two clocks compare.
long long utcSeconds(const LocalDateTime& local, int offsetMinutes);

// 0 for Monday to 6 for Sunday.
int weekdayOf(int year, int month, int day);

// How far Swedish time is ahead of UTC at `utc` (seconds since 1970-01-01 00:00 UTC): 120
// minutes in summer time, from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last
// Sunday of October, else 60.
int swedishOffsetMinutes(long long utc);
// What a Swedish clock reads at `utc`.
OperatorTime swedishTime(long long utc);
// The same moment on a Swedish clock, whatever clock `time` was read on.
OperatorTime swedishTime(const OperatorTime& time);
// The end of the Swedish week (Monday to Sunday) that holds `utc`: the next Monday at 00:00
// Swedish time, in seconds since 1970-01-01 00:00 UTC.
long long swedishWeekEnd(long long utc);

} // namespace trivane
