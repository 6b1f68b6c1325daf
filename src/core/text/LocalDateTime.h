// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <tuple>

namespace trivane {

// A reading of the local clock; the window reads it, the core only formats it.
struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
    // In time order. (Not <=>: Qt 6.4's moc cannot parse <compare>.)
    bool operator<(const LocalDateTime& other) const
    {
        return std::tie(year, month, day, hour, minute, second) <
               std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
    }
    bool operator>=(const LocalDateTime& other) const { return !(*this < other); }
};

// yymmdd, as the file names carry it: 11 March 2016 is "160311".
std::string dateStamp(const LocalDateTime& when);

} // namespace trivane
