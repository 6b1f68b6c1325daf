// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/Week.h"

#include "Draw4970.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace trivane {
namespace {

// Replays lists of player actions on a Week and checks which of its parts are still held at the
// end. Each action is a callable taking a Week, so a table row can name a sequence, and the
// parameterised tests start from a fresh Week and run that sequence in order. Signs, system and
// grading depend on one another, while the draw and the figures given for it follow the draw
// number instead. The tables therefore cover both what an action drops and what it must leave
// alone. The plain tests at the end compare whole weeks or work through amounts.
const LocalDateTime kWednesday{2026, 12, 16, 18, 30, 0};

// One player's action on the week.
using Action = std::function<void(Week&)>;

// The callback gets the generated system and answers with the moment of the report. Here it
// answers with a fixed time, so the week holds both a system and a moment afterwards.
const Action klar = [](Week& w) {
    w.accept([](const GeneratedSystem&) { return std::optional<LocalDateTime>(kWednesday); });
};
// Grades the system held against the result row. With no system there is nothing to grade and the
// week stays ungraded.
const Action ratta = [](Week& w) { w.grade(); };
// On its own this upsets the number of codes a system needs, so a klar after it yields no system.
// Together with uFifth the count is right again.
const Action secureFifth = [](Week& w) { w.setSignCode(5, *SignCode::fromText("S1  ")); };
const Action uFifth = [](Week& w) { w.setSignCode(5, *SignCode::fromText("U1  ")); };
// Matches are numbered from 1 here but from 0 in the rows: match 9 is index 8.
const Action resultXOnNine = [](Week& w) { w.setResultSign(9, Sign::X); };
// Draw 4973 as the operator might have settled it: all 1s but X on match 9.
DrawResult drawWithXOnNine()
{
    DrawResult result;
    result.drawNumber = 4973;
    result.outcomes.fill(Sign::One);
    result.outcomes[8] = Sign::X;
    // Ordered from the most right downwards, so index 2 is 11 right and index 3 is 10 right. The
    // second number is the amount for one row in öre: 10000 is 100,00 kr.
    result.classes = {PrizeClass{1, 10000000}, PrizeClass{10, 100000}, PrizeClass{100, 10000},
                      PrizeClass{1000, 1000}};
    return result;
}
// Brings in the result row and grades it in one step, so no ratta is needed after it. It takes
// effect only when the week holds a system.
const Action fetchedXOnNine = [](Week& w) { w.setDrawResult(drawWithXOnNine()); };
// An empty answer means that the report was not made. The week then ends with no system at all,
// even when an earlier klar had given it one.
const Action failedReport = [](Week& w) {
    w.accept([](const GeneratedSystem&) { return std::optional<LocalDateTime>(); });
};

struct SequenceRow {
    // Also serves as the last part of the test's name, so it must be unique within its table and
    // hold only characters that gtest allows there.
    const char* name;
    std::vector<Action> actions;
    bool hasSystem;
    bool hasGrading;
    int coupon9Count; // -1 without a grading
};

// gtest finds this through the row's namespace and prints the name in failure messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SequenceRow& row, std::ostream* os)
{
    *os << row.name;
}

// Empty on purpose: it only ties the suite to its row type. Each table needs its own class, since
// TEST_P and its instantiation are matched by suite name.
class WeekSequences : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(WeekSequences, systemAndGradingHoldOnlyWhileTheyBelongToTheSigns)
{
    const SequenceRow& row = GetParam();
    Week week;
    for (const Action& action : row.actions) {
        action(week);
    }
    EXPECT_EQ(week.system().has_value(), row.hasSystem);
    // The moment is held to the same flag as the system, because the two come and go together.
    EXPECT_EQ(week.moment().has_value(), row.hasSystem);
    EXPECT_EQ(week.grading().has_value(), row.hasGrading);
    if (row.coupon9Count >= 0) {
        // Stops the test here if there is no grading, so that the next line never reads an empty
        // optional.
        ASSERT_TRUE(week.grading());
        // Index 8 is coupon 9. It has X on match 9, so its count tells a fresh grading (12) from a
        // stale one (11) after the result changes.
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
    // The row opens with all 1s, so a 2 set here would be lost visibly if restore reset the
    // results.
    week.setResultSign(13, Sign::Two);
    klar(week);
    // Graded first, so that the missing grading below shows restore dropping it.
    week.grade();
    // The last argument is the offset from UTC, in minutes, of the clock the report was made by:
    // 60 is UTC+1.
    week.restore(test::mixedExampleCodes(), {2026, 12, 19, 9, 30, 0}, 60);
    EXPECT_EQ(week.signCodes(), test::mixedExampleCodes());
    ASSERT_TRUE(week.system());
    // Looks inside the system as well, since it has to be generated from the restored codes and
    // not merely be present.
    EXPECT_EQ(week.system()->coupons[0][1].text(), "1 2");
    EXPECT_EQ(week.moment(), (LocalDateTime{2026, 12, 19, 9, 30, 0}));
    EXPECT_FALSE(week.grading());
    EXPECT_EQ(week.resultRow()[12], Sign::Two);
}

// The two flags part in one situation: changing a result sign drops the draw's result but leaves
// the match names.
struct DrawRow {
    const char* name;
    std::vector<Action> actions;
    // Means the draw's result and its payout, not the draw returned by week.draw().
    bool holdsDraw;
    bool holdsNames;
};

void PrintTo(const DrawRow& row, std::ostream* os)
{
    *os << row.name;
}

class WeekHoldsDraw : public ::testing::TestWithParam<DrawRow> {};

const Action resultOneOnNine = [](Week& w) { w.setResultSign(9, Sign::One); };
const Action resultXOnNineAgain = [](Week& w) { w.setResultSign(9, Sign::X); };
// Restores the same codes the week opened with, so whatever goes missing is dropped by the restore
// itself and not by a change of signs.
const Action reopen = [](Week& w) { w.restore(test::startUpCodes(), kWednesday, 60); };

// The draw's result holds exactly while the result row is the draw's and the system the one
// it was graded on.
TEST_P(WeekHoldsDraw, theDrawsResultHoldsWhileTheRowIsItsOwn)
{
    Week week;
    for (const Action& action : GetParam().actions) {
        action(week);
    }
    EXPECT_EQ(week.drawResult().has_value(), GetParam().holdsDraw);
    EXPECT_EQ(week.payout().has_value(), GetParam().holdsDraw);
    // Only presence is asked for: the result used in this table fills in no match descriptions.
    EXPECT_EQ(week.matchNames().has_value(), GetParam().holdsNames);
}

// In backAgainStaysDropped the fetched X on match 9 becomes 1, which drops the result; setting X
// again makes the row equal to the draw's, yet the result does not return. In noSystemNoPayout the
// result is not taken in at all, so the names are missing too.
INSTANTIATE_TEST_SUITE_P(
    Actions, WeekHoldsDraw,
    ::testing::Values(
        DrawRow{"fetched", {klar, fetchedXOnNine}, true, true},
        DrawRow{"rattaKeepsIt", {klar, fetchedXOnNine, ratta}, true, true},
        DrawRow{"sameSignKeepsIt", {klar, fetchedXOnNine, resultXOnNineAgain}, true, true},
        DrawRow{"anotherSignDropsItButNotTheNames",
                {klar, fetchedXOnNine, resultOneOnNine},
                false,
                true},
        DrawRow{"backAgainStaysDropped",
                {klar, fetchedXOnNine, resultOneOnNine, resultXOnNineAgain},
                false,
                true},
        DrawRow{"signChangeDropsIt", {klar, fetchedXOnNine, secureFifth}, false, false},
        DrawRow{"klarDropsIt", {klar, fetchedXOnNine, klar}, false, false},
        DrawRow{"reopenedReportDropsIt", {klar, fetchedXOnNine, reopen}, false, false},
        DrawRow{"noSystemNoPayout", {fetchedXOnNine}, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The week's draw and the result of a draw, each naming match 1 in its own way.
Draw draw4970()
{
    // Dereferenced without a test, so the fixture must pass checkDraw for exactly this number.
    return *checkDraw(test::rawDraw4970(), 4970).draw;
}
DrawResult resultOf(int drawNumber)
{
    DrawResult result = drawWithXOnNine();
    result.drawNumber = drawNumber;
    // The name is cut short, so that a test can tell from match 1 whether the names came from the
    // result or from the draw.
    result.descriptions[0] = "Sunderlan - Arsenal";
    return result;
}
const Action fetchedDraw = [](Week& w) { w.setDraw(draw4970()); };
// Differs from resultOf4973 in nothing but the number, so any difference in outcome comes from
// comparing draw numbers.
const Action resultOf4970 = [](Week& w) { w.setDrawResult(resultOf(4970)); };
const Action resultOf4973 = [](Week& w) { w.setDrawResult(resultOf(4973)); };

struct HeldDrawRow {
    const char* name;
    std::vector<Action> actions;
    bool holdsDraw;
    const char* match1Name; // nullptr: the matches have no names
};

void PrintTo(const HeldDrawRow& row, std::ostream* os)
{
    *os << row.name;
}

class WeekKeepsItsDraw : public ::testing::TestWithParam<HeldDrawRow> {};

// The draw belongs to the week, not to the signs or the system: only another week drops it,
// and while it is held its full names stand for the result's cut ones.
TEST_P(WeekKeepsItsDraw, theDrawStaysUntilAnotherWeek)
{
    // A reference to the parameter, which gtest keeps alive for the whole test.
    const HeldDrawRow& row = GetParam();
    Week week;
    for (const Action& action : row.actions) {
        action(week);
    }
    EXPECT_EQ(week.draw().has_value(), row.holdsDraw);
    if (row.holdsDraw) {
        // Draw 4970 is the only one this table sets, so a held draw must be that one.
        EXPECT_EQ(week.draw()->drawNumber, 4970);
    }
    const auto names = week.matchNames();
    // Must be an ASSERT: past it, names being present implies that match1Name is not nullptr,
    // which makes the comparison below valid.
    ASSERT_EQ(names.has_value(), row.match1Name != nullptr);
    if (names) {
        EXPECT_EQ((*names)[0], row.match1Name);
    }
}

// Has an en dash and the whole team name; the cut one has a plain hyphen and lacks the final d.
constexpr const char* kFullName = "Sunderland \u2013 Arsenal";
constexpr const char* kCutName = "Sunderlan - Arsenal";

// The full name wins whichever of draw and result arrives first. With a system held, result 4973
// replaces draw 4970 and its cut names take over; without a system that result is ignored, so the
// draw and its full names stay.
INSTANTIATE_TEST_SUITE_P(
    Actions, WeekKeepsItsDraw,
    ::testing::Values(
        HeldDrawRow{"noDrawNoNames", {}, false, nullptr},
        HeldDrawRow{"fetchedBeforeKlar", {fetchedDraw}, true, kFullName},
        HeldDrawRow{"signChangeKeepsIt", {fetchedDraw, secureFifth}, true, kFullName},
        HeldDrawRow{"klarKeepsIt", {fetchedDraw, klar}, true, kFullName},
        HeldDrawRow{"failedReportKeepsIt", {fetchedDraw, klar, failedReport}, true, kFullName},
        HeldDrawRow{"rattaKeepsIt", {fetchedDraw, klar, ratta}, true, kFullName},
        HeldDrawRow{
            "resultSignKeepsIt", {fetchedDraw, klar, ratta, resultXOnNine}, true, kFullName},
        HeldDrawRow{
            "itsOwnResultKeepsItAndItsNames", {fetchedDraw, klar, resultOf4970}, true, kFullName},
        HeldDrawRow{"fetchedAfterTheResultNamesTheMatches",
                    {klar, resultOf4970, fetchedDraw},
                    true,
                    kFullName},
        HeldDrawRow{
            "anotherDrawsResultDropsIt", {fetchedDraw, klar, resultOf4973}, false, kCutName},
        HeldDrawRow{
            "anotherDrawsResultWithoutSystemKeepsIt", {fetchedDraw, resultOf4973}, true, kFullName},
        HeldDrawRow{"reopenedReportDropsIt", {fetchedDraw, klar, reopen}, false, nullptr},
        HeldDrawRow{"fetchedOnAReopenedReport", {reopen, fetchedDraw}, true, kFullName}),
    [](const auto& p) { return std::string(p.param.name); });

// Draw 4970 as the operator gives it: open for play from Monday 7 September 08:00 to
// Saturday 12 September 15:59, Swedish summer time.
Draw draw4970WithItsOpening()
{
    Draw draw = draw4970();
    // The offset is part of the text: 08:00 at +02:00 is 06:00 UTC, the instant that reports from
    // other clocks are measured against.
    draw.regOpenTime = "2026-09-07T08:00:00+02:00";
    return draw;
}

struct ReopenedRow {
    const char* name;
    bool opening; // whether the draw gives its opening time
    // Local time on the clock described by offsetMinutes. Subtracting the offset gives UTC: 07:30
    // at 60 is 06:30 UTC, half an hour after the opening.
    LocalDateTime moment;
    int offsetMinutes; // of the clock the report was made by
    bool holdsDraw;
};

void PrintTo(const ReopenedRow& row, std::ostream* os)
{
    *os << row.name;
}

class ReportOfTheDrawsWeek : public ::testing::TestWithParam<ReopenedRow> {};

// A report opened again keeps the draw held when it was made in the draw's week, measured on
// one clock: the report's own local time against the operator's, each with its offset.
TEST_P(ReportOfTheDrawsWeek, keepsTheDraw)
{
    const ReopenedRow& row = GetParam();
    Week week;
    // The draw must be in place before the restore, which decides whether to keep it. The klar
    // between them does not touch it.
    week.setDraw(row.opening ? draw4970WithItsOpening() : draw4970());
    klar(week);
    week.restore(test::mixedExampleCodes(), row.moment, row.offsetMinutes);
    EXPECT_EQ(week.draw().has_value(), row.holdsDraw);
    // Checked for each row, because the signs and the system come back whether or not the draw is
    // kept.
    EXPECT_EQ(week.signCodes(), test::mixedExampleCodes());
    EXPECT_TRUE(week.system());
}

// Both ends belong to the week: 08:00:00 and 15:59:00 keep the draw, one second outside either
// drops it. Without an opening time the report cannot be placed in the draw's week, so even a
// midweek moment drops the draw.
INSTANTIATE_TEST_SUITE_P(
    Moments, ReportOfTheDrawsWeek,
    ::testing::Values(
        ReopenedRow{"midweek", true, {2026, 9, 9, 18, 0, 0}, 120, true},
        ReopenedRow{"atTheOpening", true, {2026, 9, 7, 8, 0, 0}, 120, true},
        ReopenedRow{"aSecondBeforeTheOpening", true, {2026, 9, 7, 7, 59, 59}, 120, false},
        ReopenedRow{"atTheCloseOfPlay", true, {2026, 9, 12, 15, 59, 0}, 120, true},
        ReopenedRow{"aSecondAfterTheCloseOfPlay", true, {2026, 9, 12, 15, 59, 1}, 120, false},
        // 13:59 UTC is 15:59 in Stockholm; 14:30 UTC is past the close of play.
        ReopenedRow{"atTheCloseOnAUtcClock", true, {2026, 9, 12, 13, 59, 0}, 0, true},
        ReopenedRow{"afterTheCloseOnAUtcClock", true, {2026, 9, 12, 14, 30, 0}, 0, false},
        // 07:30 in London (UTC+1) is 08:30 in Stockholm: play has opened.
        ReopenedRow{"afterTheOpeningOnALondonClock", true, {2026, 9, 7, 7, 30, 0}, 60, true},
        ReopenedRow{"theWeekBefore", true, {2026, 9, 5, 12, 0, 0}, 120, false},
        ReopenedRow{"anotherYear", true, {2025, 9, 9, 18, 0, 0}, 120, false},
        ReopenedRow{"aDrawWithoutItsOpening", false, {2026, 9, 9, 18, 0, 0}, 120, false}),
    [](const auto& p) { return std::string(p.param.name); });

struct DrawAfterResultRow {
    const char* name;
    std::vector<Action> actions;
    bool holdsResult;
};

void PrintTo(const DrawAfterResultRow& row, std::ostream* os)
{
    *os << row.name;
}

const Action turnover20m = [](Week& w) { w.setClosingTurnover(20'000'000); };
// Clearing is an act of the player too: the value goes, but the source remains Typed.
const Action turnoverCleared = [](Week& w) { w.setClosingTurnover(std::nullopt); };
// The same draw under another number, so that the number alone makes it another week's.
const Action fetchedDraw4971 = [](Week& w) {
    Draw draw = draw4970();
    draw.drawNumber = 4971;
    w.setDraw(draw);
};

// The filled-in actions use different amounts and sources, so a test can see which of them was
// last accepted.
const Action filledPrevious = [](Week& w) {
    w.fillInClosingTurnover(FilledTurnover{17'551'924, TurnoverSource::PreviousDraw});
};
const Action filledOwn = [](Week& w) {
    w.fillInClosingTurnover(FilledTurnover{21'527'062, TurnoverSource::OwnAtClose});
};
const Action filledNone = [](Week& w) { w.fillInClosingTurnover(std::nullopt); };

struct TurnoverRow {
    const char* name;
    std::vector<Action> actions;
    // Read together with source: an empty value with None was never given or was dropped, while an
    // empty value with Typed was cleared by the player.
    std::optional<std::int64_t> kronor;
    TurnoverSource source;
};

void PrintTo(const TurnoverRow& row, std::ostream* os)
{
    *os << row.name;
}

class DrawAfterAResult : public ::testing::TestWithParam<DrawAfterResultRow> {};

// A draw and a result of one week go together: the draw of another number drops the result,
// as the result of another draw drops the draw. The graded row stays as it is.
TEST_P(DrawAfterAResult, keepsOnlyItsOwnResult)
{
    const DrawAfterResultRow& row = GetParam();
    Week week;
    for (const Action& action : row.actions) {
        action(week);
    }
    EXPECT_EQ(week.drawResult().has_value(), row.holdsResult);
    EXPECT_EQ(week.payout().has_value(), row.holdsResult);
    // Reads the draw without checking for it, so each row in this table must end with draw 4970
    // held.
    EXPECT_EQ(week.draw()->drawNumber, 4970);
    ASSERT_TRUE(week.grading());
    // X on match 9 came from the result. It stays in the row, still graded, even when the result
    // itself has been dropped.
    EXPECT_EQ(week.resultRow()[8], Sign::X);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DrawAfterAResult,
    ::testing::Values(
        DrawAfterResultRow{"itsOwnResultStays", {klar, resultOf4970, fetchedDraw}, true},
        DrawAfterResultRow{"anotherDrawsResultDrops", {klar, resultOf4973, fetchedDraw}, false},
        DrawAfterResultRow{
            "theDrawAgainKeepsItsResult", {fetchedDraw, klar, resultOf4970, fetchedDraw}, true}),
    [](const auto& p) { return std::string(p.param.name); });

class WeekTurnover : public ::testing::TestWithParam<TurnoverRow> {};

// The turnover at close of play is the held draw's: it lives and goes with it, and what the
// program fills in never goes over what the player typed for it.
TEST_P(WeekTurnover, belongsToTheDrawHeld)
{
    Week week;
    for (const Action& action : GetParam().actions) {
        action(week);
    }
    EXPECT_EQ(week.closingTurnover(), GetParam().kronor);
    EXPECT_EQ(week.turnoverSource(), GetParam().source);
}

constexpr auto kNone = TurnoverSource::None;
constexpr auto kTyped = TurnoverSource::Typed;

// The source decides who may write. After typing and clearing it is still Typed, so filledOwn
// changes nothing. When draw 4971 replaces 4970 the source falls back to None, and the same
// filledOwn then sets 21 527 062. Fetching the same draw again leaves both amount and source
// alone.
INSTANTIATE_TEST_SUITE_P(
    Actions, WeekTurnover,
    ::testing::Values(
        TurnoverRow{"noneAtStart", {}, std::nullopt, kNone},
        TurnoverRow{"notWithoutADraw", {turnover20m}, std::nullopt, kNone},
        TurnoverRow{"notFilledInWithoutADraw", {filledOwn}, std::nullopt, kNone},
        TurnoverRow{"setForTheDraw", {fetchedDraw, turnover20m}, 20'000'000, kTyped},
        TurnoverRow{"clearedByThePlayer",
                    {fetchedDraw, turnover20m, turnoverCleared},
                    std::nullopt,
                    kTyped},
        TurnoverRow{"signsAndGradingKeepIt",
                    {fetchedDraw, turnover20m, klar, ratta, resultXOnNine, secureFifth},
                    20'000'000,
                    kTyped},
        TurnoverRow{"itsOwnResultKeepsIt",
                    {fetchedDraw, turnover20m, klar, resultOf4970},
                    20'000'000,
                    kTyped},
        TurnoverRow{
            "theSameDrawAgainKeepsIt", {fetchedDraw, turnover20m, fetchedDraw}, 20'000'000, kTyped},
        TurnoverRow{
            "anotherDrawDropsIt", {fetchedDraw, turnover20m, fetchedDraw4971}, std::nullopt, kNone},
        TurnoverRow{"anotherDrawsResultDropsIt",
                    {fetchedDraw, turnover20m, klar, resultOf4973},
                    std::nullopt,
                    kNone},
        TurnoverRow{
            "reopenedReportDropsIt", {fetchedDraw, turnover20m, klar, reopen}, std::nullopt, kNone},
        TurnoverRow{"filledInForTheDraw",
                    {fetchedDraw, filledPrevious},
                    17'551'924,
                    TurnoverSource::PreviousDraw},
        TurnoverRow{"filledInAnew",
                    {fetchedDraw, filledPrevious, filledOwn},
                    21'527'062,
                    TurnoverSource::OwnAtClose},
        TurnoverRow{
            "filledInWithNothing", {fetchedDraw, filledPrevious, filledNone}, std::nullopt, kNone},
        TurnoverRow{
            "typedOverFilledIn", {fetchedDraw, filledPrevious, turnover20m}, 20'000'000, kTyped},
        TurnoverRow{
            "typedStaysOverFilledIn", {fetchedDraw, turnover20m, filledOwn}, 20'000'000, kTyped},
        TurnoverRow{"clearedStaysOverFilledIn",
                    {fetchedDraw, turnover20m, turnoverCleared, filledOwn},
                    std::nullopt,
                    kTyped},
        TurnoverRow{"theSameDrawAgainKeepsWhereFrom",
                    {fetchedDraw, filledPrevious, fetchedDraw},
                    17'551'924,
                    TurnoverSource::PreviousDraw},
        TurnoverRow{"anotherDrawTakesFilledInOverTyped",
                    {fetchedDraw, turnover20m, fetchedDraw4971, filledOwn},
                    21'527'062,
                    TurnoverSource::OwnAtClose}),
    [](const auto& p) { return std::string(p.param.name); });

// What the player gives for the draw held besides the turnover: his own percentages (match 5:
// 50 % 1, 30 % X, 20 % 2) and the jackpot.
OwnPercentRow ownFifth()
{
    // The braces give the other matches their default values, so the whole row can be compared
    // with what the week returns.
    OwnPercentRow row{};
    row[4] = OwnPercent{50, 30, 20};
    return row;
}
// Sets all three figures in one action, since the table expects them to be kept or dropped
// together.
const Action figures = [](Week& w) {
    w.setClosingTurnover(20'000'000);
    w.setOwnPercent(ownFifth());
    w.setJackpot(15'000'000);
};

struct FiguresRow {
    const char* name;
    std::vector<Action> actions;
    bool kept; // the figures as set, else none at all
};

void PrintTo(const FiguresRow& row, std::ostream* os)
{
    *os << row.name;
}

class WeekDrawFigures : public ::testing::TestWithParam<FiguresRow> {};

// The own percentages and the jackpot go with the draw, as the turnover does.
TEST_P(WeekDrawFigures, belongToTheDrawHeld)
{
    Week week;
    for (const Action& action : GetParam().actions) {
        action(week);
    }
    const bool kept = GetParam().kept;
    // The explicit optional gives both branches a common type, which a bare number and nullopt
    // would not have.
    EXPECT_EQ(week.closingTurnover(),
              kept ? std::optional<std::int64_t>(20'000'000) : std::nullopt);
    // The percentages are not optional: having none reads as a default row, whereas the turnover
    // and the jackpot read as nullopt.
    EXPECT_EQ(week.ownPercent(), kept ? ownFifth() : OwnPercentRow{});
    EXPECT_EQ(week.jackpot(), kept ? std::optional<std::int64_t>(15'000'000) : std::nullopt);
}

// The last row goes from 4970 to 4971 and back. The figures were dropped at the first change and
// are not remembered for the number, so 4970 starts without them.
INSTANTIATE_TEST_SUITE_P(
    Actions, WeekDrawFigures,
    ::testing::Values(
        FiguresRow{"notWithoutADraw", {figures}, false},
        FiguresRow{"setForTheDraw", {fetchedDraw, figures}, true},
        FiguresRow{"signsAndGradingKeepThem",
                   {fetchedDraw, figures, klar, ratta, resultXOnNine, secureFifth},
                   true},
        FiguresRow{"itsOwnResultKeepsThem", {fetchedDraw, figures, klar, resultOf4970}, true},
        FiguresRow{"theSameDrawAgainKeepsThem", {fetchedDraw, figures, fetchedDraw}, true},
        FiguresRow{"anotherDrawDropsThem", {fetchedDraw, figures, fetchedDraw4971}, false},
        FiguresRow{
            "anotherDrawsResultDropsThem", {fetchedDraw, figures, klar, resultOf4973}, false},
        FiguresRow{"reopenedReportDropsThem", {fetchedDraw, figures, klar, reopen}, false},
        FiguresRow{"aFreshDrawAfterADroppedOneStartsBare",
                   {fetchedDraw, figures, fetchedDraw4971, fetchedDraw},
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Week, forecastInputsAreTheDrawAndWhatThePlayerGaveForIt)
{
    Week week;
    // Without a draw there is nothing to forecast, so the whole set is missing rather than filled
    // with defaults.
    EXPECT_EQ(week.forecastInputs(), std::nullopt);
    fetchedDraw(week);
    // A turnover not given appears as 0 here, although closingTurnover() itself is empty; a
    // missing jackpot stays nullopt.
    EXPECT_EQ(week.forecastInputs(), (ForecastInputs{draw4970(), {}, 0, std::nullopt}));
    figures(week);
    EXPECT_EQ(week.forecastInputs(), (ForecastInputs{draw4970(), ownFifth(), 20'000'000,
                                                     std::optional<std::int64_t>(15'000'000)}));
}

TEST(Week, allTheSignsAtOnceAreOneChange)
{
    const SignCodeRow mixed = test::mixedExampleCodes();
    Week week;
    fetchedDraw(week);
    klar(week);
    ratta(week);
    // A snapshot by value, so the comparisons below show what setSignCodes changed.
    const Week graded = week;
    week.setSignCodes(test::startUpCodes());
    // Has to come before the real change, while there is still a system and a grading to lose.
    EXPECT_EQ(week, graded) << "the same signs again keep the system and its grading";
    week.setSignCodes(mixed);
    EXPECT_EQ(week.signCodes(), mixed);
    EXPECT_FALSE(week.system());
    EXPECT_FALSE(week.grading());
    // The draw and the result row do not depend on the signs, so they outlast the system.
    EXPECT_EQ(week.draw(), graded.draw());
    EXPECT_EQ(week.resultRow(), graded.resultRow());
}

TEST(Week, aDrawKeepsTheSignsAndTheSystem)
{
    Week week;
    klar(week);
    ratta(week);
    const Week before = week;
    fetchedDraw(week);
    EXPECT_EQ(week.signCodes(), before.signCodes());
    EXPECT_EQ(week.system(), before.system());
    EXPECT_EQ(week.grading(), before.grading());
    EXPECT_EQ(week.resultRow(), before.resultRow());
}

TEST(Week, aDrawWithoutSystemChangesNothing)
{
    Week week;
    fetchedXOnNine(week);
    // Compares the whole week, so a stray X in the result row would show as well as a stored
    // result.
    EXPECT_EQ(week, Week());
}

TEST(Week, payoutIsTheGradedRowsAtTheDrawsAmounts)
{
    // The start-up system against all 1s: 16 rows with 11 right and 64 with 10, so
    // 16 x 100,00 + 64 x 10,00 = 2 240,00 kr for 80 rows.
    Week week;
    // Needed first, because a draw result is ignored while no system is held.
    klar(week);
    DrawResult allOnes = drawWithXOnNine();
    // Puts match 9 back to 1, which makes the row the all 1s that the counts above are worked out
    // for.
    allOnes.outcomes[8] = Sign::One;
    week.setDrawResult(allOnes);
    const auto won = week.payout();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->drawNumber, 4973);
    EXPECT_EQ(won->stakeRows, 80);
    // Number of rows, öre for each, and their product: 16 x 10000 = 160000.
    EXPECT_EQ(won->classes[2], (ClassPayout{16, 10000, 160000}));
    EXPECT_EQ(won->classes[3], (ClassPayout{64, 1000, 64000}));
    // 160000 + 64000 öre. The sum also shows that the two higher classes add nothing.
    EXPECT_EQ(won->totalOre, 224000);
}

} // namespace
} // namespace trivane
