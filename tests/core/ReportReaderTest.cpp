// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/ReportReader.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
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
    int line;
};

void PrintTo(const RefusalRow& row, std::ostream* os)
{
    *os << row.name;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::invalid_argument("test edit not found: " + from);
    }
    return text.replace(at, from.size(), to);
}

std::vector<RefusalRow> refusals()
{
    const std::string good = report("startup.txt");
    std::string lfOnly;
    for (const char c : good) {
        if (c != '\r') {
            lfOnly += c;
        }
    }
    const std::string line1 = "Skapande datum 03-11-2016 kl: 14:05:09";
    return {
        {"empty", "", ReportRefusal::Empty, 0},
        {"onlyALineEnd", "\r\n", ReportRefusal::WrongLineCount, 0},
        {"lfLineEnds", lfOnly, ReportRefusal::NotWindows1252CrLf, 0},
        {"noFinalLineEnd", good.substr(0, good.size() - 2), ReportRefusal::NotWindows1252CrLf, 0},
        {"loneCarriageReturn", replaced(good, "Trivane\r\n", "Trivane\r \r\n"),
         ReportRefusal::NotWindows1252CrLf, 0},
        {"nul", replaced(good, "Program", std::string("Prog\0am", 7)),
         ReportRefusal::NotWindows1252CrLf, 0},
        {"undefinedByte",
         replaced(good, "Program",
                  "Prog\x81"
                  "am"),
         ReportRefusal::NotWindows1252CrLf, 0},
        {"utf8Text", replaced(good, "De s\xE4kra", "De s\xC3\xA4kra"), ReportRefusal::LineDiffers,
         6},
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
        {"uTipEdited", replaced(good, "\r\n 5.    (1)", "\r\n 5.    (X)"),
         ReportRefusal::LineDiffers, 21},
        {"uTipRemoved", replaced(good, "\r\n 5.    (1)", "\r\n 5.       "),
         ReportRefusal::LineDiffers, 21},
        {"cellEdited", replaced(good, "\r\n 5.    (1)     X2", "\r\n 5.    (1)    1  "),
         ReportRefusal::LineDiffers, 21},
        {"tableEdited", replaced(good, "64:126", "65:126"), ReportRefusal::LineDiffers, 65},
        {"trailingBlank", replaced(good, "Alltid\r\n", "Alltid \r\n"), ReportRefusal::LineDiffers,
         38},
    };
}

class RefusedReports : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(RefusedReports, sayWhyAndWhere)
{
    const RefusalRow& row = GetParam();
    const ReportReading reading = readSystemReport(row.bytes);
    EXPECT_FALSE(reading.week);
    EXPECT_EQ(reading.refusal, row.refusal);
    if (row.refusal == ReportRefusal::LineDiffers) {
        EXPECT_EQ(reading.line, row.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusedReports, ::testing::ValuesIn(refusals()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReportReader, countsTheLinesItFound)
{
    EXPECT_EQ(readSystemReport(" \r\n \r\n").lineCount, 2);
}

} // namespace
} // namespace trivane
