// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Windows1252.h"
#include "core/text/LocalDateTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// Pins the Windows-1252 encoder, the UTF-8 check and the date stamp to exact expected values.
// Table rows run through parameterized suites, while plain tests cover refusals, line ends and
// dates. Overlong forms, surrogates and cut sequences appear both among the encoder's refusals and
// in the UTF-8 table, so the two functions must agree on them.
struct EncodingRow {
    const char* name;
    const char* utf8;
    const char* bytes;
};

// A failing row names itself.
void PrintTo(const EncodingRow& row, std::ostream* os)
{
    *os << row.name;
}

class Windows1252Table : public ::testing::TestWithParam<EncodingRow> {};

TEST_P(Windows1252Table, encodesEachCharacterAsOneByte)
{
    EXPECT_EQ(encodeWindows1252(GetParam().utf8), GetParam().bytes);
}

// The lambda's result becomes part of the test name, so each row's name must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Characters, Windows1252Table,
    ::testing::Values(EncodingRow{"ascii", "Stryktipset 1X2", "Stryktipset 1X2"},
                      EncodingRow{"swedishLower", "åäö", "\xE5\xE4\xF6"},
                      EncodingRow{"swedishUpper", "ÅÄÖ", "\xC5\xC4\xD6"},
                      EncodingRow{"latin1Top", "ÿ", "\xFF"}, EncodingRow{"euroSign", "€", "\x80"},
                      EncodingRow{"enDash", "–", "\x96"}, EncodingRow{"empty", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Windows1252, refusesWhatItCannotHold)
{
    // Two kinds must throw: well-formed characters without a Windows-1252 byte, such as ő, and
    // malformed UTF-8, such as a lone \xE4.
    for (const char* text :
         {"ő", "✓", "\xC2\x81", "😀", "\xE4", "\xC3", "\xC0\x80", "\xED\xA0\x80"}) {
        EXPECT_THROW(encodeWindows1252(text), std::invalid_argument) << text;
    }
}

struct Utf8Row {
    const char* name;
    std::string bytes;
    bool utf8;
};

void PrintTo(const Utf8Row& row, std::ostream* os)
{
    *os << row.name;
}

class Utf8Check : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(Utf8Check, takesUtf8AndNothingElse)
{
    EXPECT_EQ(isUtf8(GetParam().bytes), GetParam().utf8);
}

// The byte order mark's literal is split because a hex escape takes every hex digit after it:
// unsplit, \xBF would swallow "De".
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Check,
    ::testing::Values(
        Utf8Row{"ascii", "De sakra", true}, Utf8Row{"twoBytes", "s\xC3\xA4kra", true},
        Utf8Row{"threeBytes", "\xE2\x80\x93", true}, Utf8Row{"fourBytes", "\xF0\x9F\x98\x80", true},
        Utf8Row{"byteOrderMark",
                "\xEF\xBB\xBF"
                "De",
                true},
        Utf8Row{"windows1252Letter", "s\xE4kra", false}, Utf8Row{"cutInASequence", "s\xC3", false},
        Utf8Row{"loneContinuation", "\xA4", false}, Utf8Row{"overlongNul", "\xC0\x80", false},
        Utf8Row{"surrogate", "\xED\xA0\x80", false},
        Utf8Row{"pastTheLastCodePoint", "\xF4\x90\x80\x80", false},
        Utf8Row{"fiveByteLead", "\xF8\x88\x80\x80\x80", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Windows1252, everyLineEndsWithCrLf)
{
    EXPECT_EQ(encodeWindows1252Lines({"a", " ", "ä"}), "a\r\n \r\n\xE4\r\n");
    // No lines give no bytes, not a lone CRLF.
    EXPECT_EQ(encodeWindows1252Lines({}), "");
}

TEST(DateStamp, yearMonthDayTwoDigitsEach)
{
    // The time of day leaves no trace, and the year keeps its last two digits: 2016 gives 16, 2000
    // gives 00.
    EXPECT_EQ(dateStamp({2016, 3, 11, 14, 5, 9}), "160311");
    EXPECT_EQ(dateStamp({2024, 3, 5, 0, 0, 0}), "240305");
    EXPECT_EQ(dateStamp({2009, 12, 31, 23, 59, 59}), "091231");
    EXPECT_EQ(dateStamp({2000, 1, 1, 0, 0, 0}), "000101");
}

} // namespace
} // namespace trivane
