// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/ReportReader.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace trivane {
namespace {

std::string report(const std::string& name)
{
    std::ifstream file(std::string(TRIVANE_TEST_DATA "/reports/") + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Joins the signs into one string, so that a mismatch shows the whole week at once. The bar after
// each code keeps its padding blanks visible.
std::string codeTexts(const SignCodeRow& codes)
{
    std::string texts;
    for (const SignCode& code : codes) {
        texts += code.text() + "|";
    }
    return texts;
}

struct AcceptedRow {
    const char* file;
    // One code per match, each closed by a bar: the letter S or U, then fixed places for 1, X and
    // 2, blank where the sign is not played. "S X2" is thus an S-match with X and 2, and "U  2" a
    // U-match with 2 alone.
    const char* codes;
    LocalDateTime moment;
};

void PrintTo(const AcceptedRow& row, std::ostream* os)
{
    *os << row.file;
}

class AcceptedReports : public ::testing::TestWithParam<AcceptedRow> {};

TEST_P(AcceptedReports, giveBackTheirSignsAndMoment)
{
    const AcceptedRow& row = GetParam();
    const ReportReading reading = readSystemReport(report(row.file));
    // Must stop the test here, since the next lines dereference week.
    ASSERT_TRUE(reading.week) << "refused at line " << reading.line;
    EXPECT_EQ(codeTexts(reading.week->codes), row.codes);
    EXPECT_EQ(reading.week->moment, row.moment);
}

INSTANTIATE_TEST_SUITE_P(
    WrittenByKlar, AcceptedReports,
    ::testing::Values(
        AcceptedRow{"startup.txt",
                    "S1  |S1  |S1  |S1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |",
                    {2016, 3, 11, 14, 5, 9}},
        AcceptedRow{"first-full-hedge.txt",
                    "S1X2|S1  |S1  |S1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |U1  |",
                    {2016, 3, 11, 14, 5, 9}},
        AcceptedRow{"mixed.txt",
                    "S1  |U X |S X2|U  2|U1  |S1X2|U X |U1  |S  2|U  2|U1  |U X |U1  |",
                    {2026, 12, 19, 9, 30, 0}},
        AcceptedRow{"late-secure.txt",
                    "U1  |S X |U X |U  2|U1  |S1X |U1  |U X |U  2|S  2|U1  |U X |S1  |",
                    {2026, 1, 2, 23, 59, 59}}),
    [](const auto& p) {
        // GoogleTest allows no dots or hyphens in a test name, so the extension and the hyphens
        // go: first-full-hedge.txt becomes firstfullhedge. Two files whose names differ only in
        // hyphens would clash.
        std::string name = p.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

// Each refusal: an edit of the start-up report and what the reader says of it.
struct RefusalRow {
    const char* name;
    std::string bytes;
    ReportRefusal refusal;
    // Counted from 1 and compared only when the refusal is LineDiffers; the other rows carry 0 as
    // a filler.
    int line;
};

void PrintTo(const RefusalRow& row, std::ostream* os)
{
    *os << row.name;
}

// Only the first occurrence is changed, so an edit meant for a later line needs enough context in
// from. The match line edits start with \r\n for that reason. Text that is not found throws, so no
// case runs on an unedited report.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::invalid_argument("test edit not found: " + from);
    }
    return text.replace(at, from.size(), to);
}

// The report as an editor saves it again in UTF-8: each Windows-1252 letter beyond ASCII
// becomes its two UTF-8 bytes. (Reports hold no byte from 0x80 to 0x9F.)
std::string savedAsUtf8(const std::string& windows1252)
{
    std::string utf8;
    for (const char c : windows1252) {
        // Plain char may be signed, and then a letter such as 0xE4 would be negative, pass the
        // test below 0x80 and be copied unconverted.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            // The top two bits go into the first byte and the low six into the second: 0xE4 gives
            // 0xC0 | 3 = 0xC3 and 0x80 | 0x24 = 0xA4. This works because from 0xA0 up a
            // Windows-1252 byte equals its Unicode code point.
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

std::vector<RefusalRow> refusals()
{
    const std::string good = report("startup.txt");
    std::string lfOnly;
    std::string crOnly;
    // One pass makes both variants: the first loses every CR, the second every LF.
    for (const char c : good) {
        if (c != '\r') {
            lfOnly += c;
        }
        if (c != '\n') {
            crOnly += c;
        }
    }
    const std::string mixed = report("mixed.txt");
    const std::string lateSecure = report("late-secure.txt");
    // Has to equal the first line of startup.txt exactly, or the edits of the moment throw.
    const std::string line1 = "Skapande datum 03-11-2016 kl: 14:05:09";
    // Some literals are easy to spoil. The NUL case passes the length 7, as the string would
    // otherwise end at "Prog". "Prog\x81" and "am" stay separate, because the a would be read as
    // another hex digit. In the edited titles the last letter is a Cyrillic look-alike of e; typed
    // as a Latin e, the edit would change nothing. The cut at "\xA4kra" falls between the two
    // UTF-8 bytes of one letter.
    return {
        {"empty", "", ReportRefusal::Empty, 0},
        {"onlyALineEnd", "\r\n", ReportRefusal::WrongLineCount, 0},
        {"lfLineEnds", lfOnly, ReportRefusal::NotWindows1252CrLf, 0},
        {"noFinalLineEnd", good.substr(0, good.size() - 2), ReportRefusal::CutOffInLine, 0},
        {"cutOffInALine", good.substr(0, good.find("matcherna.valt")), ReportRefusal::CutOffInLine,
         0},
        {"cutOffBetweenCrAndLf", good.substr(0, good.size() - 1), ReportRefusal::CutOffInLine, 0},
        {"oneLineWithoutItsEnd", "Stryktipset", ReportRefusal::CutOffInLine, 0},
        {"lfLineEndsAndNoFinalOne", lfOnly.substr(0, lfOnly.size() - 1),
         ReportRefusal::CutOffInLine, 0},
        // Lines that end in CR alone end in their own way, if not in the right one.
        {"crLineEnds", crOnly, ReportRefusal::NotWindows1252CrLf, 0},
        {"crOnlyLineEnds", "Stryktipset\rTrivane\r", ReportRefusal::NotWindows1252CrLf, 0},
        {"loneCarriageReturn", replaced(good, "Trivane\r\n", "Trivane\r \r\n"),
         ReportRefusal::NotWindows1252CrLf, 0},
        {"nul", replaced(good, "Program", std::string("Prog\0am", 7)), ReportRefusal::NotText, 0},
        {"nulInACutOffUtf8File", savedAsUtf8(good).substr(0, 100) + std::string(1, '\0'),
         ReportRefusal::NotText, 0},
        {"undefinedByte",
         replaced(good, "Program",
                  "Prog\x81"
                  "am"),
         ReportRefusal::NotWindows1252CrLf, 0},
        // One word in UTF-8 among Windows-1252 letters: the file as a whole is no UTF-8.
        {"utf8Text", replaced(good, "De s\xE4kra", "De s\xC3\xA4kra"), ReportRefusal::LineDiffers,
         6},
        {"savedAsUtf8", savedAsUtf8(good), ReportRefusal::SavedAsUtf8, 0},
        {"savedAsUtf8WithAByteOrderMark", "\xEF\xBB\xBF" + savedAsUtf8(good),
         ReportRefusal::SavedAsUtf8, 0},
        {"savedAsUtf8WithLfLineEnds", savedAsUtf8(lfOnly), ReportRefusal::SavedAsUtf8, 0},
        {"savedAsUtf8AndCutOffInALetter",
         savedAsUtf8(good).substr(0, savedAsUtf8(good).find("\xA4kra")),
         ReportRefusal::CutOffInLine, 0},
        {"undefinedByteAndNoFinalLineEnd",
         replaced(good, "Program",
                  "Prog\x81"
                  "am")
             .substr(0, 900),
         ReportRefusal::NotWindows1252CrLf, 0},
        {"lineMissing", replaced(good, " \r\n \r\n \r\n", " \r\n \r\n"),
         ReportRefusal::WrongLineCount, 0},
        {"lineAdded", good + " \r\n", ReportRefusal::WrongLineCount, 0},
        {"notADate", replaced(good, line1, "Skapande datum 02-30-2016 kl: 14:05:09"),
         ReportRefusal::LineDiffers, 1},
        {"notATime", replaced(good, line1, "Skapande datum 03-11-2016 kl: 24:05:09"),
         ReportRefusal::LineDiffers, 1},
        {"blankInTheMoment", replaced(good, line1, "Skapande datum 03-11-2016 kl:  14:05:9"),
         ReportRefusal::LineDiffers, 1},
        {"titleEdited", replaced(good, "Program Trivane", "Program Trivanе"),
         ReportRefusal::LineDiffers, 4},
        {"secureSignEdited", replaced(good, "   1.1  2.1", "   1.X  2.1"),
         ReportRefusal::LineDiffers, 17},
        {"secureLineBroken", replaced(good, "   1.1  2.1", "   1.1 2.1"),
         ReportRefusal::LineDiffers, 6},
        // A match number of many digits is no match number, and reading it must not overflow.
        {"secureMatchNumberOverlong", replaced(good, "   1.1  2.1", "   99999999991.1  2.1"),
         ReportRefusal::LineDiffers, 6},
        {"uTipEdited", replaced(good, "\r\n 5.    (1)", "\r\n 5.    (X)"),
         ReportRefusal::LineDiffers, 21},
        {"uTipRemoved", replaced(good, "\r\n 5.    (1)", "\r\n 5.       "),
         ReportRefusal::LineDiffers, 21},
        {"cellEdited", replaced(good, "\r\n 5.    (1)     X2", "\r\n 5.    (1)    1  "),
         ReportRefusal::LineDiffers, 21},
        {"tableEdited", replaced(good, "64:126", "65:126"), ReportRefusal::LineDiffers, 65},
        {"trailingBlank", replaced(good, "Alltid\r\n", "Alltid \r\n"), ReportRefusal::LineDiffers,
         38},
        {"loneLineFeed", replaced(good, "Trivane\r\n", "Trivane\n\r\n"),
         ReportRefusal::NotWindows1252CrLf, 0},
        // Two edits: the earlier line is named, whichever of them stops the reading.
        {"titleEditedAndUTipRemoved",
         replaced(replaced(good, "Program Trivane", "Program Trivanе"), "\r\n 5.    (1)",
                  "\r\n 5.       "),
         ReportRefusal::LineDiffers, 4},
        // A week of hedges and U-signs of every kind: its lines 6, 8 and the match lines differ
        // from the start-up week's, so they are never compared with those.
        {"mixedUTipRemoved", replaced(mixed, "\r\n 2.    (X)", "\r\n 2.       "),
         ReportRefusal::LineDiffers, 18},
        {"mixedUTipEdited", replaced(mixed, "\r\n 2.    (X)", "\r\n 2.    (1)"),
         ReportRefusal::LineDiffers, 18},
        {"mixedSecureLineBroken", replaced(mixed, "   1.1  3. X2", "   1.1 3. X2"),
         ReportRefusal::LineDiffers, 6},
        {"mixedSecureMatchesLineEdited",
         replaced(mixed, "  1,  3,  6 och  9", "  1,  3,  6 och  8"), ReportRefusal::LineDiffers,
         8},
        {"mixedTitleEditedAndUTipRemoved",
         replaced(replaced(mixed, "Program Trivane", "Program Trivanе"), "\r\n 2.    (X)",
                  "\r\n 2.       "),
         ReportRefusal::LineDiffers, 4},
        {"lateSecureUTipRemoved", replaced(lateSecure, "\r\n 1.    (1)", "\r\n 1.       "),
         ReportRefusal::LineDiffers, 17},
    };
}

class RefusedReports : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(RefusedReports, sayWhyAndWhere)
{
    const RefusalRow& row = GetParam();
    const ReportReading reading = readSystemReport(row.bytes);
    EXPECT_FALSE(reading.week);
    EXPECT_EQ(reading.refusal, row.refusal);
    // Other refusals concern the file as a whole, so no line number is expected of them.
    if (row.refusal == ReportRefusal::LineDiffers) {
        EXPECT_EQ(reading.line, row.line);
    }
}

// The table is built while GoogleTest registers the tests, so an edit that no longer fits its
// sample throws before the first test runs, not inside a single case.
INSTANTIATE_TEST_SUITE_P(Edits, RefusedReports, ::testing::ValuesIn(refusals()),
                         [](const auto& p) { return std::string(p.param.name); });

// The start-up report with another date on line 1: every real day of the calendar is taken,
// the last of each month and 29 February of leap years too.
struct DateRow {
    const char* name;
    const char* date; // MM-DD-YYYY, as line 1 writes it
    std::optional<LocalDateTime> moment;
};

void PrintTo(const DateRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReportDates : public ::testing::TestWithParam<DateRow> {};

TEST_P(ReportDates, takeEveryRealDayAndNoOther)
{
    const DateRow& row = GetParam();
    // Only the date changes. The time stays 14:05:09, which is why the expected moments all end in
    // 14, 5, 9.
    const std::string bytes = replaced(report("startup.txt"), "datum 03-11-2016 kl",
                                       std::string("datum ") + row.date + " kl");
    const ReportReading reading = readSystemReport(bytes);
    // The refused dates return here, as there is no week to dereference further down.
    if (!row.moment) {
        EXPECT_FALSE(reading.week);
        EXPECT_EQ(reading.refusal, ReportRefusal::LineDiffers);
        EXPECT_EQ(reading.line, 1);
        return;
    }
    ASSERT_TRUE(reading.week) << "refused at line " << reading.line;
    EXPECT_EQ(reading.week->moment, *row.moment);
}

// The leap years cover each part of the rule: 2028 is divisible by 4, 2100 by 100 but not by 400,
// and 2000 by 400, so 29 February is taken in 2028 and 2000 and refused in 2100. The refused dates
// keep the MM-DD-YYYY layout with two-digit months and days, so it is their value that fails, not
// their form.
INSTANTIATE_TEST_SUITE_P(
    LineOne, ReportDates,
    ::testing::Values(
        // Taken
        DateRow{"newYearsDay", "01-01-2026", LocalDateTime{2026, 1, 1, 14, 5, 9}},
        DateRow{"endOfJanuary", "01-31-2026", LocalDateTime{2026, 1, 31, 14, 5, 9}},
        DateRow{"endOfFebruary", "02-28-2026", LocalDateTime{2026, 2, 28, 14, 5, 9}},
        DateRow{"leapDay2028", "02-29-2028", LocalDateTime{2028, 2, 29, 14, 5, 9}},
        DateRow{"leapDay2000", "02-29-2000", LocalDateTime{2000, 2, 29, 14, 5, 9}},
        DateRow{"endOfApril", "04-30-2026", LocalDateTime{2026, 4, 30, 14, 5, 9}},
        DateRow{"endOfJune", "06-30-2026", LocalDateTime{2026, 6, 30, 14, 5, 9}},
        DateRow{"endOfSeptember", "09-30-2026", LocalDateTime{2026, 9, 30, 14, 5, 9}},
        DateRow{"endOfNovember", "11-30-2026", LocalDateTime{2026, 11, 30, 14, 5, 9}},
        DateRow{"newYearsEve", "12-31-2026", LocalDateTime{2026, 12, 31, 14, 5, 9}},
        // Refused
        DateRow{"februaryThirtieth", "02-30-2028", std::nullopt},
        DateRow{"leapDayOfACommonYear", "02-29-2027", std::nullopt},
        DateRow{"leapDayOfACentury", "02-29-2100", std::nullopt},
        DateRow{"aprilThirtyFirst", "04-31-2026", std::nullopt},
        DateRow{"novemberThirtyFirst", "11-31-2026", std::nullopt},
        DateRow{"decemberThirtySecond", "12-32-2026", std::nullopt},
        DateRow{"dayZero", "12-00-2026", std::nullopt},
        DateRow{"monthZero", "00-10-2026", std::nullopt},
        DateRow{"monthThirteen", "13-01-2026", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ReportReader, countsTheLinesItFound)
{
    // The count is given even though two blank lines are no report. The final \r\n ends the second
    // line and does not start a third.
    EXPECT_EQ(readSystemReport(" \r\n \r\n").lineCount, 2);
}

} // namespace
} // namespace trivane
