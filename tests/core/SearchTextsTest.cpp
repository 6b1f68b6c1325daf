// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SearchTexts.h"

#include "Draw4970.h"
#include "core/operator/DrawCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace trivane {
namespace {

// Tests the Swedish texts around the search for a better system: the goal's name, the messages
// about a stake, the expected payout of a proposal, and what is lacking before a search can start.
// The inputs are built by hand or from draw 4970, and no search is run. Amounts are grouped and
// joined to their unit with no-break spaces, which NBSP spells as UTF-8 bytes; an ordinary space
// in an expected text would make the comparison fail.
#define NBSP "\xC2\xA0"
// Serves both as the dash of a range, as in 10 to 12, and as the mark for a figure that cannot be
// given.
#define DASH "\xE2\x80\x93"

PayoutForecast forecast(ClassAmounts perClass, double total, double stake)
{
    PayoutForecast out;
    out.perClass = perClass;
    out.total = total;
    out.stakeKronor = stake;
    out.rows = static_cast<long long>(stake);
    return out;
}

TEST(SearchTexts, nameTheGoals)
{
    EXPECT_EQ(searchGoalText(SearchGoal::AllClasses), "störst förväntad utdelning");
    EXPECT_EQ(searchGoalText(SearchGoal::TenToTwelve),
              "störst förväntad utdelning på 10" DASH "12 rätt");
}

struct StakeCase {
    const char* name;
    // Half hedges first, then full ones. The stake starts at 80 kr, doubles for a half hedge and
    // triples for a full one: {1, 0} is 160 and {0, 4} is 80 x 81 = 6480.
    Stake stake;
    const char* impossible;
    const char* nothingBetter;
};

void PrintTo(const StakeCase& row, std::ostream* os)
{
    *os << row.name;
}

class StakeTexts : public ::testing::TestWithParam<StakeCase> {};

TEST_P(StakeTexts, sayTheStakeInKronor)
{
    EXPECT_EQ(impossibleStakeText(GetParam().stake), GetParam().impossible);
    EXPECT_EQ(nothingBetterText(GetParam().stake), GetParam().nothingBetter);
}

// The last case passes a thousand, so that the grouping of the figures is tested too. Only the
// second text ends with a full stop.
INSTANTIATE_TEST_SUITE_P(
    Stakes, StakeTexts,
    ::testing::Values(StakeCase{"noHedges", Stake{0, 0},
                                "Med de matcher du behåller kan insatsen inte bli 80" NBSP "kr",
                                "Dina tecken är redan det bästa som hittades för 80" NBSP "kr."},
                      StakeCase{"oneHalfHedge", Stake{1, 0},
                                "Med de matcher du behåller kan insatsen inte bli 160" NBSP "kr",
                                "Dina tecken är redan det bästa som hittades för 160" NBSP "kr."},
                      StakeCase{"fourFullHedgesGrouped", Stake{0, 4},
                                "Med de matcher du behåller kan insatsen inte bli 6" NBSP "480" NBSP
                                "kr",
                                "Dina tecken är redan det bästa som hittades för 6" NBSP "480" NBSP
                                "kr."}),
    [](const auto& p) { return std::string(p.param.name); });

struct WorthCase {
    const char* name;
    // Empty when the signs form no system; the lines then keep their labels and show a dash for
    // the figures.
    std::optional<PayoutForecast> forecast;
    const char* bestSoFar; // nullptr without figures
    WorthLines lines;
};

void PrintTo(const WorthCase& row, std::ostream* os)
{
    *os << row.name;
}

class Worth : public ::testing::TestWithParam<WorthCase> {};

TEST_P(Worth, isWrittenAsThePanelWritesIt)
{
    EXPECT_EQ(worthLines("Förslaget", GetParam().forecast), GetParam().lines);
    // Without a forecast there is nothing to dereference, and bestSoFar is a null pointer that
    // must not be compared as a string.
    if (GetParam().forecast) {
        EXPECT_EQ(bestSoFarText(*GetParam().forecast), GetParam().bestSoFar);
    }
}

// Figures are rounded one by one, so the class lines need not add up to the total: eightyKronor
// shows 82 + 21 + 16 + 21 = 140 under a total of 139. Its 20.5 also tells rounding halves up from
// rounding them to even, which would give 20. In lessThanAKronaPerKrona, 0.2 is written as 0 kr
// and not as a dash, since the amount is known.
INSTANTIATE_TEST_SUITE_P(
    Figures, Worth,
    ::testing::Values(
        // 139,4 / 80 is 1,7425: the öre round up.
        WorthCase{"eightyKronor",
                  forecast({82.4, 20.5, 15.5, 21.0}, 139.4, 80),
                  "Bästa hittills: 139" NBSP "kr av 80" NBSP "kr insats, 1,74" NBSP "kr per krona",
                  {"Förslaget: 139" NBSP "kr av 80" NBSP "kr insats, 1,74" NBSP "kr per krona",
                   {"13 rätt: 82" NBSP "kr", "12 rätt: 21" NBSP "kr", "11 rätt: 16" NBSP "kr",
                    "10 rätt: 21" NBSP "kr"}}},
        WorthCase{"thousandsGrouped",
                  forecast({1200.2, 467.0, 379.0, 693.0}, 2739.2, 4320),
                  "Bästa hittills: 2" NBSP "739" NBSP "kr av 4" NBSP "320" NBSP
                  "kr insats, 0,63" NBSP "kr per krona",
                  {"Förslaget: 2" NBSP "739" NBSP "kr av 4" NBSP "320" NBSP "kr insats, 0,63" NBSP
                   "kr per krona",
                   {"13 rätt: 1" NBSP "200" NBSP "kr", "12 rätt: 467" NBSP "kr",
                    "11 rätt: 379" NBSP "kr", "10 rätt: 693" NBSP "kr"}}},
        WorthCase{"lessThanAKronaPerKrona",
                  forecast({0.2, 4.4, 9.6, 13.8}, 28.0, 80),
                  "Bästa hittills: 28" NBSP "kr av 80" NBSP "kr insats, 0,35" NBSP "kr per krona",
                  {"Förslaget: 28" NBSP "kr av 80" NBSP "kr insats, 0,35" NBSP "kr per krona",
                   {"13 rätt: 0" NBSP "kr", "12 rätt: 4" NBSP "kr", "11 rätt: 10" NBSP "kr",
                    "10 rätt: 14" NBSP "kr"}}},
        WorthCase{"notASystem",
                  std::nullopt,
                  nullptr,
                  {"Förslaget: " DASH,
                   {"13 rätt: " DASH, "12 rätt: " DASH, "11 rätt: " DASH, "10 rätt: " DASH}}}),
    [](const auto& p) { return std::string(p.param.name); });

struct ShortfallCase {
    const char* name;
    // A function, so that the draw is checked and altered while the test runs and not when the
    // table is built.
    std::function<std::optional<ForecastInputs>()> inputs;
    // Empty when nothing is lacking and the search can start.
    std::optional<std::string> shortfall;
};

void PrintTo(const ShortfallCase& row, std::ostream* os)
{
    *os << row.name;
}

class Shortfall : public ::testing::TestWithParam<ShortfallCase> {};

TEST_P(Shortfall, saysWhatTheSearchLacks)
{
    EXPECT_EQ(suggestionShortfall(GetParam().inputs()), GetParam().shortfall);
}

// A complete week apart from the turnover, where 0 counts as not given. The player's own
// percentages are left unset.
ForecastInputs week4970(std::int64_t turnover)
{
    ForecastInputs inputs;
    inputs.draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    inputs.turnoverKronor = turnover;
    return inputs;
}

INSTANTIATE_TEST_SUITE_P(
    Week, Shortfall,
    ::testing::Values(ShortfallCase{"noDraw", [] { return std::optional<ForecastInputs>(); },
                                    "hämta matcher först"},
                      ShortfallCase{"noTurnover", [] { return std::optional(week4970(0)); },
                                    "ange omsättningen vid spelstopp"},
                      ShortfallCase{"seventhWithoutOdds",
                                    [] {
                                        ForecastInputs inputs = week4970(20'000'000);
                                        // Index 6 is match 7, the number the text has to name.
                                        inputs.draw.matches[6].oddsHundredths.reset();
                                        return std::optional(inputs);
                                    },
                                    "odds saknas för match 7"},
                      ShortfallCase{"ownPercentStandForTheOdds",
                                    [] {
                                        ForecastInputs inputs = week4970(20'000'000);
                                        // The odds have to go here as well: with them in place the
                                        // case would pass just as ready does, and would not show
                                        // that the player's own percentages fill the gap.
                                        inputs.draw.matches[6].oddsHundredths.reset();
                                        inputs.ownPercent[6] = OwnPercent{40, 30, 30};
                                        return std::optional(inputs);
                                    },
                                    std::nullopt},
                      ShortfallCase{"ready", [] { return std::optional(week4970(20'000'000)); },
                                    std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
