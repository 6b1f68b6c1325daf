// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/OtherSystem.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace trivane {
namespace {

// Tests how a file already on disk is judged against what the week would write: is it another
// system of the program's own, or not? Fixture files come in through testFile as raw bytes, some
// are altered by replaced or withFirstMLine, and the texts become rows of two tables, one for
// reports and one for upload files. The parameterised tests pass a row to the function under test
// and compare the answer with the row's flag. A fixture that cannot be opened reads as empty text.
std::string testFile(const std::string& relativePath)
{
    // Binary mode keeps \r\n intact on platforms that translate line ends in text mode; otherwise
    // the edits that search for \r\n would find nothing there.
    std::ifstream file(std::string(TRIVANE_TEST_DATA "/") + relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Changes the first occurrence only. A text that is not found throws, since a fixture left
// unedited would let a case test something other than what its name says.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::invalid_argument("not in the test file: " + from);
    }
    return text.replace(at, from.size(), to);
}

// Match 1 has all three signs and the other twelve a single 1. first-full-hedge.txt has to carry
// these same signs, or sameSignsAfterAHedge fails.
SignCodeRow fullHedgeOnMatch1()
{
    return test::codesFromTexts({"S1X2", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  "});
}

struct ReportRow {
    const char* name;
    std::string existing;
    SignCodeRow weekCodes;
    bool another;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReportRow. Without it a case would be printed as the raw bytes of the struct.
void PrintTo(const ReportRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReportOnDisk : public ::testing::TestWithParam<ReportRow> {};

TEST_P(ReportOnDisk, isAnotherSystemOnlyWhenItIsOursWithOtherSigns)
{
    // False has two causes in the table: the report has the same signs, or the text is not an
    // unaltered report of the program's, such as notes, an empty file or an edited row.
    EXPECT_EQ(reportHoldsAnotherSystem(GetParam().existing, generateSystem(GetParam().weekCodes)),
              GetParam().another);
}

// startup.txt was written on 11 March 2016 at 14:05:09, so its bytes differ from any report
// the week writes later, whatever its signs.
INSTANTIATE_TEST_SUITE_P(
    Examples, ReportOnDisk,
    ::testing::Values(
        ReportRow{"sameSignsOtherMoment", testFile("reports/startup.txt"), test::startUpCodes(),
                  false},
        ReportRow{"otherSecureSign", testFile("reports/startup.txt"), fullHedgeOnMatch1(), true},
        ReportRow{"sameSignsAfterAHedge", testFile("reports/first-full-hedge.txt"),
                  fullHedgeOnMatch1(), false},
        ReportRow{"mixedAgainstStartUp", testFile("reports/mixed.txt"), test::startUpCodes(), true},
        ReportRow{"mixedAgainstItsOwnSigns", testFile("reports/mixed.txt"),
                  test::mixedExampleCodes(), false},
        // An edited report is not the program's: replaced as any other file.
        ReportRow{"editedReport",
                  replaced(testFile("reports/mixed.txt"), "\r\n 2.    (X)", "\r\n 2.    (1)"),
                  test::startUpCodes(), false},
        ReportRow{"notesOfThePlayer", "earlier\r\n", test::startUpCodes(), false},
        ReportRow{"emptyFile", "", test::startUpCodes(), false}),
    [](const auto& p) { return std::string(p.param.name); });

struct UploadRow {
    const char* name;
    std::string existing;
    // Empty when there is no upload file to write in place of the existing one; a program file
    // then counts as another system, while notes do not.
    std::optional<std::string> ours;
    bool programs; // whether the existing file is one of the program's upload files
    bool another;
};

void PrintTo(const UploadRow& row, std::ostream* os)
{
    *os << row.name;
}

class UploadOnDisk : public ::testing::TestWithParam<UploadRow> {};

TEST_P(UploadOnDisk, isAnotherSystemOnlyWhenItIsOursAndDiffers)
{
    const UploadRow& row = GetParam();
    // Recognition is checked on its own because the second answer rests on it: in the table,
    // another is true exactly when the file is the program's and ours is absent or differs.
    EXPECT_EQ(isProgramUpload(row.existing), row.programs);
    // The view borrows the string inside the row, which outlives the call.
    const auto ours = row.ours ? std::optional<std::string_view>(*row.ours) : std::nullopt;
    EXPECT_EQ(uploadHoldsAnotherSystem(row.existing, ours), row.another);
}

const std::string kStartUpM = testFile("uploads/startup-M.txt");
const std::string kStartUpE = testFile("uploads/startup-E.txt");
const std::string kMixedM = testFile("uploads/mixed-M.txt");
const std::string kLateSecureM = testFile("uploads/late-secure-M.txt");
// The start-up M file's first line after its heading, to edit.
const std::string kFirstMLine = "\r\nM8,1,1,1,1,X2,1,1,1,X2,1,X2,1,1\r\n";

// Takes a line without line ends. The search text includes \r\n on both sides, so a whole line is
// swapped and the rest of the file stays as it was, leaving the new line to decide the outcome.
std::string withFirstMLine(const std::string& line)
{
    return replaced(kStartUpM, kFirstMLine, "\r\n" + line + "\r\n");
}

// M8 is right for three X2 hedges, as 2 x 2 x 2 = 8, and a line of one row has to be an E line
// without a count. emptyToken says M4 because its two remaining hedges give 4, which leaves the
// empty token as the only fault. twelveMatches and fourteenMatches likewise keep three hedges and
// M8, so that only the number of matches is wrong.
INSTANTIATE_TEST_SUITE_P(
    Examples, UploadOnDisk,
    ::testing::Values(
        UploadRow{"sameMFile", kStartUpM, kStartUpM, true, false},
        UploadRow{"otherMFile", kMixedM, kStartUpM, true, true},
        UploadRow{"hedgedMFile", kLateSecureM, kMixedM, true, true},
        UploadRow{"sameEFile", kStartUpE, kStartUpE, true, false},
        UploadRow{"eFileToBeRemoved", kStartUpE, std::nullopt, true, true},
        UploadRow{"notesToBeRemoved", "earlier\r\n", std::nullopt, false, false},
        UploadRow{"notesToBeReplaced", "earlier\r\n", kStartUpM, false, false},
        UploadRow{"emptyFile", "", kStartUpM, false, false},
        UploadRow{"headingAlone", "Stryktipset\r\n", kStartUpM, false, false},
        UploadRow{"headingInLowerCase", replaced(kMixedM, "Stryktipset", "stryktipset"), kStartUpM,
                  false, false},
        UploadRow{"lastLineEndMissing", kMixedM.substr(0, kMixedM.size() - 2), kStartUpM, false,
                  false},
        UploadRow{"lineFeedsAlone", "Stryktipset\nE,1,1,1,1,1,1,1,1,X,1,1,1,X\n", kStartUpM, false,
                  false},
        UploadRow{"singleELine", "Stryktipset\r\nE,1,1,1,1,1,1,1,1,X,1,1,1,X\r\n", kStartUpM, true,
                  true},
        UploadRow{"wrongRowCount", withFirstMLine("M16,1,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false},
        UploadRow{"rowCountWithLeadingZero", withFirstMLine("M08,1,1,1,1,X2,1,1,1,X2,1,X2,1,1"),
                  kStartUpM, false, false},
        UploadRow{"mLineOfOneRow", withFirstMLine("M1,1,1,1,1,X,1,1,1,2,1,X,1,1"), kStartUpM, false,
                  false},
        UploadRow{"eLineWithAHedge", withFirstMLine("E,1,1,1,1,X2,1,1,1,1,1,1,1,1"), kStartUpM,
                  false, false},
        UploadRow{"signsOutOfOrder", withFirstMLine("M8,1,1,1,1,2X,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false},
        UploadRow{"signTwice", withFirstMLine("M8,1,1,1,1,XX2,1,1,1,X2,1,X2,1,1"), kStartUpM, false,
                  false},
        // Two signs counted as the row count says, but the same sign twice.
        UploadRow{"signTwiceWithItsCount", withFirstMLine("M8,1,1,1,1,XX,1,1,1,X2,1,X2,1,1"),
                  kStartUpM, false, false},
        UploadRow{"mWithoutItsCount", withFirstMLine("M,1,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false},
        UploadRow{"noLetter", withFirstMLine(",1,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM, false,
                  false},
        UploadRow{"twelveMatches", withFirstMLine("M8,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false},
        UploadRow{"fourteenMatches", withFirstMLine("M8,1,1,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false},
        UploadRow{"emptyToken", withFirstMLine("M4,1,1,1,1,,1,1,1,X2,1,X2,1,1"), kStartUpM, false,
                  false},
        UploadRow{"otherLetter", withFirstMLine("S8,1,1,1,1,X2,1,1,1,X2,1,X2,1,1"), kStartUpM,
                  false, false}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
