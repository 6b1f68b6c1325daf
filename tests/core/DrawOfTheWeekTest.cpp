// SPDX-License-Identifier: GPL-3.0-or-later
// Swedish time from any clock, across the changes to and from summer time, and the draw of the
// week it decides: the open draw before its close, the same draw until Sunday is over.
#include "core/operator/DrawOfTheWeek.h"
#include "core/operator/OperatorTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace trivane {
namespace {

OperatorTime at(const char* text)
{
    const auto time = parseOperatorTime(text);
    if (!time) {
        throw std::invalid_argument(std::string("no time: ") + text);
    }
    return *time;
}

struct SwedishCase {
    const char* name;
    const char* moment;
    OperatorTime swedish;
};

void PrintTo(const SwedishCase& row, std::ostream* os)
{
    *os << row.name;
}

class SwedishTime : public ::testing::TestWithParam<SwedishCase> {};

TEST_P(SwedishTime, readsTheMomentOnASwedishClock)
{
    EXPECT_EQ(swedishTime(at(GetParam().moment)), GetParam().swedish);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SwedishTime,
    ::testing::Values(
        SwedishCase{"summerFromUtc", "2026-09-12T13:59:00Z", {{2026, 9, 12, 15, 59, 0}, 120}},
        SwedishCase{"winterFromUtc", "2026-12-19T14:59:00Z", {{2026, 12, 19, 15, 59, 0}, 60}},
        SwedishCase{
            "summerFromNewYork", "2026-09-12T09:59:00-04:00", {{2026, 9, 12, 15, 59, 0}, 120}},
        SwedishCase{
            "winterFromSummerClock", "2026-11-21T16:59:00+02:00", {{2026, 11, 21, 15, 59, 0}, 60}},
        SwedishCase{"lastSecondOfWinter", "2026-03-29T00:59:59Z", {{2026, 3, 29, 1, 59, 59}, 60}},
        SwedishCase{"firstSecondOfSummer", "2026-03-29T01:00:00Z", {{2026, 3, 29, 3, 0, 0}, 120}},
        SwedishCase{"summerBeginsOnTheLastSundayOfMarch",
                    "2027-03-28T01:00:00Z",
                    {{2027, 3, 28, 3, 0, 0}, 120}},
        SwedishCase{"lastSecondOfSummer", "2026-10-25T00:59:59Z", {{2026, 10, 25, 2, 59, 59}, 120}},
        SwedishCase{"firstSecondOfWinter", "2026-10-25T01:00:00Z", {{2026, 10, 25, 2, 0, 0}, 60}},
        SwedishCase{"intoTheNewYear", "2026-12-31T23:30:00Z", {{2027, 1, 1, 0, 30, 0}, 60}},
        SwedishCase{"intoALeapDay", "2028-02-28T23:00:00Z", {{2028, 2, 29, 0, 0, 0}, 60}},
        SwedishCase{"beforeTheEpoch", "1969-12-31T22:30:00Z", {{1969, 12, 31, 23, 30, 0}, 60}}),
    [](const auto& p) { return std::string(p.param.name); });

struct WeekDrawCase {
    const char* name;
    const char* moment;
    std::optional<int> draw;
};

void PrintTo(const WeekDrawCase& row, std::ostream* os)
{
    *os << row.name;
}

class WeekDraw : public ::testing::TestWithParam<WeekDrawCase> {};

// Saturdays on both sides of the change from summer time (the night of 24 to 25 October 2026)
// and of the change to it (28 to 29 March), and a week of New Year with a Wednesday draw beside
// the Saturday's. The draw list adds the open draw of 7 November, which the calendar lacks, and
// a draw without a number.
TEST_P(WeekDraw, isTheDrawClosingInTheSwedishWeek)
{
    const std::vector<DrawClose> calendar = {
        {4946, at("2026-03-28T15:59:00+01:00")}, {4947, at("2026-04-04T15:59:00+02:00")},
        {4976, at("2026-10-24T15:59:00+02:00")}, {4975, at("2026-10-17T15:59:00+02:00")},
        {4977, at("2026-10-31T15:59:00+01:00")}, {4985, at("2026-12-30T15:59:00+01:00")},
        {4986, at("2027-01-02T15:59:00+01:00")}, {0, at("2026-10-22T12:00:00+02:00")}};
    const std::vector<DrawClose> draws = {{4978, at("2026-11-07T15:59:00+01:00")}};
    EXPECT_EQ(drawOfTheWeek(at(GetParam().moment), calendar, draws), GetParam().draw);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WeekDraw,
    ::testing::Values(
        // Before the close: the draw that closes first.
        WeekDrawCase{"mondayMorning", "2026-10-19T08:00:00+02:00", 4976},
        WeekDrawCase{"wednesdayEvening", "2026-10-21T18:30:00+02:00", 4976},
        WeekDrawCase{"aMinuteBeforeTheClose", "2026-10-24T15:58:00+02:00", 4976},
        WeekDrawCase{"atTheClose", "2026-10-24T15:59:00+02:00", 4976},
        // After it, the same draw until the end of Sunday in Swedish time.
        WeekDrawCase{"saturdayEvening", "2026-10-24T20:00:00+02:00", 4976},
        WeekDrawCase{"saturdayEveningOnAnotherClock", "2026-10-24T13:00:00-05:00", 4976},
        WeekDrawCase{"sundayAfterTheClocksWentBack", "2026-10-25T12:00:00+01:00", 4976},
        // 23:30 in Sweden, in winter time since the night; 00:30 on the close's summer clock.
        WeekDrawCase{"lateSundayInWinterTime", "2026-10-25T22:30:00Z", 4976},
        WeekDrawCase{"lastSecondOfSunday", "2026-10-25T23:59:59+01:00", 4976},
        WeekDrawCase{"mondayMidnight", "2026-10-26T00:00:00+01:00", 4977},
        // 00:30 on Monday in summer time; still Sunday on the close's winter clock.
        WeekDrawCase{"earlyMondayInSummerTime", "2026-03-29T22:30:00Z", 4947},
        WeekDrawCase{"lateSundayInSummerTime", "2026-03-29T21:59:59Z", 4946},
        // Two draws in one week: the Wednesday's until its close, then the Saturday's.
        WeekDrawCase{"wednesdayBeforeItsClose", "2026-12-30T10:00:00+01:00", 4985},
        WeekDrawCase{"thursdayBetweenTwoDraws", "2026-12-31T12:00:00+01:00", 4986},
        WeekDrawCase{"saturdayAfterBoth", "2027-01-02T18:00:00+01:00", 4986},
        // Only in the draw list.
        WeekDrawCase{"openInTheDrawList", "2026-11-02T09:00:00+01:00", 4978},
        WeekDrawCase{"sundayAfterTheListedDraw", "2026-11-08T21:00:00+01:00", 4978},
        // A week in which none closes: the next ahead.
        WeekDrawCase{"aWeekWithoutADraw", "2026-11-09T00:00:00+01:00", 4985},
        WeekDrawCase{"pastEverything", "2027-01-04T00:00:00+01:00", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
