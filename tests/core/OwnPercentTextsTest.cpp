// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/OwnPercentTexts.h"
#include "Draw4970.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Tests the percentages a player may set against the odds: turning odds into whole percent,
// reading three typed fields, and wording the results in Swedish. The first two give an optional,
// empty when there are no odds or the fields are not accepted, and the tables list both outcomes.
// Percentages run in the order 1, X, 2 throughout. The last test brings the parts together, as the
// description sets the player's figures beside those rounded from the odds of a real draw.
#define NBSP "\xC2\xA0"

// The result is dereferenced unchecked, so the raw draw has to pass checkDraw under the number
// 4970.
Draw draw4970()
{
    return *checkDraw(test::rawDraw4970(), 4970).draw;
}

// ---- the odds in whole percent ----

struct OddsCase {
    const char* name;
    // Decimal odds times 100, so 750 is 7,50. The chance is the inverse over the sum of the three
    // inverses: for 750, 440 and 150 that is 0,1333 / 1,0273, or 12,98 percent for sign 1.
    std::array<int, 3> oddsHundredths;
    OwnPercent percent;
};

void PrintTo(const OddsCase& row, std::ostream* os)
{
    *os << row.name;
}

class OddsPercent : public ::testing::TestWithParam<OddsCase> {};

TEST_P(OddsPercent, sumsTo100ByTheLargestRemainders)
{
    DrawMatch match;
    match.oddsHundredths = GetParam().oddsHundredths;
    // Comparing the optional with a plain value also fails when it is empty, so no separate check
    // is needed.
    EXPECT_EQ(oddsPercent(match), GetParam().percent);
}

// The chances with the margin taken off, worked by hand from the odds, then the points left
// after rounding down given to the largest remainders.
INSTANTIATE_TEST_SUITE_P(Odds, OddsPercent,
                         ::testing::Values(
                             // 12,98 / 22,12 / 64,90: 12 + 22 + 64, two points to 1 and 2.
                             OddsCase{"twoPointsLeft", {750, 440, 150}, {13, 22, 65}},
                             // 47,58 / 27,09 / 25,33: one point, to 1.
                             OddsCase{"onePointLeft", {205, 360, 385}, {48, 27, 25}},
                             // 31,59 / 27,93 / 40,48: X's remainder before 1's.
                             OddsCase{"largestRemainderFirst", {305, 345, 238}, {32, 28, 40}},
                             // 33,33 each: the earlier sign takes the point.
                             OddsCase{"tiedRemainders", {300, 300, 300}, {34, 33, 33}},
                             // 50,00 / 25,00 / 25,00 exactly: nothing left over.
                             OddsCase{"wholeAlready", {200, 400, 400}, {50, 25, 25}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A plain TEST beside the table: it is listed as OddsPercent, the table's cases as
// Odds/OddsPercent, so a filter on one name may miss the other.
TEST(OddsPercent, noneWithoutOdds)
{
    EXPECT_EQ(oddsPercent(DrawMatch{}), std::nullopt);
}

// ---- what the player types ----

struct TypedCase {
    const char* name;
    std::array<const char*, 3> fields;
    // Empty when the fields are to be refused.
    std::optional<OwnPercent> percent;
};

void PrintTo(const TypedCase& row, std::ostream* os)
{
    *os << row.name;
}

class TypedPercent : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedPercent, isThreeWholeNumbersSummingTo100)
{
    const auto& f = GetParam().fields;
    EXPECT_EQ(parseOwnPercent(f[0], f[1], f[2]), GetParam().percent);
}

// Many refused rows would sum to 100 if read leniently, so the sum cannot be what stops them: -10
// + 60 + 50, 50,5 + 29,5 + 20, and 50 + 50 with the empty field taken as 0. Keep that when
// changing their numbers. hugeNumber does not fit in 64 bits and has to be refused rather than
// overflow, while manyLeadingZeros shows that the length of a field is no ground for refusal.
INSTANTIATE_TEST_SUITE_P(
    Fields, TypedPercent,
    ::testing::Values(TypedCase{"plain", {"50", "30", "20"}, OwnPercent{50, 30, 20}},
                      TypedCase{"blanksAround", {" 50", "30 ", "\t20"}, OwnPercent{50, 30, 20}},
                      TypedCase{"percentSigns", {"50 %", "30%", "20"}, OwnPercent{50, 30, 20}},
                      TypedCase{"leadingZero", {"050", "30", "20"}, OwnPercent{50, 30, 20}},
                      TypedCase{"certain", {"100", "0", "0"}, OwnPercent{100, 0, 0}},
                      TypedCase{"sumTo99", {"50", "30", "19"}, std::nullopt},
                      TypedCase{"sumTo101", {"50", "30", "21"}, std::nullopt},
                      TypedCase{"emptyField", {"50", "", "50"}, std::nullopt},
                      TypedCase{"blankField", {"50", " ", "50"}, std::nullopt},
                      TypedCase{"decimal", {"50,5", "29,5", "20"}, std::nullopt},
                      TypedCase{"negative", {"-10", "60", "50"}, std::nullopt},
                      TypedCase{"plusSign", {"+50", "30", "20"}, std::nullopt},
                      TypedCase{"over100", {"110", "0", "0"}, std::nullopt},
                      TypedCase{"letters", {"femtio", "30", "20"}, std::nullopt},
                      TypedCase{"blankInside", {"5 0", "30", "20"}, std::nullopt},
                      TypedCase{"percentOnly", {"%", "50", "50"}, std::nullopt},
                      TypedCase{"twoPercentSigns", {"50%%", "30", "20"}, std::nullopt},
                      TypedCase{
                          "manyLeadingZeros", {"0000050", "30", "20"}, OwnPercent{50, 30, 20}},
                      TypedCase{"hugeNumber", {"99999999999999999999", "0", "0"}, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- what the editor and the panel say ----

TEST(OwnPercentTexts, fault)
{
    // The number is printed as given, counted from 1, unlike the index into draw.matches, where
    // match 5 is at 4.
    EXPECT_EQ(ownPercentFault(5),
              "Procenten för match 5 ska vara tre heltal som tillsammans blir 100");
    EXPECT_EQ(ownPercentFault(13),
              "Procenten för match 13 ska vara tre heltal som tillsammans blir 100");
}

struct CellCase {
    const char* name;
    OwnPercent own;
    const char* text;
};

void PrintTo(const CellCase& row, std::ostream* os)
{
    *os << row.name;
}

class OwnPercentCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(OwnPercentCell, marksTheFiguresOwnInOneCell)
{
    EXPECT_EQ(ownPercentCellText(GetParam().own), GetParam().text);
}

// Kept as a literal of its own because a hex escape takes in all hex digits that follow: with the
// 30 of the next figure in the same literal, \x93 would be read as \x9330.
#define ENDASH "\xE2\x80\x93"

INSTANTIATE_TEST_SUITE_P(
    Cells, OwnPercentCell,
    ::testing::Values(CellCase{"twoFiguresEach", {50, 30, 20}, "egen 50" ENDASH "30" ENDASH "20"},
                      CellCase{"hundredAndNoughts", {100, 0, 0}, "egen 100" ENDASH "0" ENDASH "0"},
                      CellCase{"oneFigureBetween", {45, 5, 50}, "egen 45" ENDASH "5" ENDASH "50"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OwnPercentTexts, descriptionSetsTheOwnBesideTheOdds)
{
    // Rounded down, the odds of this match give 50 + 24 + 24 = 98. The two points left go to the
    // remainders 0,99 and 0,66, hence 51, 25 and 24 in the text.
    const Draw draw = draw4970();
    // Match 5, Crystal Palace – Ipswich: 50,99 / 24,66 / 24,35 by the odds.
    EXPECT_EQ(ownPercentDescription(OwnPercent{50, 30, 20}, draw.matches[4]),
              "Egna procent: 50" NBSP "% 1, 30" NBSP "% X, 20" NBSP "% 2; oddsen säger 51" NBSP
              "%, 25" NBSP "%, 24" NBSP "%");
    // A copy of the same match without its odds, so that only the part after the semicolon changes
    // its form.
    DrawMatch bare = draw.matches[4];
    bare.oddsHundredths.reset();
    EXPECT_EQ(ownPercentDescription(OwnPercent{0, 100, 0}, bare),
              "Egna procent: 0" NBSP "% 1, 100" NBSP "% X, 0" NBSP "% 2; odds saknas");
}

} // namespace
} // namespace trivane
