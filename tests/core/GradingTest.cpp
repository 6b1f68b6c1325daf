// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/Grading.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Checks how coupons score against a result row, which colour a count gets, how many single rows a
// system expands to and how many of them win. Builders at the top turn short strings into result
// rows and coupons, and the first parameterised cases point at two coupons made that way. Later
// tests generate whole systems from sign codes and compare the totals with figures worked out by
// hand. A count refers to the cells of one coupon, whereas winning rows refer to the single rows
// those cells expand to, so the mixed example pins both.
ResultRow resultFrom(std::string_view signs)
{
    ResultRow row{};
    for (std::size_t m = 0; m < row.size(); ++m) {
        // The text must hold a valid sign character for each match, because the optional is
        // dereferenced without a test.
        row[m] = *signFromChar(signs[m]);
    }
    return row;
}

// A cell is three characters wide with 1, X and 2 in fixed places, so the blanks matter: " X2"
// covers X and 2.
Coupon couponFrom(const std::array<std::string_view, kMatchCount>& cells)
{
    Coupon coupon;
    for (std::size_t m = 0; m < coupon.size(); ++m) {
        coupon[m] = *SignCell::fromText(cells[m]);
    }
    return coupon;
}

int countOf(const Coupon& coupon, const ResultRow& result)
{
    // correctCounts grades a whole matrix, so the coupon goes in first place and only its count is
    // read back.
    CouponMatrix matrix{};
    matrix[0] = coupon;
    return correctCounts(matrix, result)[0];
}

const Coupon kSingle = couponFrom(
    {"1  ", "1  ", "1  ", "1  ", "1  ", " X ", "  2", "1  ", "1  ", "1  ", " X ", "1  ", "1  "});
const Coupon kSystem = couponFrom(
    {"1  ", "1  ", "1  ", "1  ", " X2", "1  ", "1  ", "1  ", " X2", "1  ", " X2", "1  ", "1  "});

struct GradeRow {
    const char* name;
    // Points at a coupon of static lifetime, so the pointer stays valid for as long as the cases
    // are kept.
    const Coupon* coupon;
    const char* result;
    int count;
};

// A failing row names itself.
void PrintTo(const GradeRow& row, std::ostream* os)
{
    *os << row.name;
}

class GradingExamples : public ::testing::TestWithParam<GradeRow> {};

TEST_P(GradingExamples, countsMatchesWhoseCellHoldsTheResult)
{
    const GradeRow& row = GetParam();
    EXPECT_EQ(countOf(*row.coupon, resultFrom(row.result)), row.count);
}

// In systemHedgesScoreEitherSign, matches 5 and 9 score with X and 2 on equal X2 cells, while 8,
// 10 and 11 miss: 13 - 3 = 10. With all ones the same coupon misses its three X2 cells, again 10.
INSTANTIATE_TEST_SUITE_P(
    Coupons, GradingExamples,
    ::testing::Values(GradeRow{"singleAllRight", &kSingle, "11111X2111X11", 13},
                      GradeRow{"singleOneWrong", &kSingle, "1111112111X11", 12},
                      GradeRow{"singleAllWrong", &kSingle, "XXXXX21XXX2XX", 0},
                      GradeRow{"systemHedgesScoreEitherSign", &kSystem, "1111X1122X111", 10},
                      GradeRow{"systemHedgeMissesItsThirdSign", &kSystem, "1111111111111", 10},
                      GradeRow{"untouchedResultRowIsAllOnes", &kSingle, "1111111111111", 10}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Grading, fullHedgeScoresForAnyResult)
{
    Coupon coupon = kSingle;
    // Against ones the other twelve cells miss matches 6, 7 and 11 and give 9, so the full hedge
    // brings the count to 10 whatever the first sign is.
    coupon[0] = *SignCell::fromText("1X2");
    for (const char* result : {"1111111111111", "X111111111111", "2111111111111"}) {
        EXPECT_EQ(countOf(coupon, resultFrom(result)), 10) << result;
    }
}

TEST(Grading, changingOneResultMovesACountByAtMostOne)
{
    const auto system = generateSystem(test::mixedExampleCodes());
    const ResultRow before = resultFrom("1X22XX11X2XX1");
    ResultRow after = before;
    after[1] = Sign::One;
    const auto countsBefore = correctCounts(system.coupons, before);
    const auto countsAfter = correctCounts(system.coupons, after);
    for (std::size_t c = 0; c < kCouponCount; ++c) {
        const SignCell cellOfMatch2 = system.coupons[c][1];
        // Match 2 goes from X to 1. A cell with 1 but not X gains one, a cell with X but not 1
        // loses one, and a cell with both or neither keeps its count.
        const int expectedChange =
            (cellOfMatch2.covers(Sign::One) ? 1 : 0) - (cellOfMatch2.covers(Sign::X) ? 1 : 0);
        EXPECT_EQ(countsAfter[c] - countsBefore[c], expectedChange) << "coupon " << c + 1;
    }
}

TEST(Grading, coloursOfTheCounts)
{
    EXPECT_EQ(gradeColour(13), (Rgb{255, 0, 0}));
    EXPECT_EQ(gradeColour(12), (Rgb{255, 255, 0}));
    EXPECT_EQ(gradeColour(11), (Rgb{128, 255, 128}));
    EXPECT_EQ(gradeColour(10), (Rgb{128, 255, 255}));
    for (int count = 0; count <= 9; ++count) {
        EXPECT_FALSE(gradeColour(count)) << count;
    }
}

TEST(Grading, resultSliderValues)
{
    EXPECT_EQ(resultSignForSliderValue(0), Sign::One);
    EXPECT_EQ(resultSignForSliderValue(1), Sign::X);
    EXPECT_EQ(resultSignForSliderValue(2), Sign::Two);
    // Values on either side of 0 to 2 give no sign; they are not clamped to the nearest one.
    EXPECT_FALSE(resultSignForSliderValue(3));
    EXPECT_FALSE(resultSignForSliderValue(-1));
}

struct RowCostRow {
    const char* name;
    std::array<std::string_view, 4> secure;
    long long rows;
};

// A failing row names itself.
void PrintTo(const RowCostRow& row, std::ostream* os)
{
    *os << row.name;
}

class RowsAndCost : public ::testing::TestWithParam<RowCostRow> {};

TEST_P(RowsAndCost, secureHedgesMultiplyTheEightyRows)
{
    auto codes = test::startUpCodes();
    for (std::size_t m = 0; m < 4; ++m) {
        codes[m] = *SignCode::fromText(GetParam().secure[m]);
    }
    EXPECT_EQ(totalRowCount(generateSystem(codes).coupons), GetParam().rows);
}

// A half hedge doubles the 80 rows and a full hedge triples them: halfAndFull gives 80 x 2 x 3 =
// 480, allFull 80 x 81 = 6480.
INSTANTIATE_TEST_SUITE_P(
    Hedges, RowsAndCost,
    ::testing::Values(RowCostRow{"singles", {"S1  ", "S X ", "S  2", "S1  "}, 80},
                      RowCostRow{"oneHalfHedge", {"S1X ", "S1  ", "S1  ", "S1  "}, 160},
                      RowCostRow{"oneFullHedge", {"S1  ", "S1X2", "S1  ", "S1  "}, 240},
                      RowCostRow{"halfAndFull", {"S1 2", "S1  ", "S1X2", "S1  "}, 480},
                      RowCostRow{"allFull", {"S1X2", "S1X2", "S1X2", "S1X2"}, 6480}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(WinningRows, mixedExampleCountsRowsByExpansion)
{
    // 480 rows; the result is one of coupon 1's 48 rows. Worked match by match from the
    // example's cells: coupon 1 has four half hedges that hold the result and one other sign,
    // and the full hedge with two others, so 1 row has 13 right, 4 + 2 = 6 have 12,
    // 6 + 4 x 2 = 14 have 11 and 4 + 6 x 2 = 16 have 10. Coupons 3, 5 and 7 (48 rows, 11 at
    // best) add 2 rows of 11 and 10 of 10 each; coupons 9, 13 and 17 (6 rows, 10 at best) one
    // row of 10 each; no other coupon reaches 10.
    const auto system = generateSystem(test::mixedExampleCodes());
    EXPECT_EQ(totalRowCount(system.coupons), 480);
    const ResultRow result = resultFrom("11X211XX22XX1");
    // The sums are 14 + 3 x 2 = 20 rows with 11 right and 16 + 3 x 10 + 3 x 1 = 49 with 10 right.
    EXPECT_EQ(winningRows(system.coupons, result), (WinningRows{1, 6, 20, 49}));
    EXPECT_EQ(correctCounts(system.coupons, result),
              (CorrectCounts{13, 7, 11, 7, 11, 7, 11, 7, 10, 9, 8, 8,
                             10, 9, 8,  8, 10, 9, 8,  8, 8,  8, 8, 8}));
}

TEST(WinningRows, hedgedSecureMatchMultipliesOnlyTheWinnersItCovers)
{
    // A half-hedged secure match right on every coupon: each winning row of the single-sign
    // system gets a twin with that match wrong, one class lower.
    auto single = test::startUpCodes();
    auto hedged = single;
    hedged[0] = *SignCode::fromText("S1X ");
    const ResultRow result = resultFrom("1111111111111");
    const WinningRows base = winningRows(generateSystem(single).coupons, result);
    const WinningRows withHedge = winningRows(generateSystem(hedged).coupons, result);
    EXPECT_EQ(base, (WinningRows{0, 0, 16, 64}));
    // The 16 rows with 11 right get twins with 10, while the twins of the 64 rows with 10 right
    // drop to 9 and win nothing.
    EXPECT_EQ(withHedge, (WinningRows{0, 0, 16, 64 + 16}));
}

// "u" marks a match with no result yet.
UnplayedMatches unplayedFrom(std::string_view marks)
{
    UnplayedMatches unplayed{};
    for (std::size_t m = 0; m < unplayed.size(); ++m) {
        unplayed[m] = marks[m] == 'u';
    }
    return unplayed;
}

struct UnplayedRow {
    const char* name;
    const Coupon* coupon;
    const char* result;
    const char* unplayed;
    int count;
    WinningRows rows;
};

void PrintTo(const UnplayedRow& row, std::ostream* os)
{
    *os << row.name;
}

class UnplayedMatchesCount : public ::testing::TestWithParam<UnplayedRow> {};

// kSystem's eight rows for 1111X111X1X11: ten sure 1s right, and X right on each of the three
// hedges, so 1 row has 13, 3 have 12, 3 have 11, 1 has 10. An unplayed match is right for no
// row: on a sure 1 it takes one right from every row, on a hedge from those rows that held X.
TEST_P(UnplayedMatchesCount, areRightForNoRow)
{
    const UnplayedRow& row = GetParam();
    CouponMatrix matrix{};
    matrix[0] = *row.coupon;
    const ResultRow result = resultFrom(row.result);
    const UnplayedMatches unplayed = unplayedFrom(row.unplayed);
    EXPECT_EQ(correctCounts(matrix, result, unplayed)[0], row.count);
    EXPECT_EQ(winningRows(matrix, result, unplayed), row.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, UnplayedMatchesCount,
    ::testing::Values(
        UnplayedRow{"allPlayed", &kSystem, "1111X111X1X11", ".............", 13, {1, 3, 3, 1}},
        UnplayedRow{
            "twoSureOnesUnplayed", &kSystem, "1111X111X1X11", "...........uu", 11, {0, 0, 1, 3}},
        UnplayedRow{"aHedgeUnplayed", &kSystem, "1111X111X1X11", "....u........", 12, {0, 2, 4, 2}},
        UnplayedRow{"nonePlayed", &kSystem, "1111X111X1X11", "uuuuuuuuuuuuu", 0, {0, 0, 0, 0}},
        UnplayedRow{
            "aWrongMatchUnplayed", &kSingle, "1111111111111", ".....u.......", 10, {0, 0, 0, 1}},
        UnplayedRow{
            "aRightMatchUnplayed", &kSingle, "1111111111111", "u............", 9, {0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
