// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/Submission.h"
#include "Fixtures.h"
#include "StartUpUpload.h"
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Checks how generated coupons become the two submission files, from file name to bytes. A coupon
// with at least one hedged cell goes to the M file and a coupon of a single row to the E file, and
// the number after M is the product of the sign counts on the line. A file with coupons starts
// with a heading line, so in these tests coupon n of an unsplit system stands at index n.
const LocalDateTime kMarch5{2024, 3, 5, 9, 0, 0};

TEST(SubmissionFiles, namesDifferInTheHyphen)
{
    EXPECT_EQ(mFileName(kMarch5), "Trivane-SvSpM-240305.txt");
    EXPECT_EQ(eFileName(kMarch5), "Trivane-SvSpE240305.txt");
}

TEST(SubmissionFiles, startUpSignsGiveEightMAndSixteenELines)
{
    const auto files = submissionFiles(generateSystem(test::startUpCodes()).coupons);
    EXPECT_EQ(files.mLines, fixtures::kStartUpMLines);
    EXPECT_EQ(files.eLines, fixtures::kStartUpELines);
}

struct HedgeRow {
    const char* name;
    std::array<std::string_view, 4> secure;
    const char* coupon1;
    const char* coupon9;
};

// A failing row names itself.
void PrintTo(const HedgeRow& row, std::ostream* os)
{
    *os << row.name;
}

class HedgedSecureMatches : public ::testing::TestWithParam<HedgeRow> {};

// A hedged secure match is hedged on all 24 coupons, so even the single-row coupons 9 to 24 move
// to the M file: 24 lines and the heading make 25. The E file then lacks even its heading. With
// four full hedges coupon 1 has 81 x 8 = 648 rows and coupon 9 has 81 x 1.
TEST_P(HedgedSecureMatches, everyCouponGoesToTheMFile)
{
    auto codes = test::startUpCodes();
    for (std::size_t m = 0; m < 4; ++m) {
        codes[m] = *SignCode::fromText(GetParam().secure[m]);
    }
    const auto files = submissionFiles(generateSystem(codes).coupons);
    ASSERT_EQ(files.mLines.size(), 25U);
    EXPECT_TRUE(files.eLines.empty());
    EXPECT_EQ(files.mLines[1], GetParam().coupon1);
    EXPECT_EQ(files.mLines[9], GetParam().coupon9);
}

INSTANTIATE_TEST_SUITE_P(Examples, HedgedSecureMatches,
                         ::testing::Values(HedgeRow{"halfHedgeOnMatch1",
                                                    {"S1X ", "S1  ", "S1  ", "S1  "},
                                                    "M16,1X,1,1,1,X2,1,1,1,X2,1,X2,1,1",
                                                    "M2,1X,1,1,1,1,1,1,1,X,1,1,1,X"},
                                           HedgeRow{"fullHedgesEverywhere",
                                                    {"S1X2", "S1X2", "S1X2", "S1X2"},
                                                    "M648,1X2,1X2,1X2,1X2,X2,1,1,1,X2,1,X2,1,1",
                                                    "M81,1X2,1X2,1X2,1X2,1,1,1,1,X,1,1,1,X"}),
                         [](const auto& p) { return std::string(p.param.name); });

// A U hedge covers the two signs that were not chosen: sign 1 gives X2, sign X gives 12 on match
// 5, and sign 2 gives 1X on match 9. The 17 E lines are the heading and 16 single-row coupons.
TEST(SubmissionFiles, uSignsXAndTwoWriteTheirHalfHedges)
{
    auto codes = test::startUpCodes();
    codes[4] = *SignCode::fromText("U X ");
    codes[8] = *SignCode::fromText("U  2");
    const auto files = submissionFiles(generateSystem(codes).coupons);
    EXPECT_EQ(files.mLines[1], "M8,1,1,1,1,12,1,1,1,1X,1,X2,1,1");
    EXPECT_EQ(files.eLines.size(), 17U);
}

// The secure hedges X2 and 1X2 multiply each coupon by 6: 8 x 6 = 48 rows on coupon 1 and 1 x 6 on
// coupon 24.
TEST(SubmissionFiles, mixedExampleLines)
{
    const auto system = generateSystem(test::mixedExampleCodes());
    EXPECT_EQ(submissionLine(system.coupons[0]), "M48,1,12,X2,2,1,1X2,X,X2,2,2,X2,X,1");
    EXPECT_EQ(submissionLine(system.coupons[23]), "M6,1,X,X2,2,1,1X2,2,1,2,2,1,X,2");
}

TEST(SubmissionFiles, bytesEndEveryLineWithCrLf)
{
    const auto files = submissionFiles(generateSystem(test::startUpCodes()).coupons);
    const std::string bytes = encodeWindows1252Lines(files.mLines);
    EXPECT_EQ(bytes.substr(0, 13), "Stryktipset\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 33), "M8,1,1,1,1,1,1,1,X2,1,X2,1,X2,1\r\n");
    // The heading takes 11 + 2 bytes, and each of the eight M lines takes 31 + 2.
    EXPECT_EQ(bytes.size(), 13U + 8U * 33U);
}

} // namespace
} // namespace trivane
