// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/RowSummary.h"
#include "Fixtures.h"
#include "core/system/GuaranteeTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace trivane {
namespace {

TEST(RowSummary, linesSpellRowsCostAndPrizeClasses)
{
    EXPECT_EQ(rowsAndCostLine(80), "Rader: 80   Kostnad: 80 kr");
    EXPECT_EQ(rowsAndCostLine(480), "Rader: 480   Kostnad: 480 kr");
    EXPECT_EQ(winningRowsLine({1, 2, 30, 400}),
              "Vinstrader   13 rätt: 1   12 rätt: 2   11 rätt: 30   10 rätt: 400");
    EXPECT_EQ(winningRowsLine({}),
              "Vinstrader   13 rätt: 0   12 rätt: 0   11 rätt: 0   10 rätt: 0");
}

using Distribution = std::array<long long, 4>;

// The distributions the published table lists, by number of right U-tips.
std::map<int, std::set<Distribution>> publishedDistributions()
{
    std::map<int, std::set<Distribution>> table;
    int tips = 0;
    const auto& lines = guaranteeFileLines();
    // After the four heading lines, data lines start with a blank and separators with "-".
    for (auto it = lines.begin() + 4; it != lines.end(); ++it) {
        const std::string& line = *it;
        if (line[0] == '-') {
            continue;
        }
        if (line[1] != ' ') {
            tips = line[1] - '0';
        }
        std::istringstream fields(line.substr(2, 22));
        Distribution d{};
        for (long long& count : d) {
            std::string field;
            fields >> field;
            count = field == "-" ? 0 : std::stoll(field);
        }
        table[tips].insert(d);
    }
    return table;
}

TEST(WinningRows, everyResultGivesADistributionOfTheGuaranteeTable)
{
    // Where the published table and the template part ways (seven and four right U-tips), the
    // template's own figures hold.
    auto expected = publishedDistributions();
    ASSERT_EQ(expected.size(), 7U);
    expected[7].erase({1, 1, 7, 13});
    expected[7].insert({1, 1, 6, 20});
    expected[4].insert({0, 0, 1, 6});
    for (int tips = 0; tips < 3; ++tips) {
        expected[tips] = {{0, 0, 0, 0}};
    }

    const CouponMatrix coupons = generateSystem(test::startUpCodes()).coupons;
    std::map<int, std::set<Distribution>> seen;
    ResultRow result{};
    for (int code = 0; code < 19683; ++code) {
        int rest = code;
        int tips = 0;
        for (std::size_t m = 0; m < kMatchCount; ++m) {
            if (m < 4) {
                result[m] = Sign::One; // the secure matches right
                continue;
            }
            result[m] = static_cast<Sign>(rest % 3);
            rest /= 3;
            tips += result[m] == Sign::One ? 1 : 0;
        }
        const WinningRows rows = winningRows(coupons, result);
        const Distribution d = {rows[0], rows[1], rows[2], rows[3]};
        ASSERT_EQ(expected[tips].count(d), 1U)
            << "outcome " << code << " with " << tips << " right U-tips: " << d[0] << " " << d[1]
            << " " << d[2] << " " << d[3];
        seen[tips].insert(d);
    }
    // And every listed distribution does occur.
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace trivane
