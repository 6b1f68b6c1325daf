// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/CouponGenerator.h"
#include "Fixtures.h"
#include "core/system/Validation.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

using test::cellTexts;
using test::codesFromTexts;

// One case of the U-sign translation. A cell is three characters, one place each for 1, X and 2,
// with a blank where the sign is absent: " X2" holds X and 2.
struct TranslationRow {
    const char* name;
    const char* templateCell;
    Sign uSign;
    const char* expected;
};

// A failing row names itself.
void PrintTo(const TranslationRow& row, std::ostream* os)
{
    *os << row.name;
}

// Takes its rows from the TwelveCombinations list below.
class UTranslation : public ::testing::TestWithParam<TranslationRow> {};

TEST_P(UTranslation, swapsOneWithTheUSign)
{
    const TranslationRow& row = GetParam();
    // The result of fromText is dereferenced unchecked, so each template text in the table must be
    // a readable cell.
    EXPECT_EQ(translateUCell(*SignCell::fromText(row.templateCell), row.uSign).text(),
              row.expected);
}

// Four template cells under three U-signs. U-sign 1 changes nothing, X swaps 1 with X, and 2 swaps
// 1 with 2, while the third sign stays put: under X, " X2" becomes "1 2", and under 2 it becomes
// "1X ". Swapping twice gives the first cell back. The last argument names each test after its
// row, so the names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(TwelveCombinations, UTranslation,
                         ::testing::Values(TranslationRow{"u1_one", "1  ", Sign::One, "1  "},
                                           TranslationRow{"u1_x", " X ", Sign::One, " X "},
                                           TranslationRow{"u1_two", "  2", Sign::One, "  2"},
                                           TranslationRow{"u1_hedge", " X2", Sign::One, " X2"},
                                           TranslationRow{"uX_one", "1  ", Sign::X, " X "},
                                           TranslationRow{"uX_x", " X ", Sign::X, "1  "},
                                           TranslationRow{"uX_two", "  2", Sign::X, "  2"},
                                           TranslationRow{"uX_hedge", " X2", Sign::X, "1 2"},
                                           TranslationRow{"u2_one", "1  ", Sign::Two, "  2"},
                                           TranslationRow{"u2_x", " X ", Sign::Two, " X "},
                                           TranslationRow{"u2_two", "  2", Sign::Two, "1  "},
                                           TranslationRow{"u2_hedge", " X2", Sign::Two, "1X "}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CouponGenerator, startUpSigns)
{
    const GeneratedSystem system = generateSystem(test::startUpCodes());
    // Coupon indices start at 0, so this is coupon 1. Its hedged cells stand on matches 5, 9 and
    // 11.
    EXPECT_EQ(cellTexts(system.coupons[0]),
              (std::vector<std::string>{"1  ", "1  ", "1  ", "1  ", " X2", "1  ", "1  ", "1  ",
                                        " X2", "1  ", " X2", "1  ", "1  "}));
    // Coupon 9 is the first one without hedged cells: each U-match has a single sign.
    EXPECT_EQ(cellTexts(system.coupons[8]),
              (std::vector<std::string>{"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ",
                                        " X ", "1  ", "1  ", "1  ", " X "}));
    // The report numbers matches from 1, unlike the array indices.
    EXPECT_EQ(system.report.secureMatches, (std::array<int, 4>{1, 2, 3, 4}));
    // The U-signs are all 1 in the start-up row, so the template reaches the coupons unchanged.
    for (const Sign tip : system.report.uTips) {
        EXPECT_EQ(tip, Sign::One);
    }
}

TEST(CouponGenerator, mixedSignsGiveThePublishedMatrix)
{
    const GeneratedSystem system = generateSystem(test::mixedExampleCodes());
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        for (std::size_t c = 0; c < kCouponCount; ++c) {
            // The generated system is indexed by coupon and then match, the expected table by
            // match and then coupon.
            EXPECT_EQ(system.coupons[c][m].text(), test::mixedExample()[m].cells[c])
                << "match " << m + 1 << " coupon " << c + 1;
        }
    }
    EXPECT_EQ(system.report.secureMatches, (std::array<int, 4>{1, 3, 6, 9}));
    // The tips follow the U-matches in order, not the match numbers. With 1, 3, 6 and 9 secure,
    // the U-matches begin 2, 4, 5, so the second tip, Two, belongs to match 4.
    const std::array<Sign, kUMatchCount> tips = {Sign::X,   Sign::Two, Sign::One,
                                                 Sign::X,   Sign::One, Sign::Two,
                                                 Sign::One, Sign::X,   Sign::One};
    EXPECT_EQ(system.report.uTips, tips);
    for (std::size_t c = 0; c < kCouponCount; ++c) {
        // The first eight coupons hold eight times as many rows as the others, the factor that
        // three hedged cells of two signs give: 6 x 2 x 2 x 2 = 48.
        EXPECT_EQ(rowCount(system.coupons[c]), c < 8 ? 48 : 6) << "coupon " << c + 1;
    }
}

// Where the player puts the U-matches and what signs they take; the template column p always
// falls on the p-th U-match, read around its U-sign. Coupons 1 (hedged), 9 and 24 (single rows)
// as worked out by hand from the template, cells joined by "|".
struct ChoiceRow {
    const char* name;
    // One text per match: S for secure or U, followed by the three places of the cell.
    std::array<std::string_view, kMatchCount> codes;
    // Match numbers from 1, in rising order.
    std::array<int, kSecureMatchCount> secureMatches;
    // Thirteen cells, blanks kept, each followed by "|".
    const char* coupon1;
    const char* coupon9;
    const char* coupon24;
};

// A failing row names itself.
void PrintTo(const ChoiceRow& row, std::ostream* os)
{
    *os << row.name;
}

std::string joinedCells(const Coupon& coupon)
{
    std::string text;
    for (const SignCell& c : coupon) {
        // The separator follows the last cell too, so the expected texts must also end in "|".
        text += c.text() + "|";
    }
    return text;
}

// Each row moves the secure matches elsewhere, which shows whether the template columns follow the
// U-matches or stay at fixed match numbers.
class SignChoices : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(SignChoices, secureCellsCopiedAndUMatchesFollowTheTemplate)
{
    const ChoiceRow& row = GetParam();
    const GeneratedSystem system = generateSystem(codesFromTexts(row.codes));
    // The placement is checked before the cells, because the template columns are dealt out over
    // the matches that are not secure.
    EXPECT_EQ(system.report.secureMatches, row.secureMatches);
    EXPECT_EQ(joinedCells(system.coupons[0]), row.coupon1);
    EXPECT_EQ(joinedCells(system.coupons[8]), row.coupon9);
    EXPECT_EQ(joinedCells(system.coupons[23]), row.coupon24);
}

// In "secureLast" the template cells of coupon 1 are " X2", 1, 1, 1, " X2", 1, " X2", 1, 1 and the
// U-signs 1, X, 2, three times over. The first cell stays " X2", the second turns from 1 to X, the
// third from 1 to 2, and the fifth, hedged under X, becomes "1 2". In "secureSpread" match 7 is
// the fifth U-match: coupon 9 has X there in the template, and U-sign X turns it into 1. Secure
// cells such as "1X " on match 2 are copied as they stand.
INSTANTIATE_TEST_SUITE_P(
    Placements, SignChoices,
    ::testing::Values(ChoiceRow{"secureLast",
                                {"U1  ", "U X ", "U  2", "U1  ", "U X ", "U  2", "U1  ", "U X ",
                                 "U  2", "S1  ", "S X ", "S  2", "S1X2"},
                                {10, 11, 12, 13},
                                " X2| X |  2|1  |1 2|  2| X2| X |  2|1  | X |  2|1X2|",
                                "1  | X |  2|1  |1  |  2|1  | X | X |1  | X |  2|1X2|",
                                "1  | X |  2|  2| X |  2|1  | X |1  |1  | X |  2|1X2|"},
                      ChoiceRow{"secureSpread",
                                {"U X ", "S1X ", "U  2", "U  2", "S1 2", "U1  ", "U X ", "S X2",
                                 "U1  ", "U X ", "U1  ", "S X ", "U  2"},
                                {2, 5, 8, 12},
                                "1 2|1X |  2|  2|1 2|1  |1 2| X2|1  |1 2|1  | X |  2|",
                                " X |1X |  2|  2|1 2|1  |1  | X2|1  | X |1  | X | X |",
                                " X |1X |  2|  2|1 2|  2| X | X2|1  | X |1  | X |1  |"},
                      ChoiceRow{"allUSignsTwo",
                                {"S  2", "S  2", "U  2", "U  2", "U  2", "U  2", "U  2", "U  2",
                                 "U  2", "U  2", "U  2", "S1X2", "S1X2"},
                                {1, 2, 12, 13},
                                "  2|  2|1X |  2|  2|  2|1X |  2|1X |  2|  2|1X2|1X2|",
                                "  2|  2|  2|  2|  2|  2| X |  2|  2|  2| X |1X2|1X2|",
                                "  2|  2|  2|  2|  2|1  |  2|  2|  2|  2|1  |1X2|1X2|"},
                      ChoiceRow{"allUSignsX",
                                {"U X ", "U X ", "U X ", "S X ", "U X ", "U X ", "S1X ", "U X ",
                                 "U X ", "U X ", "S1  ", "S X2", "U X "},
                                {4, 7, 11, 12},
                                "1 2| X | X | X | X |1 2|1X | X |1 2| X |1  | X2| X |",
                                " X | X | X | X | X |1  |1X | X | X | X |1  | X2|1  |",
                                " X | X | X | X |  2| X |1X | X | X | X |1  | X2|  2|"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CouponGenerator, uSignXAndTwoTranslateTheFirstCoupon)
{
    // U-sign X on the first U-match: its hedged cell " X2" becomes "1 2"; U-sign 2 makes it "1X ".
    auto codes = test::startUpCodes();
    // Index 4 is match 5, the first U-match here, since the start-up row has matches 1 to 4
    // secure.
    codes[4] = *SignCode::fromText("U X ");
    EXPECT_EQ(generateSystem(codes).coupons[0][4].text(), "1 2");
    codes[4] = *SignCode::fromText("U  2");
    EXPECT_EQ(generateSystem(codes).coupons[0][4].text(), "1X ");
    // The report shows the U-sign itself, not the translated cell.
    EXPECT_EQ(generateSystem(codes).report.uTips[0], Sign::Two);
}

TEST(CouponGenerator, rejectsARowThatValidationRejects)
{
    auto codes = test::startUpCodes();
    // Making match 13 secure gives five secure matches and eight U-matches. The generator must
    // throw on that instead of dealing nine template columns over eight matches.
    codes[12] = *SignCode::fromText("S1  ");
    EXPECT_THROW(generateSystem(codes), std::invalid_argument);
}

// One count of secure matches, with the verdict and the Swedish message that belong to it.
struct ValidationRow {
    const char* name;
    // The first this many matches are made secure and the rest U-matches, so the U count is 13
    // less this.
    int secure;
    Validation expected;
    const char* message;
};

// A failing row names itself.
void PrintTo(const ValidationRow& row, std::ostream* os)
{
    *os << row.name;
}

// Covers the accepted count, its two neighbours and both extremes.
class ValidationTable : public ::testing::TestWithParam<ValidationRow> {};

TEST_P(ValidationTable, countsChooseTheMessage)
{
    const ValidationRow& row = GetParam();
    SignCodeRow codes;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        // The index is cast because the row's count is a signed int. Only the S or U matters for
        // the verdicts here; the sign is 1 throughout.
        codes[m] = *SignCode::fromText(static_cast<int>(m) < row.secure ? "S1  " : "U1  ");
    }
    EXPECT_EQ(validateSignCodes(codes), row.expected);
    // The message is asked for the expected verdict, not the returned one, so a wrong verdict and
    // a wrong text fail separately.
    EXPECT_EQ(validationMessage(row.expected), row.message);
}

// Only four secure matches pass, with an empty message. One more or one less upsets both counts at
// once: 5 and 8, or 3 and 10.
INSTANTIATE_TEST_SUITE_P(
    Counts, ValidationTable,
    ::testing::Values(
        ValidationRow{"fourAndNine", 4, Validation::Accepted, ""},
        ValidationRow{"fiveAndEight", 5, Validation::WrongBothCounts,
                      "Fel i inmatning av antalet säkra matcher och antalet U-matcher"},
        ValidationRow{"threeAndTen", 3, Validation::WrongBothCounts,
                      "Fel i inmatning av antalet säkra matcher och antalet U-matcher"},
        ValidationRow{"noSecure", 0, Validation::WrongBothCounts,
                      "Fel i inmatning av antalet säkra matcher och antalet U-matcher"},
        ValidationRow{"allSecure", 13, Validation::WrongBothCounts,
                      "Fel i inmatning av antalet säkra matcher och antalet U-matcher"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ValidationMessages, eachWrongCountHasItsOwnText)
{
    // With 13 matches the two counts always sum to 13, so the single-count messages are only
    // reachable in principle; their texts still belong to the program.
    EXPECT_EQ(validationMessage(Validation::WrongSecureCount),
              "Fel i inmatning av antalet säkra matcher");
    EXPECT_EQ(validationMessage(Validation::WrongUCount), "Fel i inmatning av antalet U-matcher");
}

} // namespace
} // namespace trivane
