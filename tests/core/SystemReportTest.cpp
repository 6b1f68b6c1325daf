// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/SystemReport.h"
#include "Fixtures.h"
#include "core/system/GuaranteeTable.h"
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

namespace trivane {
namespace {

// Checks the text report of a generated system: its file name, its 71 lines and its encoded bytes.
// The lines have fixed places: the creation moment first, secure matches at index 5, coupon
// numbers at 14, the thirteen matches from 16, and the guarantee table from 32. Two tests compare
// whole lines, one measures the columns against a worked example, and the last checks the
// encoding. Changing the layout by one line or one blank therefore shows up in several of them.
const LocalDateTime kMarch11{2016, 3, 11, 14, 5, 9};

// Counts characters in UTF-8 text by skipping continuation bytes, whose top two bits are 10. The
// letter ä is the two bytes C3 A4: C3 is counted and A4 is not, so it adds one. A plain size()
// would make the Swedish lines look longer than they are.
std::size_t charCount(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// The stamp is year, month and day with two digits each and leading zeros. The year keeps its last
// two digits, so 2100 gives 00.
TEST(SystemReport, fileNameCarriesTheDateStamp)
{
    EXPECT_EQ(systemReportFileName(kMarch11), "Trivane-160311.txt");
    EXPECT_EQ(systemReportFileName({2024, 12, 31, 23, 59, 59}), "Trivane-241231.txt");
    EXPECT_EQ(systemReportFileName({2100, 1, 2, 0, 0, 0}), "Trivane-000102.txt");
}

TEST(SystemReport, startUpSignsLineByLine)
{
    const auto lines = systemReportLines(generateSystem(test::startUpCodes()), kMarch11);
    // Stops the test before the fixed indexes below could reach past the end.
    ASSERT_EQ(lines.size(), 71U);
    // The moment is written month first, so 11 March appears as 03-11-2016, while the file name
    // starts with the year.
    EXPECT_EQ(lines[0], "Skapande datum 03-11-2016 kl: 14:05:09");
    EXPECT_EQ(lines[3], "Stryktips U9-0-80 Program Trivane");
    EXPECT_EQ(lines[5], "De säkra matcherna.valt tecken   1.1  2.1  3.1  4.1  måste vara rätt för "
                        "att nedan Garantitabell ska stämma för minst antal Rätta Vinstrader");
    EXPECT_EQ(lines[7], "Garantitabell Rätta Vinstrader visar utifrån om de 4 säkra matcherna  1, "
                        " 2,  3 och  4 har valts utifrån singelstreck");
    EXPECT_EQ(lines[9], "Om en eller flera av de 4 säkra matcherna har halvgarderats eller "
                        "helgarderats så blir det fler vinstrader än vad Garantitabellen visar");
    EXPECT_EQ(lines[10], "Om vi har de 4 säkra matcherna rätt så är det extra intressant att rätta "
                         "de 24 st kupongerna utifrån antalet rätta U-tips");
    EXPECT_EQ(lines[11], "Räkna ihop antalet rätta U-tips och se i tabellen vilket resultat vi får "
                         "om vi har 4 säkra singelstreck som gick in");
    EXPECT_EQ(lines[14],
              "     U-tips   1     2     3     4     5     6     7     8     9     10    11    12"
              "    13    14    15    16    17    18    19    20    21    22    23    24");
    EXPECT_EQ(lines[16],
              " 1.           1     1     1     1     1     1     1     1     1     1     "
              "1     1     1     1     1     1     1     1     1     1     1     1     1 "
              "    1  ");
    // Match 5 is the first U match and so carries the first label, (1). A hedge is printed as a
    // three-column cell, so X2 keeps a blank where the 1 would stand.
    EXPECT_EQ(lines[20],
              " 5.    (1)     X2   1      X2   1      X2   1     1     1     1     1     "
              "1     1     1     1     1     1      X      2   1     1     1     1     1 "
              "    1  ");
    EXPECT_EQ(lines[28],
              " 13.   (1)    1     1     1     1     1     1     1     1      X     X    "
              "  2     2    X     X      2     2    X     X      2     2    X     X     "
              " 2     2");
    // A blank line holds one space instead of being empty. The byte test at the end depends on
    // this when it refuses two line ends in a row.
    for (const std::size_t blank : {1U, 2U, 4U, 6U, 8U, 12U, 13U, 15U, 29U, 30U, 31U}) {
        EXPECT_EQ(lines[blank], " ") << "line " << blank + 1;
    }
    const auto& table = guaranteeFileLines();
    // The table follows the blank lines at index 29 to 31. With 71 lines in all, 39 are left for
    // it.
    EXPECT_TRUE(std::equal(table.begin(), table.end(), lines.begin() + 32));
}

// The secure matches are 2, 6, 10 and 13 here, so the sentences must take their numbers from the
// codes instead of assuming matches 1 to 4, and must cope with numbers of one and two digits.
TEST(SystemReport, hedgesAndTwoDigitSecureMatches)
{
    const auto codes = test::codesFromTexts({"U1  ", "S X ", "U X ", "U  2", "U1  ", "S1X ", "U1  ",
                                             "U X ", "U  2", "S  2", "U1  ", "U X ", "S1  "});
    const auto lines = systemReportLines(generateSystem(codes), kMarch11);
    ASSERT_EQ(lines.size(), 71U);
    EXPECT_EQ(lines[5], "De säkra matcherna.valt tecken   2.X  6.1X   10.2  13.1  måste vara rätt "
                        "för att nedan Garantitabell ska stämma för minst antal Rätta Vinstrader");
    EXPECT_EQ(lines[7], "Garantitabell Rätta Vinstrader visar utifrån om de 4 säkra matcherna  2, "
                        " 6,  10 och  13 har valts utifrån singelstreck");
    // A secure match shows the same cell on all 24 coupons and has no label in parentheses.
    EXPECT_EQ(lines[17], " 2.            X     X     X     X     X     X     X     X     X     X   "
                         "  X     X     X     X     X     X     X     X     X     X     X     X    "
                         " X     X ");
    EXPECT_EQ(lines[25],
              " 10.            2     2     2     2     2     2     2     2     2     2   "
              "  2     2     2     2     2     2     2     2     2     2     2     2     "
              "2     2");
    // Match 12 is the ninth U match, with sign X. Coupons 1 to 8 show the chosen sign. After that
    // the template's X turns into 1 while its 2 stays, so the pairs run 1, 2, 1, 2 where the
    // start-up signs give X, 2, X, 2.
    EXPECT_EQ(lines[27], " 12.   (X)     X     X     X     X     X     X     X     X    1     1    "
                         "   2     2   1     1       2     2   1     1       2     2   1     1     "
                         "  2     2");
    // The first 14 characters are the match number and the room for a label, left blank for a
    // secure match. The first coupon's cell follows directly.
    EXPECT_EQ(lines[21].substr(0, 14), " 6.           ");
    EXPECT_EQ(lines[21].substr(14, 3), "1X ");
}

// Ties the header and the match lines together, so that moving one without the other fails.
TEST(SystemReport, matchLinesPutEveryCellUnderItsCouponNumber)
{
    const auto lines = systemReportLines(generateSystem(test::mixedExampleCodes()), kMarch11);
    const std::string& header = lines[14];
    EXPECT_EQ(header.size(), 154U);
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        const std::string& line = lines[16 + m];
        EXPECT_EQ(line.size(), 155U) << "match " << m + 1;
        for (std::size_t k = 1; k <= kCouponCount; ++k) {
            // Cells are three characters wide and start six apart. Coupon 24 starts at 15 + 6 x 23
            // = 153 and ends at 155, the length of a match line. Its number has two digits, so the
            // header ends at 154.
            const std::size_t column = 15 + 6 * (k - 1); // 1-based
            EXPECT_EQ(line.substr(column - 1, 3), test::mixedExample()[m].cells[k - 1])
                << "match " << m + 1 << " coupon " << k;
            EXPECT_EQ(header.substr(column - 1, std::to_string(k).size()), std::to_string(k));
        }
    }
    // The U-tip labels stand under "U-tips", the k-th U-match showing the k-th label.
    const std::vector<std::string> prefixes = {
        " 1.           ", " 2.    (X)    ", " 3.           ", " 4.    (2)    ", " 5.    (1)    ",
        " 6.           ", " 7.    (X)    ", " 8.    (1)    ", " 9.           ", " 10.   (2)    ",
        " 11.   (1)    ", " 12.   (X)    ", " 13.   (1)    ",
    };
    // Matches 1, 3, 6 and 9 are the secure ones in this example, and their label space is blank.
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        EXPECT_EQ(lines[16 + m].substr(0, 14), prefixes[m]) << "match " << m + 1;
    }
}

// Walks the encoded text from one CR LF to the next, with start at the beginning of the current
// line and end at its line break.
TEST(SystemReport, bytesAreWindows1252WithCrLfAndNoEmptyLine)
{
    const auto lines = systemReportLines(generateSystem(test::startUpCodes()), kMarch11);
    const std::string bytes = encodeWindows1252Lines(lines);
    std::size_t lineCount = 0;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        // Two line breaks in a row would make end equal to start.
        EXPECT_GT(end, start) << "an empty line after line " << lineCount;
        // A line feed inside a line would mean one was written without its carriage return.
        EXPECT_EQ(bytes.substr(start, end - start).find('\n'), std::string::npos);
        ++lineCount;
        start = end + 2;
    }
    // After the last CR LF, start has moved to the end of the text. Anything left over would be a
    // line without an ending.
    EXPECT_EQ(start, bytes.size()) << "the last line must end with CR LF";
    EXPECT_EQ(lineCount, 71U);
    EXPECT_EQ(bytes.substr(0, 40), "Skapande datum 03-11-2016 kl: 14:05:09\r\n");
    // "De säkra": ä is the single byte 0xE4.
    EXPECT_NE(bytes.find("De s\xE4kra matcherna"), std::string::npos);
    // C3 is the first byte of å, ä and ö in UTF-8, so finding it would mean that text had passed
    // through unconverted.
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
    for (const std::string& line : lines) {
        // The limit is in characters, the width of a match line. The lines are still UTF-8 here,
        // so bytes would count too many.
        EXPECT_LE(charCount(line), 155U);
    }
}

} // namespace
} // namespace trivane
