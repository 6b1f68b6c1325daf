// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/Prognosis.h"
#include "Draw4900.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace trivane {
namespace {

ResultRow resultFrom(std::string_view signs)
{
    ResultRow row{};
    for (std::size_t m = 0; m < row.size(); ++m) {
        row[m] = *signFromChar(signs[m]);
    }
    return row;
}

// A draw where the whole public plays 1 on every match: its rows all have as many right as
// the result has 1s, so each class's public rows are the turnover or none, and every amount can
// be worked out by hand from the rules.
Draw everyonePlaysOne()
{
    Draw draw = test::draw4900();
    for (DrawMatch& match : draw.matches) {
        match.publicPercent = std::array<int, 3>{100, 0, 0};
    }
    return draw;
}

enum class Week { Draw4900, EveryonePlaysOne };

struct PrognosisCase {
    const char* name;
    Week week;
    std::optional<SignCodeRow> system;
    std::string_view result;
    std::int64_t turnoverKronor;
    ClassAmounts perRow; // 13, 12, 11, 10 right
};

void PrintTo(const PrognosisCase& row, std::ostream* os)
{
    *os << row.name;
}

class Prognoses : public ::testing::TestWithParam<PrognosisCase> {};

TEST_P(Prognoses, giveTheAmountPerRowOfEachClass)
{
    const PrognosisCase& row = GetParam();
    const Draw draw = row.week == Week::Draw4900 ? test::draw4900() : everyonePlaysOne();
    const Prognosis p = prognosis(row.system, resultFrom(row.result), draw, row.turnoverKronor);
    ASSERT_EQ(p.fault, ForecastFault::None);
    ASSERT_TRUE(p.perRow);
    EXPECT_NEAR((*p.perRow)[0], row.perRow[0], 0.005) << "13 right, not rounded";
    for (std::size_t k = 1; k < row.perRow.size(); ++k) {
        EXPECT_EQ((*p.perRow)[k], row.perRow[k]) << 13 - k << " right";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Prognoses,
    ::testing::Values(
        // The week's real outcome; the operator paid 1 119 407, 12 876, 625 and 136 kr.
        PrognosisCase{"draw4900WithoutSystem",
                      Week::Draw4900,
                      std::nullopt,
                      "22X222X1X121X",
                      21'527'062,
                      {1'276'440.64, 10'878, 505, 109}},
        // The start-up system has no row of 10 right there: still the amounts of one row.
        PrognosisCase{"draw4900StartUpSystemWithoutWinners",
                      Week::Draw4900,
                      test::startUpCodes(),
                      "22X222X1X121X",
                      21'527'062,
                      {1'276'440.64, 10'878, 505, 109}},
        // 20 000 000 public rows with 13 right share 5 200 000 kr; the other pools go whole to
        // the one row that would win them.
        PrognosisCase{"theWholePublicRight",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "1111111111111",
                      20'000'000,
                      {0.26, 1'950'000, 1'560'000, 3'250'000}},
        // No public row with 13 right: the lone winner's guarantee. 1 950 000 kr shared by
        // 20 000 001 rows is under a krona.
        PrognosisCase{"loneWinnerGetsTheGuarantee",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "X111111111111",
                      20'000'000,
                      {10'000'000, 0, 1'560'000, 3'250'000}},
        PrognosisCase{"poolAboveTheGuarantee",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "X111111111111",
                      100'000'000,
                      {26'000'000, 0, 7'800'000, 16'250'000}},
        // 11 rätt: 0.65 x 0.12 x 193 = 15.054 pays 15 kr; 12 rätt 18.8175 pays 18.
        PrognosisCase{"fifteenKronorPays",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "XXX1111111111",
                      193,
                      {10'000'000, 18, 15, 0}},
        // 0.65 x 0.12 x 190 = 14.82 kr pays nothing.
        PrognosisCase{"underFifteenKronorPaysNothing",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "XXX1111111111",
                      190,
                      {10'000'000, 18, 0, 0}},
        PrognosisCase{"noTurnover",
                      Week::EveryonePlaysOne,
                      std::nullopt,
                      "XXX1111111111",
                      0,
                      {10'000'000, 0, 0, 0}},
        // The system holds 1, 6, 20 and 49 rows in the classes and the public none: 97 500 kr
        // over 6 rows, 78 000 over 20 and 162 500 over 49 (3 316.3).
        PrognosisCase{"ownRowsShareThePool",
                      Week::EveryonePlaysOne,
                      test::mixedExampleCodes(),
                      "11X211XX22XX1",
                      1'000'000,
                      {10'000'000, 16'250, 3'900, 3'316}}),
    [](const auto& p) { return std::string(p.param.name); });

struct FaultCase {
    const char* name;
    std::optional<SignCodeRow> system;
    std::function<void(Draw&)> change;
    ForecastFault fault;
    std::vector<int> matches;
};

void PrintTo(const FaultCase& row, std::ostream* os)
{
    *os << row.name;
}

class PrognosisFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PrognosisFaults, areNamedWithEveryMatchAtFault)
{
    Draw draw = test::draw4900();
    GetParam().change(draw);
    const Prognosis p =
        prognosis(GetParam().system, test::resultRow4900(), draw, test::kDraw4900TurnoverKronor);
    EXPECT_EQ(p.fault, GetParam().fault);
    EXPECT_EQ(p.matches, GetParam().matches);
    EXPECT_FALSE(p.perRow);
}

SignCodeRow fiveSecureMatches()
{
    SignCodeRow codes = test::startUpCodes();
    codes[8] = *SignCode::fromText("S1  ");
    return codes;
}

INSTANTIATE_TEST_SUITE_P(
    Draw4900, PrognosisFaults,
    ::testing::Values(
        FaultCase{"notASystem", fiveSecureMatches(), [](Draw&) {}, ForecastFault::NotASystem, {}},
        FaultCase{"sharesMissing", std::nullopt,
                  [](Draw& d) {
                      d.matches[8].publicPercent.reset();
                      d.matches[2].publicPercent.reset();
                  },
                  ForecastFault::NoPublic, std::vector<int>{3, 9}},
        FaultCase{"sharesOfNothing", test::startUpCodes(),
                  [](Draw& d) {
                      d.matches[4].publicPercent = std::array<int, 3>{0, 0, 0};
                  },
                  ForecastFault::NoPublic, std::vector<int>{5}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
