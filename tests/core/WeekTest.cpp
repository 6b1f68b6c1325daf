// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/Week.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace trivane {
namespace {

const LocalDateTime kWednesday{2026, 12, 16, 18, 30, 0};

// One player's action on the week.
using Action = std::function<void(Week&)>;

const Action klar = [](Week& w) {
    if (w.accept() == Validation::Accepted) {
        w.recordReport(kWednesday);
    }
};
const Action ratta = [](Week& w) { w.grade(); };
const Action secureFifth = [](Week& w) { w.setSignCode(5, *SignCode::fromText("S1  ")); };
const Action uFifth = [](Week& w) { w.setSignCode(5, *SignCode::fromText("U1  ")); };
const Action resultXOnNine = [](Week& w) { w.setResultSign(9, Sign::X); };
const Action fetchedXOnNine = [](Week& w) {
    ResultRow row{};
    row.fill(Sign::One);
    row[8] = Sign::X;
    w.setResultRowAndGrade(row);
};
const Action failedReport = [](Week& w) {
    w.accept();
    w.withdraw();
};

struct SequenceRow {
    const char* name;
    std::vector<Action> actions;
    bool hasSystem;
    bool hasGrading;
    int coupon9Count; // -1 without a grading
};

void PrintTo(const SequenceRow& row, std::ostream* os)
{
    *os << row.name;
}

class WeekSequences : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(WeekSequences, systemAndGradingHoldOnlyWhileTheyBelongToTheSigns)
{
    const SequenceRow& row = GetParam();
    Week week;
    for (const Action& action : row.actions) {
        action(week);
    }
    EXPECT_EQ(week.system().has_value(), row.hasSystem);
    EXPECT_EQ(week.moment().has_value(), row.hasSystem);
    EXPECT_EQ(week.grading().has_value(), row.hasGrading);
    if (row.coupon9Count >= 0) {
        ASSERT_TRUE(week.grading());
        EXPECT_EQ(week.grading()->counts[8], row.coupon9Count);
    }
}

// Coupon 9 of the start-up system is "1" everywhere but X on matches 9 and 13: 11 right
// against all 1s, 12 once match 9 is X.
INSTANTIATE_TEST_SUITE_P(
    Actions, WeekSequences,
    ::testing::Values(
        SequenceRow{"startUp", {}, false, false, -1}, SequenceRow{"klar", {klar}, true, false, -1},
        SequenceRow{"klarRatta", {klar, ratta}, true, true, 11},
        SequenceRow{"rattaWithoutSystemDoesNothing", {ratta}, false, false, -1},
        SequenceRow{
            "signChangeDropsSystemAndGrading", {klar, ratta, secureFifth}, false, false, -1},
        SequenceRow{"wrongCountGivesNoSystem", {klar, secureFifth, klar}, false, false, -1},
        SequenceRow{"rightCountAgain", {secureFifth, uFifth, klar}, true, false, -1},
        SequenceRow{"resultChangeRegradesAtOnce", {klar, ratta, resultXOnNine}, true, true, 12},
        SequenceRow{"resultChangeBeforeRattaGradesNothing", {klar, resultXOnNine}, true, false, -1},
        SequenceRow{"rattaAfterResultChange", {klar, resultXOnNine, ratta}, true, true, 12},
        SequenceRow{"klarDropsTheGrading", {klar, ratta, klar}, true, false, -1},
        SequenceRow{"fetchedRowGradesAtOnce", {klar, fetchedXOnNine}, true, true, 12},
        SequenceRow{"fetchedRowWithoutSystemGradesNothing", {fetchedXOnNine}, false, false, -1},
        SequenceRow{"failedReportLeavesNoSystem", {klar, failedReport}, false, false, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Week, opensWithTheStartUpRowAndAllOnes)
{
    const Week week;
    EXPECT_EQ(week.signCodes(), test::startUpCodes());
    for (const Sign sign : week.resultRow()) {
        EXPECT_EQ(sign, Sign::One);
    }
}

TEST(Week, restoreIsKlarAtTheReportsMomentAndKeepsTheResultRow)
{
    Week week;
    week.setResultSign(13, Sign::Two);
    week.accept();
    week.recordReport(kWednesday);
    week.grade();
    week.restore(test::mixedExampleCodes(), {2026, 12, 19, 9, 30, 0});
    EXPECT_EQ(week.signCodes(), test::mixedExampleCodes());
    ASSERT_TRUE(week.system());
    EXPECT_EQ(week.system()->coupons[0][1].text(), "1 2");
    EXPECT_EQ(week.moment(), (LocalDateTime{2026, 12, 19, 9, 30, 0}));
    EXPECT_FALSE(week.grading());
    EXPECT_EQ(week.resultRow()[12], Sign::Two);
}

} // namespace
} // namespace trivane
