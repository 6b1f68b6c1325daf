#include "system/CouponGenerator.h"
#include "Fixtures.h"
#include "system/Validation.h"

#include <gtest/gtest.h>

namespace trivane {
namespace {

using test::cellTexts;
using test::codesFromTexts;

struct TranslationRow {
    const char* name;
    const char* templateCell;
    Sign uSign;
    const char* expected;
};

class UTranslation : public ::testing::TestWithParam<TranslationRow> {};

TEST_P(UTranslation, swapsOneWithTheUSign)
{
    const TranslationRow& row = GetParam();
    EXPECT_EQ(translateUCell(*SignCell::fromText(row.templateCell), row.uSign).text(),
              row.expected);
}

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
    EXPECT_EQ(cellTexts(system.coupons[0]),
              (std::vector<std::string>{"1  ", "1  ", "1  ", "1  ", " X2", "1  ", "1  ", "1  ",
                                        " X2", "1  ", " X2", "1  ", "1  "}));
    EXPECT_EQ(cellTexts(system.coupons[8]),
              (std::vector<std::string>{"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ",
                                        " X ", "1  ", "1  ", "1  ", " X "}));
    EXPECT_EQ(system.report.secureMatches, (std::array<int, 4>{1, 2, 3, 4}));
    for (const Sign tip : system.report.uTips) {
        EXPECT_EQ(tip, Sign::One);
    }
}

TEST(CouponGenerator, mixedSignsGiveThePublishedMatrix)
{
    const GeneratedSystem system = generateSystem(test::mixedExampleCodes());
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        for (std::size_t c = 0; c < kCouponCount; ++c) {
            EXPECT_EQ(system.coupons[c][m].text(), test::mixedExample()[m].cells[c])
                << "match " << m + 1 << " coupon " << c + 1;
        }
    }
    EXPECT_EQ(system.report.secureMatches, (std::array<int, 4>{1, 3, 6, 9}));
    const std::array<Sign, kUMatchCount> tips = {Sign::X,   Sign::Two, Sign::One,
                                                 Sign::X,   Sign::One, Sign::Two,
                                                 Sign::One, Sign::X,   Sign::One};
    EXPECT_EQ(system.report.uTips, tips);
    for (std::size_t c = 0; c < kCouponCount; ++c) {
        EXPECT_EQ(rowCount(system.coupons[c]), c < 8 ? 48 : 6) << "coupon " << c + 1;
    }
}

// Where the player puts the U-matches and what signs they take; the template column p always
// falls on the p-th U-match, read around its U-sign.
struct ChoiceRow {
    const char* name;
    std::array<std::string_view, kMatchCount> codes;
};

class SignChoices : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(SignChoices, secureCellsCopiedAndUMatchesFollowTheTemplate)
{
    const SignCodeRow codes = codesFromTexts(GetParam().codes);
    const GeneratedSystem system = generateSystem(codes);
    std::size_t uPosition = 0;
    int secure = 0;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (codes[m].kind == MatchKind::Secure) {
            EXPECT_EQ(system.report.secureMatches[static_cast<std::size_t>(secure)],
                      static_cast<int>(m) + 1);
            EXPECT_EQ(system.report.secureCells[static_cast<std::size_t>(secure++)], codes[m].cell);
            for (const Coupon& coupon : system.coupons) {
                EXPECT_EQ(coupon[m], codes[m].cell) << "match " << m + 1;
            }
            continue;
        }
        const Sign uSign = *signFromChar(codes[m].cell.token()[0]);
        for (std::size_t c = 0; c < kCouponCount; ++c) {
            EXPECT_EQ(system.coupons[c][m], translateUCell(uSystemTemplate()[c][uPosition], uSign))
                << "match " << m + 1 << " coupon " << c + 1;
        }
        EXPECT_EQ(system.report.uTips[uPosition], uSign);
        ++uPosition;
    }
    EXPECT_EQ(secure, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SignChoices,
    ::testing::Values(ChoiceRow{"secureLast",
                                {"U1  ", "U X ", "U  2", "U1  ", "U X ", "U  2", "U1  ", "U X ",
                                 "U  2", "S1  ", "S X ", "S  2", "S1X2"}},
                      ChoiceRow{"secureSpread",
                                {"U X ", "S1X ", "U  2", "U  2", "S1 2", "U1  ", "U X ", "S X2",
                                 "U1  ", "U X ", "U1  ", "S X ", "U  2"}},
                      ChoiceRow{"allUSignsTwo",
                                {"S  2", "S  2", "U  2", "U  2", "U  2", "U  2", "U  2", "U  2",
                                 "U  2", "U  2", "U  2", "S1X2", "S1X2"}},
                      ChoiceRow{"allUSignsX",
                                {"U X ", "U X ", "U X ", "S X ", "U X ", "U X ", "S1X ", "U X ",
                                 "U X ", "U X ", "S1  ", "S X2", "U X "}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CouponGenerator, uSignXAndTwoTranslateTheFirstCoupon)
{
    // U-sign X on the first U-match: its hedged cell " X2" becomes "1 2"; U-sign 2 makes it "1X ".
    auto codes = test::startUpCodes();
    codes[4] = *SignCode::fromText("U X ");
    EXPECT_EQ(generateSystem(codes).coupons[0][4].text(), "1 2");
    codes[4] = *SignCode::fromText("U  2");
    EXPECT_EQ(generateSystem(codes).coupons[0][4].text(), "1X ");
    EXPECT_EQ(generateSystem(codes).report.uTips[0], Sign::Two);
}

TEST(CouponGenerator, rejectsARowThatValidationRejects)
{
    auto codes = test::startUpCodes();
    codes[12] = *SignCode::fromText("S1  ");
    EXPECT_THROW(generateSystem(codes), std::invalid_argument);
}

struct ValidationRow {
    const char* name;
    int secure;
    Validation expected;
    const char* message;
};

class ValidationTable : public ::testing::TestWithParam<ValidationRow> {};

TEST_P(ValidationTable, countsChooseTheMessage)
{
    const ValidationRow& row = GetParam();
    SignCodeRow codes;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        codes[m] = *SignCode::fromText(static_cast<int>(m) < row.secure ? "S1  " : "U1  ");
    }
    EXPECT_EQ(validateSignCodes(codes), row.expected);
    EXPECT_EQ(validationMessage(row.expected), row.message);
}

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
