// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chart/KronorTicks.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// ---- the marks of the money axis ----

struct TicksCase {
    const char* name;
    std::int64_t lowestOre;
    std::int64_t highestOre;
    int maxTicks;
    std::vector<std::int64_t> kronor;
};

void PrintTo(const TicksCase& row, std::ostream* os)
{
    *os << row.name;
}

class KronorAxis : public ::testing::TestWithParam<TicksCase> {};

TEST_P(KronorAxis, marksEveryValueOnARoundStep)
{
    EXPECT_EQ(kronorTicks(GetParam().lowestOre, GetParam().highestOre, GetParam().maxTicks),
              GetParam().kronor);
}

INSTANTIATE_TEST_SUITE_P(
    Season, KronorAxis,
    ::testing::Values(
        // 500 kr a step would need seven marks down to −3 500.
        TicksCase{"lossesOnly", -318'000, 0, 6, {-4000, -3000, -2000, -1000, 0}},
        TicksCase{"bothSidesOfZero", -219'000, 84'000, 6, {-3000, -2000, -1000, 0, 1000}},
        TicksCase{"winningsReachUpFromZero", 1'000, 1'234'567, 6, {0, 5000, 10000, 15000}},
        // 100,01 kr is past 100: the axis goes on to the next mark.
        TicksCase{"oreRoundUpwards", 0, 10'001, 3, {0, 100, 200}},
        TicksCase{"oreRoundDownwards", -10'001, 0, 3, {-200, -100, 0}},
        TicksCase{"exactlyOnAMark", -200'000, 200'000, 5, {-2000, -1000, 0, 1000, 2000}},
        TicksCase{"nothingYet", 0, 0, 6, {0, 20, 40, 60, 80, 100}},
        TicksCase{"twoMarksAtLeast", -5'000, 0, 0, {-50, 0}},
        TicksCase{"smallSteps", -300, 400, 8, {-3, -2, -1, 0, 1, 2, 3, 4}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
