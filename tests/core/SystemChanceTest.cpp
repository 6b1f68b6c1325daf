// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SystemChance.h"
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/operator/Draw.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Checks the chance that a system's best row has at least 13, 12, 11 or 10 right, given the
// probabilities of 1, X and 2 in each match. One table compares against brute-force figures for
// the fixture draw, the other uses outcomes that are certain, where the answer must be exactly 0
// or 1. This helper turns the raw fixture into probabilities and dereferences both steps, so the
// fixture has to pass the draw check and yield probabilities.
DrawProbabilities probabilities4970()
{
    const DrawCheck check = checkDraw(test::rawDraw4970(), 4970);
    return *drawProbabilities(*check.draw);
}

// Each row's chances were found by brute force over all 3^13 outcomes and every single row of
// the system, apart from this code.
struct ChanceCase {
    const char* name;
    std::array<std::string_view, kMatchCount> codes;
    // Cumulative, so the figures never fall from left to right: a row with 13 right also counts as
    // at least 12.
    SystemChance atLeast; // 13, 12, 11, 10 right
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. Without it a failing row would be shown as raw bytes.
void PrintTo(const ChanceCase& row, std::ostream* os)
{
    *os << row.name;
}

class SystemChances : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(SystemChances, matchTheBruteForceOnDraw4970)
{
    const auto chance = systemChance(test::codesFromTexts(GetParam().codes), probabilities4970());
    ASSERT_TRUE(chance);
    for (std::size_t k = 0; k < chance->size(); ++k) {
        // The expected figures carry at least twelve decimals, so their rounding is at most half
        // of this tolerance. Index k stands for 13 - k right.
        EXPECT_NEAR((*chance)[k], GetParam().atLeast[k], 1e-12) << 13 - k << " right";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draw4970, SystemChances,
    ::testing::Values(
        ChanceCase{"startUpSigns",
                   {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                    "U1  ", "U1  ", "U1  "},
                   {0.000410981545, 0.007582182725, 0.055504193185, 0.214492916496}},
        ChanceCase{"hedgedSecureMatches",
                   {"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2", "S1X2", "U1  ", "U1  ",
                    "U1  ", "U1  ", "S1X2"},
                   {0.023215364386, 0.197150535631, 0.603918410917, 0.906164740306}},
        // U-signs X and 2 read the template around themselves.
        ChanceCase{"mixedUSigns",
                   {"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ", "U1  ", "S  2", "U  2",
                    "U1  ", "U X ", "U1  "},
                   {0.000047929823128, 0.001101141892682, 0.010878756488154, 0.060576029251068}},
        ChanceCase{"favouritesWithSecureMatchesInBetween",
                   {"U  2", "U1  ", "U1  ", "S1  ", "U1  ", "S1X ", "U1  ", "U  2", "S1X2", "U1  ",
                    "U1  ", "S1  ", "U1  "},
                   {0.006935240852853, 0.069980534379954, 0.277373041801721, 0.594262945798647}}),
    [](const auto& p) { return std::string(p.param.name); });

// The counts are tried one off in both directions: five secure matches with eight U matches, then
// three with ten.
TEST(SystemChance, needsFourSecureMatchesAndNineUMatches)
{
    SignCodeRow codes = test::startUpCodes();
    codes[4] = *SignCode::fromText("S1  ");
    EXPECT_FALSE(systemChance(codes, probabilities4970()));
    // Match 5 has to become a U match again first. Otherwise making match 1 a U match would
    // restore the count of four and nine, and a chance would be given.
    codes[4] = *SignCode::fromText("U1  ");
    codes[0] = *SignCode::fromText("U1  ");
    EXPECT_FALSE(systemChance(codes, probabilities4970()));
}

// Outcomes known in advance: the chance is all or nothing, by the best row of the 80.
struct CertainCase {
    const char* name;
    std::string_view outcomes; // matches 1 to 13
    SystemChance atLeast;
};

void PrintTo(const CertainCase& row, std::ostream* os)
{
    *os << row.name;
}

class CertainOutcomes : public ::testing::TestWithParam<CertainCase> {};

TEST_P(CertainOutcomes, giveTheBestRowOfTheStartUpSystem)
{
    // The braces set all probabilities to zero, so the one sign given 1.0 below is certain.
    DrawProbabilities certain{};
    for (std::size_t m = 0; m < certain.size(); ++m) {
        certain[m][static_cast<std::size_t>(*signFromChar(GetParam().outcomes[m]))] = 1.0;
    }
    // Exact comparison works because sums and products of whole zeros and ones carry no rounding
    // error.
    EXPECT_EQ(systemChance(test::startUpCodes(), certain), GetParam().atLeast);
}

// In the second case the best row has two U signs wrong as well as the secure match, which leaves
// 10 right. In the fourth, coupon 10 matches all but match 1, so 12 right is certain and 13
// impossible.
INSTANTIATE_TEST_SUITE_P(
    StartUpSigns, CertainOutcomes,
    ::testing::Values(
        // No row has all nine U-signs: at best seven of them.
        CertainCase{"everySignAsChosen", "1111111111111", {0, 0, 1, 1}},
        CertainCase{"secureMatchWrong", "11X1111111111", {0, 0, 0, 1}},
        CertainCase{"rowOfCoupon9", "11111111X111X", {1, 1, 1, 1}},
        CertainCase{"rowOfCoupon10SecureMatchWrong", "211111112111X", {0, 1, 1, 1}},
        CertainCase{"twoUSignsWrongOutsideTheRows", "1111XX1111111", {0, 0, 1, 1}},
        CertainCase{"everythingX", "XXXXXXXXXXXXX", {0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
