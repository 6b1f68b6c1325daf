// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ForecastInputs.h"
#include "core/forecast/ExpectedPayout.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace trivane {
namespace {

// A made-up week small enough to work out by hand: every match has the odds 2,00 / 4,00 /
// 4,00 (chances 50 %, 25 %, 25 %) and the public's 60 / 20 / 20. The own percentages or the
// ended matches below leave only two matches open (9 and 13, the fifth and the ninth U-match),
// so the nine outcomes can be counted one by one against the start-up system's 80 rows.
ForecastInputs madeUpWeek(std::int64_t turnoverKronor)
{
    ForecastInputs inputs;
    inputs.draw.drawNumber = 1;
    for (std::size_t m = 0; m < inputs.draw.matches.size(); ++m) {
        DrawMatch& match = inputs.draw.matches[m];
        match.home = "Hemma " + std::to_string(m + 1);
        match.away = "Borta " + std::to_string(m + 1);
        match.oddsHundredths = std::array<int, 3>{200, 400, 400};
        match.publicPercent = std::array<int, 3>{60, 20, 20};
    }
    inputs.turnoverKronor = turnoverKronor;
    return inputs;
}

// Sure of 1 by the player's own word everywhere but matches 9 (20 / 50 / 30) and 13 (30 / 40
// / 30); match 13 has no odds at all, which does not matter once its own percentages stand.
void ownPercentagesLeavingTwoOpen(ForecastInputs& inputs)
{
    for (auto& own : inputs.ownPercent) {
        own = OwnPercent{100, 0, 0};
    }
    inputs.ownPercent[8] = OwnPercent{20, 50, 30};
    inputs.ownPercent[12] = OwnPercent{30, 40, 30};
    inputs.draw.matches[12].oddsHundredths.reset();
}

void end(DrawMatch& match, int home, int away)
{
    match.score = MatchScore{home, away};
    match.status = "Slut";
    match.sportEventStatus = "Ended";
}

// Every match over but 9 (at half time, 0–0: still a chance) and 13 (not started); matches
// 1 to 8 and 10 to 12 ended with a home win. Match 1 has no odds, which does not matter once
// it has ended.
void endedLeavingTwoOpen(ForecastInputs& inputs)
{
    for (DrawMatch& match : inputs.draw.matches) {
        end(match, 2, 1);
    }
    inputs.draw.matches[8].score = MatchScore{0, 0};
    inputs.draw.matches[8].status = "Halvtid";
    inputs.draw.matches[8].sportEventStatus = "Halftime";
    inputs.draw.matches[12] = madeUpWeek(0).draw.matches[12];
    inputs.draw.matches[0].oddsHundredths.reset();
}

struct InputsCase {
    const char* name;
    std::int64_t turnoverKronor;
    std::function<void(ForecastInputs&)> change;
    ClassAmounts perClass; // 13, 12, 11, 10 right
    double total;
};

void PrintTo(const InputsCase& row, std::ostream* os)
{
    *os << row.name;
}

class WeekInputsPayouts : public ::testing::TestWithParam<InputsCase> {};

// Worked out by hand over the nine outcomes of matches 9 and 13: the start-up system's rows
// by right matches in each, the public's rows as the product of its shares match by match,
// and the operator's rules (the 13-right amount e^-W·max(10 000 000, pool) plus the pool times
// (1 - e^-W)/W - e^-W, W the public's 13-right rows).
TEST_P(WeekInputsPayouts, matchTheWorkedExample)
{
    ForecastInputs inputs = madeUpWeek(GetParam().turnoverKronor);
    GetParam().change(inputs);
    const ExpectedPayout payout = expectedPayout(test::startUpCodes(), inputs);
    ASSERT_EQ(payout.fault, ForecastFault::None);
    ASSERT_TRUE(payout.forecast);
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        EXPECT_NEAR(payout.forecast->perClass[k], GetParam().perClass[k], 0.001)
            << 13 - k << " right";
    }
    EXPECT_NEAR(payout.forecast->total, GetParam().total, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    MadeUpWeek, WeekInputsPayouts,
    ::testing::Values(
        InputsCase{"ownPercentagesReplaceTheOdds",
                   1'000'000,
                   ownPercentagesLeavingTwoOpen,
                   {573.323, 48.560, 0, 0},
                   621.883},
        // The public plays match 13 as 98 / 1 / 1 at 100 000 kr: 13 right is rare enough
        // among the public that the lone winner's guarantee and the jackpot tell.
        InputsCase{"noJackpot",
                   100'000,
                   [](ForecastInputs& inputs) {
                       ownPercentagesLeavingTwoOpen(inputs);
                       inputs.draw.matches[12].publicPercent = std::array<int, 3>{98, 1, 1};
                   },
                   {1'550'807.202, 112.000, 0, 0},
                   1'550'919.202},
        InputsCase{"jackpotUnderTheLoneWinnersGuarantee",
                   100'000,
                   [](ForecastInputs& inputs) {
                       ownPercentagesLeavingTwoOpen(inputs);
                       inputs.draw.matches[12].publicPercent = std::array<int, 3>{98, 1, 1};
                       inputs.jackpotKronor = 5'000'000;
                   },
                   {1'912'203.877, 112.000, 0, 0},
                   1'912'315.877},
        InputsCase{"jackpotOverTheLoneWinnersGuarantee",
                   100'000,
                   [](ForecastInputs& inputs) {
                       ownPercentagesLeavingTwoOpen(inputs);
                       inputs.draw.matches[12].publicPercent = std::array<int, 3>{98, 1, 1};
                       inputs.jackpotKronor = 15'000'000;
                   },
                   {3'413'234.458, 112.000, 0, 0},
                   3'413'346.458},
        InputsCase{"jackpotUnderThePoolChangesNothing",
                   100'000,
                   [](ForecastInputs& inputs) {
                       ownPercentagesLeavingTwoOpen(inputs);
                       inputs.draw.matches[12].publicPercent = std::array<int, 3>{98, 1, 1};
                       inputs.jackpotKronor = 20'000;
                   },
                   {1'550'807.202, 112.000, 0, 0},
                   1'550'919.202},
        InputsCase{"endedMatchesCountAsTheyEnded",
                   1'000'000,
                   endedLeavingTwoOpen,
                   {223.954, 51.250, 0, 0},
                   275.204},
        InputsCase{"anEndedMatchOutweighsOwnPercentages",
                   1'000'000,
                   [](ForecastInputs& inputs) {
                       endedLeavingTwoOpen(inputs);
                       inputs.ownPercent[1] = OwnPercent{0, 100, 0};
                   },
                   {223.954, 51.250, 0, 0},
                   275.204},
        // Match 4, secure on 1, ended 1–1: no row holds it, so none has more than 12 right.
        InputsCase{"anEndedMatchTheSystemMisses",
                   1'000'000,
                   [](ForecastInputs& inputs) {
                       endedLeavingTwoOpen(inputs);
                       end(inputs.draw.matches[3], 1, 1);
                   },
                   {0, 13.375, 0, 0},
                   13.375}),
    [](const auto& p) { return std::string(p.param.name); });

struct OddsFaultCase {
    const char* name;
    std::function<void(ForecastInputs&)> change;
    ForecastFault fault;
    std::vector<int> matches;
};

void PrintTo(const OddsFaultCase& row, std::ostream* os)
{
    *os << row.name;
}

class WeekInputsOdds : public ::testing::TestWithParam<OddsFaultCase> {};

TEST_P(WeekInputsOdds, areNeededOnlyWhereNothingElseGivesTheChances)
{
    ForecastInputs inputs = madeUpWeek(1'000'000);
    GetParam().change(inputs);
    const ExpectedPayout payout = expectedPayout(test::startUpCodes(), inputs);
    EXPECT_EQ(payout.fault, GetParam().fault);
    EXPECT_EQ(payout.matches, GetParam().matches);
    EXPECT_EQ(payout.forecast.has_value(), GetParam().fault == ForecastFault::None);
}

INSTANTIATE_TEST_SUITE_P(
    MadeUpWeek, WeekInputsOdds,
    ::testing::Values(OddsFaultCase{"ownPercentagesStandForMissingOdds",
                                    [](ForecastInputs& inputs) {
                                        inputs.draw.matches[4].oddsHundredths.reset();
                                        inputs.ownPercent[4] = OwnPercent{40, 30, 30};
                                    },
                                    ForecastFault::None,
                                    {}},
                      OddsFaultCase{"anEndedMatchNeedsNoOdds",
                                    [](ForecastInputs& inputs) {
                                        inputs.draw.matches[4].oddsHundredths.reset();
                                        end(inputs.draw.matches[4], 0, 3);
                                    },
                                    ForecastFault::None,
                                    {}},
                      OddsFaultCase{"aMatchUnderWayStillDoes",
                                    [](ForecastInputs& inputs) {
                                        inputs.draw.matches[4].oddsHundredths.reset();
                                        inputs.draw.matches[4].score = MatchScore{1, 0};
                                        inputs.draw.matches[4].sportEventStatus = "Halftime";
                                        inputs.draw.matches[6].oddsHundredths.reset();
                                    },
                                    ForecastFault::NoOdds,
                                    {5, 7}}),
    [](const auto& p) { return std::string(p.param.name); });

struct ChancesCase {
    const char* name;
    std::function<void(ForecastInputs&)> change;
    MatchProbabilities chances; // of match 5
};

void PrintTo(const ChancesCase& row, std::ostream* os)
{
    *os << row.name;
}

class WeekInputsChances : public ::testing::TestWithParam<ChancesCase> {};

TEST_P(WeekInputsChances, comeFromTheEndTheOwnPercentagesOrTheOdds)
{
    ForecastInputs inputs = madeUpWeek(1'000'000);
    inputs.draw.matches[4].oddsHundredths = std::array<int, 3>{250, 250, 500}; // 40, 40, 20
    GetParam().change(inputs);
    const auto chances = matchChances(inputs, 4);
    ASSERT_TRUE(chances);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_NEAR((*chances)[s], GetParam().chances[s], 1e-12) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MadeUpWeek, WeekInputsChances,
    ::testing::Values(ChancesCase{"theOdds", [](ForecastInputs&) {}, {0.4, 0.4, 0.2}},
                      ChancesCase{"ownPercentages",
                                  [](ForecastInputs& inputs) {
                                      inputs.ownPercent[4] = OwnPercent{50, 30, 20};
                                  },
                                  {0.5, 0.3, 0.2}},
                      ChancesCase{"ownPercentagesNotSummingTo100LeaveTheOdds",
                                  [](ForecastInputs& inputs) {
                                      inputs.ownPercent[4] = OwnPercent{50, 30, 30};
                                  },
                                  {0.4, 0.4, 0.2}},
                      ChancesCase{"awayWinOnceEnded",
                                  [](ForecastInputs& inputs) {
                                      inputs.ownPercent[4] = OwnPercent{50, 30, 20};
                                      end(inputs.draw.matches[4], 1, 2);
                                  },
                                  {0, 0, 1}},
                      ChancesCase{"drawingAtHalfTimeIsStillOpen",
                                  [](ForecastInputs& inputs) {
                                      inputs.draw.matches[4].score = MatchScore{1, 1};
                                      inputs.draw.matches[4].sportEventStatus = "Halftime";
                                  },
                                  {0.4, 0.4, 0.2}},
                      ChancesCase{"postponedIsNotEnded",
                                  [](ForecastInputs& inputs) {
                                      inputs.draw.matches[4].score = MatchScore{0, 0};
                                      inputs.draw.matches[4].sportEventStatus = "Postponed";
                                  },
                                  {0.4, 0.4, 0.2}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
