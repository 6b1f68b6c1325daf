// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/SignCode.h"
#include "core/signentry/SignSlider.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Checks the text form of sign codes and the slider positions that stand for them. A code is four
// characters, a kind letter and a three-column cell in which 1, X and 2 keep their own columns, so
// blanks carry meaning. The slider table takes a position to its code, then to text and back, so
// the two directions have to change together. The cell table and the two reject tests settle which
// texts parse.
struct SliderRow {
    int value;
    const char* code;
    MatchKind kind;
    int signCount;
};

// A failing row names itself.
void PrintTo(const SliderRow& row, std::ostream* os)
{
    *os << "value " << row.value << " \"" << row.code << '"';
}

class SignSliderTable : public ::testing::TestWithParam<SliderRow> {};

TEST_P(SignSliderTable, valueChoosesCode)
{
    const SliderRow& row = GetParam();
    const auto code = signCodeForSliderValue(row.value);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->text(), row.code);
    EXPECT_EQ(code->kind, row.kind);
    EXPECT_EQ(code->cell.signCount(), row.signCount);
    // Parsing the text has to give the same code as the slider did. An empty parse result fails
    // here too, since code is known to hold a value.
    EXPECT_EQ(SignCode::fromText(row.code), code);
    EXPECT_EQ(sliderValueForSignCode(*code), row.value);
}

// Positions 1 to 3 are the single U signs. Positions 4 to 10 are the seven non-empty choices among
// 1, X and 2 for a secure match: singles, then pairs, then all three. The position in the test
// name keeps the names unique.
INSTANTIATE_TEST_SUITE_P(AllTen, SignSliderTable,
                         ::testing::Values(SliderRow{1, "U1  ", MatchKind::U, 1},
                                           SliderRow{2, "U X ", MatchKind::U, 1},
                                           SliderRow{3, "U  2", MatchKind::U, 1},
                                           SliderRow{4, "S1  ", MatchKind::Secure, 1},
                                           SliderRow{5, "S X ", MatchKind::Secure, 1},
                                           SliderRow{6, "S  2", MatchKind::Secure, 1},
                                           SliderRow{7, "S1X ", MatchKind::Secure, 2},
                                           SliderRow{8, "S1 2", MatchKind::Secure, 2},
                                           SliderRow{9, "S X2", MatchKind::Secure, 2},
                                           SliderRow{10, "S1X2", MatchKind::Secure, 3}),
                         [](const auto& p) { return "value" + std::to_string(p.param.value); });

// 0 and 11 lie just outside the range 1 to 10, so an off-by-one at either end shows here.
TEST(SignSlider, valuesOutsideTheRangeHaveNoCode)
{
    EXPECT_FALSE(signCodeForSliderValue(0));
    EXPECT_FALSE(signCodeForSliderValue(11));
}

TEST(SignSlider, startUpRowIsFourSecureOnesThenNineUOnes)
{
    std::string texts;
    for (const SignCode& code : startUpSignCodes()) {
        texts += code.text() + "|";
    }
    EXPECT_EQ(texts, "S1  |S1  |S1  |S1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |");
}

struct CellRow {
    const char* name;
    const char* text;
    // The text without its blanks: "1 2" has the token "12".
    const char* token;
    bool one, x, two;
};

// A failing row names itself.
void PrintTo(const CellRow& row, std::ostream* os)
{
    *os << row.name;
}

class SignCellTable : public ::testing::TestWithParam<CellRow> {};

TEST_P(SignCellTable, textTokenAndCoverage)
{
    const CellRow& row = GetParam();
    const auto c = SignCell::fromText(row.text);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->text(), row.text);
    EXPECT_EQ(c->token(), row.token);
    EXPECT_EQ(c->covers(Sign::One), row.one);
    EXPECT_EQ(c->covers(Sign::X), row.x);
    EXPECT_EQ(c->covers(Sign::Two), row.two);
}

INSTANTIATE_TEST_SUITE_P(SevenCells, SignCellTable,
                         ::testing::Values(CellRow{"one", "1  ", "1", true, false, false},
                                           CellRow{"x", " X ", "X", false, true, false},
                                           CellRow{"two", "  2", "2", false, false, true},
                                           CellRow{"oneTwo", "1 2", "12", true, false, true},
                                           CellRow{"oneX", "1X ", "1X", true, true, false},
                                           CellRow{"xTwo", " X2", "X2", false, true, true},
                                           CellRow{"all", "1X2", "1X2", true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A sign counts only in its own column, so "X  ", "  1" and "12 " fail although their characters
// are valid signs. The length must be exactly three, lower case is refused, and a cell must cover
// at least one sign.
TEST(SignCell, rejectsTextsThatAreNoCell)
{
    for (const char* text : {"", "   ", "1", "X  ", "  1", "1X2 ", "x  ", "12 "}) {
        EXPECT_FALSE(SignCell::fromText(text)) << '"' << text << '"';
    }
}

// A U match takes a single sign, so "U1X " fails where "S1X " is valid. The kind letter is
// case-sensitive, and "S1  x" shows that trailing text is not ignored.
TEST(SignCode, rejectsBadKindsAndHedgedUMatches)
{
    for (const char* text : {"T1  ", "s1  ", "U1X ", "U1X2", "S", "S1  x"}) {
        EXPECT_FALSE(SignCode::fromText(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace trivane
