// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/OperatorTime.h"

namespace trivane {

namespace {

// The number `digits` long at `at`, or nullopt when any of them is no digit.
std::optional<int> number(std::string_view text, std::size_t at, std::size_t digits)
{
    // A text too short gives nullopt, which lets parseOperatorTime ask for its fields at fixed
    // places without checking the length first.
    if (text.size() < at + digits) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool charAt(std::string_view text, std::size_t at, char c)
{
    // A place past the end is simply no match, so callers may probe beyond the text.
    return at < text.size() && text[at] == c;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // `month` must be 1..12, as it indexes the table. 2000 is a leap year by the rule of 400, 1900
    // is not.
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

std::optional<OperatorTime> parseOperatorTime(std::string_view text)
{
    // In "2026-09-12T15:59" the fields start at 0, 5, 8, 11 and 14, with the separators checked
    // between them. These 16 characters are required, which is why reading goes on from place 16.
    const auto year = number(text, 0, 4);
    const auto month = number(text, 5, 2);
    const auto day = number(text, 8, 2);
    const auto hour = number(text, 11, 2);
    const auto minute = number(text, 14, 2);
    if (!year || !month || !day || !hour || !minute || !charAt(text, 4, '-') ||
        !charAt(text, 7, '-') || !charAt(text, 10, 'T') || !charAt(text, 13, ':')) {
        return std::nullopt;
    }
    // The month's range has to be tested before daysInMonth is called with it; the || stops there
    // for a month outside 1..12.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59) {
        return std::nullopt;
    }
    OperatorTime time;
    time.local = LocalDateTime{*year, *month, *day, *hour, *minute, 0};
    std::size_t at = 16;
    if (charAt(text, at, ':')) {
        const auto second = number(text, at + 1, 2);
        if (!second || *second > 59) {
            return std::nullopt;
        }
        time.local.second = *second;
        at += 3;
        if (charAt(text, at, '.')) {
            ++at;
            const std::size_t fraction = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                ++at;
            }
            // The fraction's digits are passed over and not kept, but a point needs at least one:
            // "15:59:00.Z" is refused.
            if (at == fraction) {
                return std::nullopt;
            }
        }
    }
    // "Z" must be the last character; offsetMinutes then keeps its default of 0.
    if (charAt(text, at, 'Z') && text.size() == at + 1) {
        return time;
    }
    if (!charAt(text, at, '+') && !charAt(text, at, '-')) {
        return std::nullopt;
    }
    const auto offsetHours = number(text, at + 1, 2);
    const auto offsetMinutes = number(text, at + 4, 2);
    // The exact length refuses anything that trails the offset.
    if (!offsetHours || !offsetMinutes || !charAt(text, at + 3, ':') || text.size() != at + 6 ||
        *offsetHours > 18 || *offsetMinutes > 59) {
        return std::nullopt;
    }
    // The sign applies to hours and minutes together: "-03:30" gives -(3 * 60 + 30) = -210.
    time.offsetMinutes = (text[at] == '-' ? -1 : 1) * (*offsetHours * 60 + *offsetMinutes);
    return time;
}

namespace {

// Days since 1970-01-01 by the proleptic Gregorian calendar.
long long daysSinceEpoch(int year, int month, int day)
{
    // Years are counted from March, so that a leap day falls last in its year and does not shift
    // the months before it; January and February belong to the year before.
    const int y = month <= 2 ? year - 1 : year;
    // An era is 400 years, or 146097 days. Taking off 399 first makes the division round down for
    // years below 0 as well.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // March becomes month 0 and February 11, and (153 * m + 2) / 5 is the number of days before
    // month m: April gives 155 / 5 = 31.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count this scheme reaches on 1970-01-01: era 4 gives 584388 and the day of the
    // era is 135080, so that date comes out as 0.
    return static_cast<long long>(era) * 146097 + dayOfEra - 719468;
}

// The date `days` after 1970-01-01, the inverse of daysSinceEpoch.
LocalDateTime dateOfDay(long long days)
{
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The era's last day, 146096, becomes 146096 -
    // 100 + 4 - 1 = 145999 and so year 399, where a plain division would give 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // January and February were counted with the March-based year before, so they get the 1 back.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return LocalDateTime{year, month, day, 0, 0, 0};
}

// 01:00 UTC on the last Sunday of `month` in `year`, when Europe's clocks change.
long long clockChange(int year, int month)
{
    const int lastDay = daysInMonth(year, month);
    // Steps back from the month's last day to its Sunday: a Sunday (6) steps 0, a Monday (0) steps
    // 1. 31 March 2026 is a Tuesday (1), so it steps 2, to the 29th.
    const int sunday = lastDay - (weekdayOf(year, month, lastDay) + 1) % 7;
    return daysSinceEpoch(year, month, sunday) * 86400 + 3600;
}

} // namespace

long long utcSeconds(const LocalDateTime& local, int offsetMinutes)
{
    // The offset is subtracted because the clock runs ahead of UTC: 15:59 at 120 minutes is 13:59
    // UTC. The long long factors keep the sum in 64 bits.
    return daysSinceEpoch(local.year, local.month, local.day) * 86400 + local.hour * 3600LL +
           local.minute * 60LL + local.second - offsetMinutes * 60LL;
}

int weekdayOf(int year, int month, int day)
{
    // 1970-01-01 was a Thursday.
    const long long days = daysSinceEpoch(year, month, day);
    // The 3 is Thursday's number, and the 7 lifts the negative remainder of a day before 1970: day
    // -1 gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

int swedishOffsetMinutes(long long utc)
{
    // Rounds down, so that a second before 1970 falls on its own day: -1 gives day -1, not 0.
    const long long days = utc >= 0 ? utc / 86400 : (utc - 86399) / 86400;
    // The UTC year will do, as both changes lie months away from New Year.
    const int year = dateOfDay(days).year;
    return clockChange(year, 3) <= utc && utc < clockChange(year, 10) ? 120 : 60;
}

OperatorTime swedishTime(long long utc)
{
    const int offset = swedishOffsetMinutes(utc);
    // Once shifted by the offset, the moment can be split into date and time as if it were UTC.
    const long long local = utc + offset * 60LL;
    const long long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const long long second = local - days * 86400;
    LocalDateTime reading = dateOfDay(days);
    reading.hour = static_cast<int>(second / 3600);
    reading.minute = static_cast<int>(second % 3600 / 60);
    reading.second = static_cast<int>(second % 60);
    return OperatorTime{reading, offset};
}

OperatorTime swedishTime(const OperatorTime& time)
{
    return swedishTime(utcSeconds(time.local, time.offsetMinutes));
}

long long swedishWeekEnd(long long utc)
{
    // The Swedish date decides the week, not the UTC one: 23:30 UTC on a Sunday is already Monday
    // in Sweden.
    const LocalDateTime today = swedishTime(utc).local;
    // Weekday 0..6 leaves 7..1 days to go, so a Monday leads to the Monday after it and not to
    // itself.
    const long long monday = daysSinceEpoch(today.year, today.month, today.day) + 7 -
                             weekdayOf(today.year, today.month, today.day);
    // The clocks change at night between Saturday and Sunday, never near Monday's midnight.
    const long long midnight = monday * 86400;
    return midnight - swedishOffsetMinutes(midnight - 86400) * 60LL;
}

} // namespace trivane
