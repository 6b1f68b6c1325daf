// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/LiveDraw.h"

#include "Draw4900Live.h"
#include "Fixtures.h"
#include "core/operator/DrawCheck.h"
#include "core/week/Week.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace trivane {
namespace {

using test::Draw4900State;

// A matcher that ends a test needs a function returning void, so a refused draw is recorded with
// ADD_FAILURE and an empty Draw handed back. The calling test then runs on and may report further
// failures that stem from this one.
Draw checked(Draw4900State state)
{
    const DrawCheck check = checkDraw(test::rawDraw4900(state), 4900);
    if (!check.draw) {
        ADD_FAILURE() << drawFaultReason(check, 4900);
        return {};
    }
    return *check.draw;
}

// The signs as a string, "." for a match not started: easy to read against the files.
std::string rowText(const LiveRow& row)
{
    // One character per match in the draw's order, so the character at index m belongs to match m
    // + 1: ".2X" means match 1 has no sign yet, match 2 a 2 and match 3 an X.
    std::string text;
    for (const auto& sign : row) {
        text += sign ? signChar(*sign) : '.';
    }
    return text;
}

std::vector<std::string> scoreColumn(const Draw& draw)
{
    std::vector<std::string> column;
    for (const DrawMatch& match : draw.matches) {
        column.push_back(scoreText(match));
    }
    return column;
}

// Pins what checkDraw keeps from the raw half-time answer, then what the live functions derive
// from it. Indexes count from 0 and matches from 1, so matches[6] is match 7.
TEST(LiveDraw, atHalfTime)
{
    const Draw draw = checked(Draw4900State::HalfTime);
    EXPECT_EQ(draw.drawState, "Closed");
    EXPECT_EQ(draw.matches[6].status, "Halvtid");
    EXPECT_EQ(draw.matches[6].statusId, 15);
    EXPECT_EQ(draw.matches[6].sportEventStatus, "Halftime");
    EXPECT_EQ(draw.matches[6].score, (MatchScore{1, 0}));
    // No score is nullopt, which keeps a match that has not begun apart from one standing 0-0,
    // such as match 3 below.
    EXPECT_EQ(draw.matches[0].score, std::nullopt);
    // `odds` is null during play: the odds at the start of play stand in.
    EXPECT_EQ(draw.matches[2].oddsHundredths, (std::array<int, 3>{1250, 750, 123}));
    // Each sign comes from the score so far, finished or not: 1-3 gives 2, 0-0 gives X, and the
    // 1-0 of matches 7 and 8, still at half time, gives 1.
    EXPECT_EQ(rowText(liveRow(draw)), ".2X22.11.....");
    // Six matches have begun, 2 to 5 and 7 and 8, and four of them are over. The two at half time
    // count only in the first number.
    EXPECT_EQ(liveCounts(draw), (LiveCounts{6, 4}));
    EXPECT_TRUE(isClosedByState(draw));
    EXPECT_FALSE(isSettled(draw));
    EXPECT_EQ(scoreColumn(draw), (std::vector<std::string>{
                                     "–", "1–3  Slut", "0–0  Slut", "0–1  Slut", "0–2  Slut", "–",
                                     "1–0  Halvtid", "1–0  Halvtid", "–", "–", "–", "–", "–"}));
}

TEST(LiveDraw, settled)
{
    const Draw draw = checked(Draw4900State::Finalized);
    // The outcome the operator settled: 2 2 X 2 2 2 X 1 X 1 2 1 X.
    EXPECT_EQ(rowText(liveRow(draw)), "22X222X1X121X");
    // With every match over, both counts reach 13.
    EXPECT_EQ(liveCounts(draw), (LiveCounts{13, 13}));
    // A settled draw no longer answers as closed, so code that asks for one state cannot rely on
    // it to cover the other.
    EXPECT_FALSE(isClosedByState(draw));
    EXPECT_TRUE(isSettled(draw));
    EXPECT_EQ(scoreText(draw.matches[9]), "4–0  Slut");
}

// Only drawState is altered and the half-time scores stay, which shows that scores alone do not
// make a draw count as closed.
TEST(LiveDraw, anOpenDrawIsNotClosed)
{
    Draw draw = checked(Draw4900State::HalfTime);
    draw.drawState = "Open";
    EXPECT_FALSE(isClosedByState(draw));
    draw.drawState = "";
    EXPECT_FALSE(isClosedByState(draw));
}

// One edit to a raw match and what the live functions must then say of it. The edit is made before
// checkDraw, so each case also proves that the draw is still accepted.
struct MatchCase {
    const char* name;
    std::function<void(RawDrawMatch&)> change;
    const char* score;
    // nullopt when the match gives no sign, as for one without a score or one postponed.
    std::optional<Sign> sign;
    bool started;
    bool ended;
};

void PrintTo(const MatchCase& row, std::ostream* os)
{
    *os << row.name;
}

class LiveMatch : public ::testing::TestWithParam<MatchCase> {};

// Match 7 of the half-time draw, 1-0 at half time, changed as the case says.
TEST_P(LiveMatch, scoreSignAndState)
{
    // Built anew for each case, since the change is made in place and must not reach the next one.
    RawDraw raw = test::rawDraw4900(Draw4900State::HalfTime);
    GetParam().change((*raw.events)[6]);
    const DrawCheck check = checkDraw(raw, 4900);
    // This has to stop the test on failure, because the next line dereferences the optional. The
    // match is then held by reference into check, which must outlive it.
    ASSERT_TRUE(check.draw) << drawFaultReason(check, 4900);
    const DrawMatch& match = check.draw->matches[6];
    EXPECT_EQ(scoreText(match), GetParam().score);
    EXPECT_EQ(liveSign(match), GetParam().sign);
    EXPECT_EQ(hasStarted(match), GetParam().started);
    EXPECT_EQ(hasEnded(match), GetParam().ended);
}

// The unchanged case comes first as the baseline; the others differ from it only in the fields
// they set. The status word follows the score at half time and at the end, but not during ordinary
// play, and a match without a score shows a dash or, if postponed, that word.
INSTANTIATE_TEST_SUITE_P(LiveDraw, LiveMatch,
                         ::testing::Values(MatchCase{"atHalfTime", [](RawDrawMatch&) {},
                                                     "1–0  Halvtid", Sign::One, true, false},
                                           MatchCase{"awayAhead",
                                                     [](RawDrawMatch& e) {
                                                         e.currentHome = "0";
                                                         e.currentAway = "12";
                                                     },
                                                     "0–12  Halvtid", Sign::Two, true, false},
                                           MatchCase{"level",
                                                     [](RawDrawMatch& e) {
                                                         e.currentHome = "2";
                                                         e.currentAway = "2";
                                                     },
                                                     "2–2  Halvtid", Sign::X, true, false},
                                           MatchCase{"underWayShowsTheScoreAlone",
                                                     [](RawDrawMatch& e) {
                                                         e.status = "2:a halvlek";
                                                         e.sportEventStatus = "Ongoing";
                                                     },
                                                     "1–0", Sign::One, true, false},
                                           MatchCase{"over",
                                                     [](RawDrawMatch& e) {
                                                         e.status = "Slut";
                                                         e.sportEventStatus = "Ended";
                                                     },
                                                     "1–0  Slut", Sign::One, true, true},
                                           MatchCase{"startedWithoutCurrentScore",
                                                     [](RawDrawMatch& e) {
                                                         // The status still says half time here. Without a
                                                         // score the match does not count as started, so the
                                                         // score decides and not the status.
                                                         e.hasCurrent = false;
                                                         e.currentHome.reset();
                                                         e.currentAway.reset();
                                                     },
                                                     "–", std::nullopt, false, false},
                                           MatchCase{"endedWithoutCurrentScore",
                                                     [](RawDrawMatch& e) {
                                                         // Even a match reported as ended counts as neither
                                                         // started nor ended while its score is missing, so
                                                         // it cannot enter the live counts without a sign to
                                                         // go with it.
                                                         e.status = "Slut";
                                                         e.sportEventStatus = "Ended";
                                                         e.hasCurrent = false;
                                                         e.currentHome.reset();
                                                         e.currentAway.reset();
                                                     },
                                                     "–", std::nullopt, false, false},
                                           MatchCase{"postponed",
                                                     [](RawDrawMatch& e) {
                                                         // The goals of the half-time answer stay in their
                                                         // fields, but hasCurrent is false. The text is the
                                                         // word for postponed rather than the dash of the two
                                                         // cases above.
                                                         e.status = "Uppskjuten";
                                                         e.sportEventStatus = "Postponed";
                                                         e.hasCurrent = false;
                                                     },
                                                     "Uppskjuten", std::nullopt, false, false},
                                           MatchCase{"postponedWithAScoreLeftOver",
                                                     [](RawDrawMatch& e) {
                                                         // The status text still says "Halvtid" and the score
                                                         // is still 1-0. sportEventStatus alone makes the
                                                         // match postponed: the score is dropped, no sign is
                                                         // given and the text changes to "Uppskjuten".
                                                         e.sportEventStatus = "Postponed";
                                                     },
                                                     "Uppskjuten", std::nullopt, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The two goal fields as the operator might send them; nullopt stands for a side that is absent.
struct BadScoreCase {
    const char* name;
    std::optional<std::string> home;
    std::optional<std::string> away;
};

void PrintTo(const BadScoreCase& row, std::ostream* os)
{
    *os << row.name;
}

class BadScore : public ::testing::TestWithParam<BadScoreCase> {};

// A single unreadable score refuses the whole draw, not just that match. The reason names the
// match counted from 1, so index 7 is reported as match 8.
TEST_P(BadScore, refusesTheDraw)
{
    RawDraw raw = test::rawDraw4900(Draw4900State::HalfTime);
    (*raw.events)[7].currentHome = GetParam().home;
    (*raw.events)[7].currentAway = GetParam().away;
    const DrawCheck check = checkDraw(raw, 4900);
    EXPECT_FALSE(check.draw);
    EXPECT_EQ(drawFaultReason(check, 4900), "match 8 har ett ogiltigt resultat");
}

// Goals must be plain whole numbers: a sign, a fraction, a trailing blank or a fourth digit is
// refused. One side alone is refused too, unlike the earlier case where hasCurrent is false and
// both sides are absent, which passes as a match without a score.
INSTANTIATE_TEST_SUITE_P(LiveDraw, BadScore,
                         ::testing::Values(BadScoreCase{"negative", "-1", "0"},
                                           BadScoreCase{"fraction", "1", "0.5"},
                                           BadScoreCase{"empty", "", "0"},
                                           BadScoreCase{"blankAfter", "1 ", "0"},
                                           BadScoreCase{"fourDigits", "1000", "0"},
                                           BadScoreCase{"awayMissing", "1", std::nullopt},
                                           BadScoreCase{"homeMissing", std::nullopt, "0"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Every coupon covers 1 alone but one, which covers 1 and 2 throughout.
CouponMatrix couponsWithOneOfOneOrTwo()
{
    CouponMatrix coupons{};
    for (Coupon& coupon : coupons) {
        coupon.fill(*SignCell::fromText("1  "));
    }
    // The odd one out is neither first nor last, so a search that looked only at an end of the
    // matrix would miss it.
    coupons[6].fill(*SignCell::fromText("1 2"));
    return coupons;
}

// Six matches have begun at half time and the 1/2 coupon misses one, so 6 - 1 = 5, while a coupon
// of 1s has only matches 7 and 8 right. Once settled it is 13 - 4 = 9, against three for the
// others.
TEST(LiveDraw, bestCouponAmongTheStartedMatches)
{
    const CouponMatrix coupons = couponsWithOneOfOneOrTwo();
    // Started at half time: 2 3 X 2 2 1 1 on matches 2-5, 7, 8; the 1/2 coupon misses only 3.
    EXPECT_EQ(bestCouponRight(coupons, checked(Draw4900State::HalfTime)), 5);
    // Settled: the 1/2 coupon misses the four Xs.
    EXPECT_EQ(bestCouponRight(coupons, checked(Draw4900State::Finalized)), 9);
    // Clearing the scores is enough to make every match count as not started, whatever its status
    // says. The answer is then nullopt and not 0, since 0 is a real count once a match has begun.
    Draw notStarted = checked(Draw4900State::HalfTime);
    for (DrawMatch& match : notStarted.matches) {
        match.score.reset();
    }
    EXPECT_EQ(bestCouponRight(coupons, notStarted), std::nullopt);
}

// The clock times are given in UTC seconds and shown as Swedish hours and minutes. Seconds are cut
// off, not rounded: 18:17:40 is written 18:17.
TEST(LiveDraw, lines)
{
    // 16:17:40 UTC on 10 May 2025, 18:17 in Sweden.
    EXPECT_EQ(followingLine(LiveCounts{6, 4}, 1746893860LL),
              "Följer omgången: 6 av 13 matcher har börjat, 4 är slut. Senast 18:17.");
    // Without a time of the last answer, the closing "Senast" sentence is left out altogether.
    EXPECT_EQ(followingLine(LiveCounts{0, 0}, std::nullopt),
              "Följer omgången: 0 av 13 matcher har börjat, 0 är slut.");
    // 07:05 UTC, 09:05 in Sweden.
    EXPECT_EQ(followingLine(LiveCounts{13, 13}, 1746860700LL),
              "Följer omgången: 13 av 13 matcher har börjat, 13 är slut. Senast 09:05.");
    EXPECT_EQ(followFailedLine("svaret är ingen JSON", 1746893880LL),
              "Följer omgången: senaste svaret kunde inte läsas: svaret är ingen JSON. Nytt "
              "försök 18:18.");
    EXPECT_EQ(settledLine(), "Omgången är avgjord.");
    EXPECT_EQ(bestCouponLine(5, 6), "Bästa kupongen: 5 rätt av de 6 som har börjat.");
    // One started match takes the singular "den", and a count of 0 right is still written out.
    EXPECT_EQ(bestCouponLine(0, 1), "Bästa kupongen: 0 rätt av den som har börjat.");
    EXPECT_EQ(bestCouponLine(11, 12), "Bästa kupongen: 11 rätt av de 12 som har börjat.");
    // When all thirteen have begun, the ending about started matches gives way to a plain "av 13".
    EXPECT_EQ(bestCouponLine(12, 13), "Bästa kupongen: 12 rätt av 13.");
}

// A moment in UTC seconds and the hour and minute a Swedish clock shows at it.
struct ClockCase {
    const char* name;
    long long utc;
    const char* line;
};

void PrintTo(const ClockCase& row, std::ostream* os)
{
    *os << row.name;
}

class FollowClock : public ::testing::TestWithParam<ClockCase> {};

// A draw that closed in summer time, on Saturday 24 October 2026 at 15:59 (+02:00), is followed
// on Sunday, in winter time: the line says the hour a Swedish clock shows then.
TEST_P(FollowClock, saysSwedishTime)
{
    // Both lines are checked with the same moment, so the time of the last answer and that of the
    // next attempt must follow the same clock.
    EXPECT_EQ(followingLine(LiveCounts{13, 2}, GetParam().utc),
              std::string("Följer omgången: 13 av 13 matcher har börjat, 2 är slut. Senast ") +
                  GetParam().line + ".");
    EXPECT_EQ(followFailedLine("x", GetParam().utc),
              std::string("Följer omgången: senaste svaret kunde inte läsas: x. Nytt försök ") +
                  GetParam().line + ".");
}

// The offset must belong to the moment shown, not to the day the draw closed. 13:59 UTC on the
// Saturday is 15:59 at +02:00, but 16:15 UTC on the Sunday is 17:15 at +01:00; keeping the summer
// offset would give 18:15.
INSTANTIATE_TEST_SUITE_P(Moments, FollowClock,
                         ::testing::Values(ClockCase{"atTheCloseInSummerTime", 1792850340LL,
                                                     "15:59"},
                                           ClockCase{"sundayInWinterTime", 1792944900LL, "17:15"},
                                           ClockCase{"aWinterDraw", 1797696900LL, "17:15"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Compares the teams alone: the half-time and the settled answers differ in scores and states and
// still give 0. With matches 12 and 13 both altered the answer is 12, the first that differs,
// counted from 1.
TEST(LiveDraw, changedTeams)
{
    const Draw held = checked(Draw4900State::HalfTime);
    Draw answer = checked(Draw4900State::Finalized);
    EXPECT_EQ(changedTeams(held, answer), 0);
    answer.matches[11].away = "Nice";
    answer.matches[12].home = "Porto";
    EXPECT_EQ(changedTeams(held, answer), 12);
    EXPECT_EQ(changedTeamsReason(12), "match 12 har andra lag än förut");
}

// The start-up signs with a system, graded as after "Klar" and "Rätta".
Week weekWithCoupons()
{
    Week week;
    // The callback ignores the generated system and returns a fixed local time, so the tests do
    // not hang on today's date.
    week.accept([](const GeneratedSystem&) {
        return std::optional<LocalDateTime>(LocalDateTime{2025, 5, 9, 20, 0, 0});
    });
    return week;
}

// The week's row holds a sign for every match, so there is no dot as in rowText. A 1 that was
// there from the start looks the same as one that was played; unplayedText tells them apart.
std::string resultText(const Week& week)
{
    std::string text;
    for (const Sign sign : week.resultRow()) {
        text += signChar(sign);
    }
    return text;
}

// Follows one row through a hand-set sign, a repeated answer and a new one. Scores set the signs
// of matches that have them, and the remaining matches keep what they had.
TEST(LiveDraw, theResultRowFollowsTheScores)
{
    Week week = weekWithCoupons();
    week.setResultSign(10, Sign::X); // before kick-off
    // Matches 2 to 5, 7 and 8 take their signs from the scores. Match 10 has no score yet, so the
    // X set by hand stays.
    week.setDraw(checked(Draw4900State::HalfTime));
    EXPECT_EQ(resultText(week), "12X221111X111");
    // Taking in a closed draw is enough to grade the coupons; the last test below shows that an
    // open one does not.
    ASSERT_TRUE(week.grading());
    // A result moved by hand holds while the score stays...
    week.setResultSign(8, Sign::Two);
    // The same scores again: match 8 still stands 1-0, so the 2 set by hand is not overwritten.
    week.setDraw(checked(Draw4900State::HalfTime));
    EXPECT_EQ(resultText(week), "12X221121X111");
    // ... and gives way when it changes; match 10 gets its sign once it has a score.
    week.setDraw(checked(Draw4900State::Finalized));
    EXPECT_EQ(resultText(week), "22X222X1X121X");
    // Graded against the row as it stands now, not as it stood.
    EXPECT_EQ(week.grading()->counts, correctCounts(week.system()->coupons, week.resultRow()));
}

// The matches as a string, "u" for a match with no result yet.
std::string unplayedText(const Week& week)
{
    // Same positions as in resultText, so the two strings can be read one above the other.
    std::string text;
    for (const bool unplayed : week.unplayed()) {
        text += unplayed ? 'u' : '.';
    }
    return text;
}

// A closed draw in which no match has begun. Only the scores and match states are cleared;
// drawState stays "Closed" from the half-time answer.
Draw notStarted()
{
    Draw draw = checked(Draw4900State::HalfTime);
    for (DrawMatch& match : draw.matches) {
        match.score.reset();
        match.sportEventStatus = "NotStarted";
    }
    return draw;
}

// While a draw is followed, a match counts when it has a score or its sign was set by hand. The
// others are left out of the grading, although the row still holds a sign for them.
TEST(LiveDraw, followedOnlyWhatIsPlayedIsGraded)
{
    Week week = weekWithCoupons();
    week.setResultSign(10, Sign::X); // the player's, before kick-off
    week.setFollowing(true);
    // Left out are matches 1, 6, 9, 11, 12 and 13. That leaves the six with scores and match 10,
    // seven in all.
    week.setDraw(checked(Draw4900State::HalfTime));
    // Six have started; match 10 counts as the player set it.
    EXPECT_EQ(unplayedText(week), "u....u..u.uuu");
    ASSERT_TRUE(week.grading());
    // With at most seven matches that count, no row reaches a prize class, and no coupon's
    // count is made of the start-up 1s of matches not played.
    EXPECT_EQ(week.grading()->winningRows, (WinningRows{0, 0, 0, 0}));
    // No coupon can have more right than there are matches that count.
    for (const int count : week.grading()->counts) {
        EXPECT_LE(count, 7);
    }
    // Moved by hand, an unplayed match counts from then on.
    week.setResultSign(13, Sign::One);
    EXPECT_EQ(unplayedText(week), "u....u..u.uu.");
    // Every match played: nothing is left out.
    week.setDraw(checked(Draw4900State::Finalized));
    EXPECT_EQ(unplayedText(week), ".............");
    EXPECT_EQ(resultText(week), "22X222X1X121X");
    // Following ends: the row is whole again, whatever was played.
    week.setDraw(checked(Draw4900State::HalfTime));
    // The half-time draw taken in just before would leave matches out again if following were
    // still on, so the empty mask comes from switching it off.
    week.setFollowing(false);
    EXPECT_EQ(unplayedText(week), ".............");
}

// Without following, the starting 1s of matches not yet played stay in the row and count like any
// other sign. Following needs a draw as well: with none there is nothing to say which matches are
// unplayed.
TEST(LiveDraw, notFollowedTheRowIsWhole)
{
    Week week = weekWithCoupons();
    week.setDraw(checked(Draw4900State::HalfTime));
    EXPECT_EQ(unplayedText(week), ".............");
    EXPECT_EQ(resultText(week), "12X2211111111");
    // Following without a draw leaves nothing out either.
    Week none = weekWithCoupons();
    none.setFollowing(true);
    EXPECT_EQ(unplayedText(none), ".............");
}

// The mixed example's signs; for the row 11X211XX22XX1 its coupons have 13, 7, 11, 7, ... right.
TEST(LiveDraw, klarWhileFollowingGradesAsTheMatchesStand)
{
    // Following and the draw are in place before the signs are set and accepted, so accept itself
    // must produce the grading, without a further step.
    Week week;
    week.setFollowing(true);
    week.setDraw(notStarted());
    for (int m = 1; m <= kMatchCount; ++m) {
        // Matches are numbered from 1 in Week but from 0 in the array of codes, hence the m - 1.
        week.setSignCode(m, test::mixedExampleCodes()[static_cast<std::size_t>(m - 1)]);
    }
    week.accept([](const GeneratedSystem&) {
        return std::optional<LocalDateTime>(LocalDateTime{2025, 5, 10, 16, 30, 0});
    });
    ASSERT_TRUE(week.grading());
    // A grading exists but all its counts are 0, since no match counts yet. That differs from
    // having no grading at all.
    EXPECT_EQ(week.grading()->counts, CorrectCounts{});
    EXPECT_EQ(week.grading()->winningRows, (WinningRows{0, 0, 0, 0}));
    // Every sign set by hand counts as set.
    const std::string row = "11X211XX22XX1";
    for (int m = 1; m <= kMatchCount; ++m) {
        week.setResultSign(m, *signFromChar(row[static_cast<std::size_t>(m - 1)]));
    }
    // Once all thirteen are set by hand nothing is left out, though the draw still says that no
    // match has begun. Each call regrades, so the last one leaves the same counts as grading the
    // full row directly.
    EXPECT_EQ(week.grading()->counts, (CorrectCounts{13, 7, 11, 7, 11, 7, 11, 7, 10, 9, 8, 8,
                                                     10, 9, 8,  8, 10, 9, 8,  8, 8,  8, 8, 8}));
    EXPECT_EQ(week.grading()->winningRows, (WinningRows{1, 6, 20, 49}));
}

// restore takes the place of choosing signs and accepting them. With a followed draw already
// there, it grades at once and starts from zero right; the second week differs only in that
// following is off, and has no grading.
TEST(LiveDraw, aReportOpenedWhileFollowingIsGradedAtOnce)
{
    Week week;
    week.setFollowing(true);
    week.setDraw(notStarted());
    // A report of Friday evening, in the draw's week: as after "Klar".
    week.restore(test::startUpCodes(), LocalDateTime{2025, 5, 9, 20, 0, 0}, 120);
    ASSERT_TRUE(week.grading());
    EXPECT_EQ(week.grading()->counts, CorrectCounts{});
    // Not followed, a report waits for "Rätta" as it always has.
    Week plain;
    plain.setDraw(notStarted());
    plain.restore(test::startUpCodes(), LocalDateTime{2025, 5, 9, 20, 0, 0}, 120);
    EXPECT_FALSE(plain.grading());
}

// Results set by hand belong to one draw. The next draw has the same teams and states and differs
// only in its number, yet match 1 is left out again.
TEST(LiveDraw, anotherDrawForgetsTheHandSetResults)
{
    Week week = weekWithCoupons();
    week.setFollowing(true);
    week.setDraw(notStarted());
    week.setResultSign(1, Sign::Two);
    EXPECT_EQ(unplayedText(week), ".uuuuuuuuuuuu");
    Draw next = notStarted();
    next.drawNumber = 4901;
    week.setDraw(next);
    EXPECT_EQ(unplayedText(week), "uuuuuuuuuuuuu");
}

// Within one draw an unchanged score leaves a hand-set sign alone. Under a new draw number the
// same 1-3 counts as new, so match 2 goes from the X set by hand back to 2.
TEST(LiveDraw, anotherDrawsFirstScoresSetItsResults)
{
    Week week = weekWithCoupons();
    week.setDraw(checked(Draw4900State::HalfTime));
    week.setResultSign(2, Sign::X); // moved by hand while match 2 stood 1-3
    EXPECT_EQ(resultText(week), "1XX2211111111");
    // Another draw whose match 2 stands as draw 4900's did: its score is new to the week.
    Draw next = checked(Draw4900State::HalfTime);
    next.drawNumber = 4901;
    week.setDraw(next);
    EXPECT_EQ(resultText(week), "12X2211111111");
}

// Neither accepting the coupons nor taking in an open draw without scores grades anything while
// following is off, so the row keeps its thirteen 1s and the grading stays empty.
TEST(LiveDraw, anOpenDrawLeavesTheRowAndTheGrading)
{
    Week week = weekWithCoupons();
    Draw open = checked(Draw4900State::HalfTime);
    open.drawState = "Open";
    for (DrawMatch& match : open.matches) {
        match.score.reset();
    }
    week.setDraw(open);
    EXPECT_EQ(resultText(week), "1111111111111");
    EXPECT_FALSE(week.grading());
}

} // namespace
} // namespace trivane
