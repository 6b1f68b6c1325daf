// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/GuaranteeTable.h"
#include "core/system/UTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <sstream>
#include <vector>

namespace trivane {
namespace {

// Positions are counted in characters, not UTF-8 bytes ("säkra").
std::u32string chars(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Bytes of the form 10xxxxxx continue a character, so the first byte of each character is
        // what is kept: the two bytes of "ä" add one element. The result is good for counting, but
        // beyond ASCII its elements are not code points.
        if ((byte & 0xC0U) != 0x80U) {
            out += static_cast<char32_t>(byte);
        }
    }
    return out;
}

// Splits at any run of whitespace, so lines with different spacing compare equal when their fields
// agree in text and order.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

const std::string kSeparator = "- - - - - - - - - - - - - - - - -";

// Returns the table lines alone, in file order. The first five lines are two titles, a blank line,
// the column heading and its separator; the filter then drops the separators between groups. The
// text must have at least five lines for the starting iterator to be valid.
std::vector<std::string> fileDataLines()
{
    std::vector<std::string> data;
    const auto& lines = guaranteeFileLines();
    std::copy_if(lines.begin() + 5, lines.end(), std::back_inserter(data),
                 [](const std::string& l) { return l != kSeparator; });
    return data;
}

TEST(GuaranteeFileRendering, headingsSeparatorsAndGrid)
{
    const auto& lines = guaranteeFileLines();
    ASSERT_EQ(lines.size(), 39U);
    EXPECT_EQ(lines[0], "Garantitabell Rätta Vinstrader");
    EXPECT_EQ(lines[1], "Ant rätta vinstrader utifrån 4 st säkra singeltecken");
    EXPECT_EQ(chars(lines[0]).size(), 30U);
    EXPECT_EQ(chars(lines[1]).size(), 52U);
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], "U-tips 13   12   11   10    Chans");
    // A separator follows the heading and closes each of the seven groups.
    const std::vector<std::size_t> separators = {4, 6, 9, 14, 20, 28, 34, 38};
    // The titles above have widths of their own, so the rule of 33 characters starts with the
    // first separator.
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const bool isSeparator =
            std::find(separators.begin(), separators.end(), i) != separators.end();
        // Compares in both directions, so a separator in the wrong place fails just as a missing
        // one does.
        EXPECT_EQ(lines[i] == kSeparator, isSeparator) << "line " << i + 1;
        EXPECT_EQ(chars(lines[i]).size(), 33U) << "line " << i + 1;
    }
    // Every field is right-aligned on the heading's grid: columns 2, 9, 14, 19, 24 and 33 end
    // a field, and the character after a field's end is a blank.
    for (const std::string& line : fileDataLines()) {
        // Indexes count from zero: the field that ends in column 9 has its last character at index
        // 8 and the blank at index 9.
        for (const std::size_t end : {2U, 9U, 14U, 19U, 24U}) {
            EXPECT_EQ(line[end], ' ') << line;
        }
        // Index 1 is left out because the continuation lines of a group have no number there. A
        // class without rows shows a dash, so its field end is filled too.
        for (const std::size_t end : {8U, 13U, 18U, 23U, 32U}) {
            EXPECT_NE(line[end], ' ') << line;
        }
    }
    // 39 lines less the five at the top and the seven separators that close the groups leave 27.
    EXPECT_EQ(fileDataLines().size(), 27U);
}

// The spacing varies from item to item and follows no common grid, so the whole list is compared
// verbatim. Tidying up the columns would fail here.
TEST(GuaranteeListRendering, everyItemKeepsItsPublishedSpacing)
{
    const std::vector<std::string> published = {
        "U9-0-80 Med 4 st säkra matcher rätt",
        "Rätta Vinstrader 4 säkra singeltecken",
        " ",
        "U-tips 13    12    11    10      Chans",
        " ",
        " 9         -      -      16     64         Alltid",
        " 8         -      8       8       -            1:9",
        "            -      1      13     26          8:9",
        " 7          1    1        7    13           1:9",
        "             -     4       10    14          3:9",
        "             -     1        9     18          1:9",
        "             -     -         2     26          4:9",
        " 6          1     3        9     16         4:42",
        "             -      2        6     12         3:42",
        "             -      1        2       7         8:42",
        "             -      -        6      18         3:42",
        "             -      -        4      11       24:42",
        " 5          -      4       12     12        1:63",
        "             -      1        6      12        2:63",
        "             -      1        3      12        2:63",
        "             -      1        3       9       16:63",
        "             -      -         2       7       12:63",
        "             -      -         1       7       12:63",
        "             -      -         -        8       18:63",
        " 4          -      -         4     16         1:126",
        "             -      -         4     12         9:126",
        "             -      -         1       4       16:126",
        "             -      -         1       3       64:126",
        "             -      -         -        2       36:126",
        " 3          -      -         -        4         5:21",
        "             -      -         -        2         4:21",
        "             -      -         -        1       12:21",
    };
    EXPECT_EQ(guaranteeListItems(), published);
}

TEST(GuaranteeTable, bothRenderingsCarryTheSameLines)
{
    const auto data = fileDataLines();
    const auto& items = guaranteeListItems();
    // The offset skips the five items ahead of the table in the list. Surplus items at the end of
    // the list would go unnoticed here, but the verbatim comparison above catches them.
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(words(data[i]), words(items[i + 5])) << "line " << i + 1;
    }
}

// The table derived from the template: every outcome of the nine U-matches, the four secure
// matches right, grouped by how many U-tips were right.
using Distribution = std::array<int, 4>; // rows with 13, 12, 11, 10 right

// Expands the template into single rows, then plays each possible outcome against them all. The
// outer key is the number of right U-tips, the inner key the number of winning rows per class, and
// the value tells how many outcomes gave that distribution.
std::map<int, std::map<Distribution, int>> deriveTable()
{
    std::vector<std::array<Sign, kUMatchCount>> rows;
    for (const auto& coupon : uSystemTemplate()) {
        // One blank row seeds the product; an empty list would stay empty through all the matches.
        std::vector<std::array<Sign, kUMatchCount>> partial(1);
        for (std::size_t p = 0; p < kUMatchCount; ++p) {
            std::vector<std::array<Sign, kUMatchCount>> next;
            for (const auto& row : partial) {
                for (const Sign s : {Sign::One, Sign::X, Sign::Two}) {
                    // Each sign the cell covers adds a copy of the partial row, so a cell with two
                    // signs doubles the list and a cell with one leaves its length alone.
                    if (coupon[p].covers(s)) {
                        next.push_back(row);
                        next.back()[p] = s;
                    }
                }
            }
            partial = next;
        }
        rows.insert(rows.end(), partial.begin(), partial.end());
    }

    std::map<int, std::map<Distribution, int>> groups;
    std::array<Sign, kUMatchCount> outcome{};
    // 3 to the power of 9 is 19683. The code is read as a nine-digit number in base 3, lowest
    // digit first: code 5 gives the digits 2 and 1, then seven zeros.
    for (int code = 0; code < 19683; ++code) {
        int rest = code;
        int rightTips = 0;
        for (Sign& s : outcome) {
            // The cast needs the three signs to have the values 0, 1 and 2.
            s = static_cast<Sign>(rest % 3);
            rest /= 3;
            rightTips += s == Sign::One ? 1 : 0; // the template's U-signs are all 1
        }
        Distribution d{};
        for (const auto& row : rows) {
            // The four secure matches are right from the start, so nine right U-matches make 13
            // and a row needs at least six of them to reach 10.
            int right = 4;
            for (std::size_t p = 0; p < kUMatchCount; ++p) {
                right += row[p] == outcome[p] ? 1 : 0;
            }
            if (right >= 10) {
                // 13 right lands on index 0 and 10 right on index 3; the bound above keeps lower
                // counts from running past the array.
                ++d[static_cast<std::size_t>(13 - right)];
            }
        }
        // Both lookups insert a zero entry the first time a key turns up. Outcomes that win
        // nothing are counted as well, under four zeros, so that the group totals behind the
        // chances are complete.
        ++groups[rightTips][d];
    }
    return groups;
}

// A derived line on the published grid, with the chance over the published denominator.
std::string renderLine(int tips, bool first, const Distribution& d, int count, int outcomes,
                       int denominator)
{
    // Pads on the left. The minimum keeps the unsigned subtraction from wrapping round when the
    // text is wider than its field; such a text is then returned whole.
    const auto field = [](const std::string& text, std::size_t width) {
        return std::string(width - std::min(width, text.size()), ' ') + text;
    };
    std::string line = field(first ? std::to_string(tips) : "", 2);
    // With 2 for the group number and 9 for the chance, the line becomes 2 + 7 + 5 + 5 + 5 + 9 =
    // 33 characters wide.
    const std::array<std::size_t, 4> widths = {7, 5, 5, 5};
    for (std::size_t i = 0; i < d.size(); ++i) {
        line += field(d[i] == 0 ? "-" : std::to_string(d[i]), widths[i]);
    }
    // Scales the count to the published denominator. Eight right U-tips allow 9 x 2 = 18 outcomes,
    // so a distribution seen twice gives 2 x 9 / 18 = 1, shown as 1:9. A share that does not
    // divide evenly is written out as a fraction, so it shows up as a difference instead of being
    // rounded into agreement.
    const bool exact = count * denominator % outcomes == 0;
    const std::string chance =
        tips == 9 ? "Alltid"
                  : (exact ? std::to_string(count * denominator / outcomes)
                           : std::to_string(count) + "/" + std::to_string(outcomes)) +
                        ":" + std::to_string(denominator);
    return line + field(chance, 9);
}

TEST(GuaranteeTable, derivationFromTheTemplateAgreesButForTwoPinnedLines)
{
    const auto derived = deriveTable();

    // No outcome with fewer than three right U-tips wins anything, which is why the table
    // stops at three.
    for (int tips = 0; tips < 3; ++tips) {
        EXPECT_EQ(derived.at(tips).size(), 1U) << tips;
        EXPECT_EQ(derived.at(tips).begin()->first, (Distribution{0, 0, 0, 0})) << tips;
    }

    const std::map<int, int> denominators = {{9, 1},  {8, 9},   {7, 9}, {6, 42},
                                             {5, 63}, {4, 126}, {3, 21}};
    // What the published table says that the template does not bear out. For seven right
    // U-tips the best outcome has 6 rows with 11 right and 20 with 10, not 7 and 13; for four,
    // the published 64:126 of "1 row with 11, 3 with 10" is really two results, 48:126 of it
    // and 16:126 of "1 row with 11, 6 with 10".
    const std::map<int, std::pair<std::vector<std::string>, std::vector<std::string>>>
        knownDifferences = {
            {7, {{" 7      1    1    7   13      1:9"}, {" 7      1    1    6   20      1:9"}}},
            {4,
             {{"        -    -    1    3   64:126"},
              {"        -    -    1    6   16:126", "        -    -    1    3   48:126"}}},
        };

    const auto published = fileDataLines();
    // Runs on from group to group, so the published groups must stand in the order nine to three.
    std::size_t next = 0;
    for (int tips = 9; tips >= 3; --tips) {
        const auto& group = derived.at(tips);
        // All outcomes with this many right U-tips, the whole that the chances are shares of. For
        // seven it is 36 choices of matches times 4 ways to be wrong, 144.
        const int outcomes = std::accumulate(group.begin(), group.end(), 0,
                                             [](int sum, const auto& e) { return sum + e.second; });
        std::vector<std::string> derivedLines;
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            // The group number is left blank, as it is on the published side of the comparison.
            derivedLines.push_back(
                renderLine(tips, false, it->first, it->second, outcomes, denominators.at(tips)));
        }
        std::vector<std::string> publishedLines;
        // The first line of a group is taken as it comes, number included; after that, two leading
        // blanks mark a line as part of the same group. The next numbered line ends the loop and
        // waits for the next round.
        while (next < published.size() &&
               (publishedLines.empty() || published[next].substr(0, 2) == "  ")) {
            publishedLines.push_back(published[next++]);
        }
        // Group numbers stand on the first line only; compare the lines without them.
        std::vector<std::string> publishedBare = publishedLines;
        publishedBare.front().replace(0, 2, "  ");

        std::vector<std::string> onlyPublished;
        std::vector<std::string> onlyDerived;
        std::sort(publishedBare.begin(), publishedBare.end());
        std::sort(derivedLines.begin(), derivedLines.end());
        // set_difference needs both ranges sorted, hence the sorts above. Using it in both
        // directions shows lines missing from either side, and also a line that occurs more often
        // on one side than on the other.
        std::set_difference(publishedBare.begin(), publishedBare.end(), derivedLines.begin(),
                            derivedLines.end(), std::back_inserter(onlyPublished));
        std::set_difference(derivedLines.begin(), derivedLines.end(), publishedBare.begin(),
                            publishedBare.end(), std::back_inserter(onlyDerived));

        std::vector<std::string> expectedPublished;
        std::vector<std::string> expectedDerived;
        // A group without an entry must agree completely, since both expected lists then stay
        // empty.
        if (const auto known = knownDifferences.find(tips); known != knownDifferences.end()) {
            // Takes each line by value because the map is const, then blanks the group number as
            // was done for the published lines; with the number left in, the texts could not
            // match.
            for (std::string line : known->second.first) {
                line.replace(0, 2, "  ");
                expectedPublished.push_back(line);
            }
            for (std::string line : known->second.second) {
                line.replace(0, 2, "  ");
                expectedDerived.push_back(line);
            }
            // The differences come out in sorted order, so the expected lines are put in that
            // order too.
            std::sort(expectedPublished.begin(), expectedPublished.end());
            std::sort(expectedDerived.begin(), expectedDerived.end());
        }
        EXPECT_EQ(onlyPublished, expectedPublished) << tips << " right U-tips";
        EXPECT_EQ(onlyDerived, expectedDerived) << tips << " right U-tips";
        // Reads the copy that still has its number, which shows that the group just collected is
        // the one the loop is at.
        EXPECT_EQ(publishedLines.front().substr(0, 2), ' ' + std::to_string(tips));
    }
    // With all lines used up, no published line stands after the last group unnoticed.
    EXPECT_EQ(next, published.size());
}

} // namespace
} // namespace trivane
