// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawCheck.h"
#include "Draw4970.h"
#include "core/operator/Draw.h"
#include "core/operator/OperatorTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace trivane {
namespace {

RawDrawMatch& event(RawDraw& raw, int number)
{
    // Picks by position, not by eventNumber. The two agree only while the fixture's events stand
    // in match order, so use this before reversing the list. The events must be present, since the
    // optional is dereferenced unchecked.
    return (*raw.events)[static_cast<std::size_t>(number - 1)];
}

TEST(DrawCheck, readsDraw4970)
{
    const DrawCheck check = checkDraw(test::rawDraw4970(), 4970);
    // ASSERT stops the test before the empty draw would be dereferenced, and the fault's text
    // shows why the draw was refused.
    ASSERT_TRUE(check.draw) << drawFaultReason(check, 4970);
    const Draw& draw = *check.draw;
    EXPECT_EQ(draw.drawNumber, 4970);
    EXPECT_EQ(draw.regCloseTime, "2026-09-12T15:59:00+02:00");
    // Amounts are whole hundredths: 1424395,00 is held as 142439500.
    EXPECT_EQ(draw.turnoverOre, 142439500);
    const DrawMatch& first = draw.matches[0];
    EXPECT_EQ(first.home, "Sunderland");
    EXPECT_EQ(first.away, "Arsenal");
    // Odds are whole hundredths in the order 1, X, 2, so 7,50 is 750 and the values compare
    // exactly.
    EXPECT_EQ(first.oddsHundredths, (std::array<int, 3>{750, 440, 150}));
    EXPECT_EQ(first.publicPercent, (std::array<int, 3>{24, 19, 57}));
    EXPECT_EQ(first.comment, "");
    EXPECT_EQ(draw.matches[3].oddsHundredths, (std::array<int, 3>{122, 700, 1300}));
    EXPECT_EQ(draw.matches[11].away, "Bristol City");
    // A file names its own draw.
    EXPECT_EQ(checkDraw(test::rawDraw4970(), std::nullopt).draw, draw);
}

// The operator gives the odds as probabilities too ("favouriteOdds", margin taken off in
// proportion, two decimals): ours must agree with all 39 of them.
TEST(DrawCheck, oddsProbabilitiesAgreeWithTheOperators)
{
    const DrawCheck check = checkDraw(test::rawDraw4970(), 4970);
    ASSERT_TRUE(check.draw);
    for (std::size_t m = 0; m < test::kDraw4970.size(); ++m) {
        // The inverse odds are divided by their sum, which takes the margin off. For match 1,
        // 1/7.50 + 1/4.40 + 1/1.50 = 1.0273, giving about 12.98, 22.12 and 64.90 per cent.
        const auto p = oddsProbabilities(check.draw->matches[m]);
        ASSERT_TRUE(p);
        for (std::size_t s = 0; s < 3; ++s) {
            // The operator's figures have two decimals, so a correct value may lie half a unit,
            // 0.005, away. The extra 1e-9 absorbs floating-point error at that edge.
            EXPECT_NEAR((*p)[s] * 100, test::kDraw4970[m].favouritePercent[s], 0.005 + 1e-9)
                << "match " << m + 1 << " sign " << s;
        }
    }
}

TEST(DrawCheck, underplayedSignsOfDraw4970)
{
    const DrawCheck check = checkDraw(test::rawDraw4970(), 4970);
    ASSERT_TRUE(check.draw);
    // A mark is the match number followed by the sign, so "12" is match 1 sign 2 and "102" is
    // match 10 sign 2.
    std::vector<std::string> marks;
    for (std::size_t m = 0; m < check.draw->matches.size(); ++m) {
        for (const Sign sign : kSigns) {
            // A sign is marked when the public's share lies far enough below the probability from
            // the odds. In match 1, sign 2 has 57 against 64.90 and is marked, while X, with 19
            // against 22.12, is not.
            if (underplayed(check.draw->matches[m], sign)) {
                marks.push_back(std::to_string(m + 1) + signChar(sign));
            }
        }
    }
    // Match 10 "2" is 5.02 points under its odds; match 8 "2", at 4.48, is not marked.
    EXPECT_EQ(marks, (std::vector<std::string>{"12", "41", "62", "92", "102", "132"}));
}

// A change to a valid draw that must still be accepted, and what the checked draw should then
// hold.
struct AcceptCase {
    const char* name;
    // Edits a fresh copy of the valid draw, so cases cannot affect each other.
    std::function<void(RawDraw&)> change;
    // Runs only once the draw has been accepted, so it can read the matches directly.
    std::function<void(const Draw&)> expect;
};

// GoogleTest finds this overload through the namespace of the row type and prints the name instead
// of the raw bytes of the struct.
void PrintTo(const AcceptCase& row, std::ostream* os)
{
    *os << row.name;
}

// Covers what may be missing or unreadable without costing the whole draw.
class DrawCheckAccepts : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(DrawCheckAccepts, takeWhatIsThere)
{
    RawDraw raw = test::rawDraw4970();
    GetParam().change(raw);
    const DrawCheck check = checkDraw(raw, 4970);
    ASSERT_TRUE(check.draw) << drawFaultReason(check, 4970);
    // An accepted draw has no fault to describe, so the reason must be empty.
    EXPECT_EQ(drawFaultReason(check, 4970), "");
    GetParam().expect(*check.draw);
}

// Missing odds, shares, turnover or opening time leave an empty value in the draw. Names and odds
// first fall back on another field of the same event.
INSTANTIATE_TEST_SUITE_P(
    Answers, DrawCheckAccepts,
    ::testing::Values(
        AcceptCase{"namesFromTheDescription",
                   [](RawDraw& r) {
                       // One name is absent and the other empty; both must count as missing.
                       event(r, 6).homeName.reset();
                       event(r, 6).awayName = "";
                   },
                   [](const Draw& d) {
                       // The description holds shortened names, which shows that these came from
                       // there.
                       EXPECT_EQ(d.matches[5].home, "Aston V");
                       EXPECT_EQ(d.matches[5].away, "Nottingha");
                   }},
        AcceptCase{"descriptionSplitAtItsFirstDash",
                   [](RawDraw& r) {
                       // Only the home name is removed, yet the away team is expected from the
                       // description too: one missing name sends both teams there, so the two
                       // never come from different fields.
                       event(r, 2).homeName.reset();
                       event(r, 2).description = "Inter - Milan - B";
                   },
                   [](const Draw& d) {
                       // The split is at the first " - ", so later dashes stay in the away name.
                       EXPECT_EQ(d.matches[1].home, "Inter");
                       EXPECT_EQ(d.matches[1].away, "Milan - B");
                   }},
        AcceptCase{"startOddsOnceStarted", [](RawDraw& r) { event(r, 1).odds.reset(); },
                   [](const Draw& d) {
                       // The current odds would have been 750, 440 and 150, so these values can
                       // only be the start odds.
                       EXPECT_EQ(d.matches[0].oddsHundredths, (std::array<int, 3>{640, 390, 153}));
                   }},
        AcceptCase{"noOddsAtAll",
                   [](RawDraw& r) {
                       event(r, 3).odds.reset();
                       event(r, 3).startOdds.reset();
                   },
                   [](const Draw& d) {
                       // A match without odds is accepted, but it has no probabilities, and
                       // neither does the draw, which needs them for its matches together.
                       EXPECT_FALSE(d.matches[2].oddsHundredths);
                       EXPECT_FALSE(oddsProbabilities(d.matches[2]));
                       EXPECT_FALSE(drawProbabilities(d));
                   }},
        AcceptCase{"noPublicShares", [](RawDraw& r) { event(r, 13).svenskaFolket.reset(); },
                   [](const Draw& d) {
                       EXPECT_FALSE(d.matches[12].publicPercent);
                       // Without the public's shares there is nothing to compare with the odds, so
                       // the sign is not marked.
                       EXPECT_FALSE(underplayed(d.matches[12], Sign::Two));
                   }},
        AcceptCase{"publicZeroAndHundred",
                   [](RawDraw& r) {
                       // Both ends of the range are valid shares, as long as the three do not sum
                       // to zero.
                       event(r, 4).svenskaFolket = RawSignTexts{"100", "0", "0"};
                   },
                   [](const Draw& d) {
                       EXPECT_EQ(d.matches[3].publicPercent, (std::array<int, 3>{100, 0, 0}));
                   }},
        AcceptCase{"noTurnover", [](RawDraw& r) { r.currentNetSale.reset(); },
                   [](const Draw& d) { EXPECT_FALSE(d.turnoverOre); }},
        AcceptCase{"turnoverThatDoesNotRead", [](RawDraw& r) { r.currentNetSale = "1424395.00"; },
                   [](const Draw& d) { EXPECT_FALSE(d.turnoverOre); }},
        AcceptCase{
            "eventComment",
            [](RawDraw& r) { event(r, 7).eventComment = "Matchen lottad till en 1:a"; },
            [](const Draw& d) { EXPECT_EQ(d.matches[6].comment, "Matchen lottad till en 1:a"); }},
        AcceptCase{"eventsInAnyOrder",
                   [](RawDraw& r) { std::reverse(r.events->begin(), r.events->end()); },
                   [](const Draw& d) { EXPECT_EQ(d.matches[12].home, "Watford"); }},
        AcceptCase{"closeInUtc", [](RawDraw& r) { r.regCloseTime = "2026-09-12T13:59:00Z"; },
                   [](const Draw& d) { EXPECT_EQ(d.regCloseTime, "2026-09-12T13:59:00Z"); }},
        AcceptCase{"openingAndState",
                   [](RawDraw& r) {
                       // The opening time and the state are passed on as text, unchanged.
                       r.regOpenTime = "2026-09-07T08:00:00+02:00";
                       r.drawState = "Closed";
                   },
                   [](const Draw& d) {
                       EXPECT_EQ(d.regOpenTime, "2026-09-07T08:00:00+02:00");
                       EXPECT_EQ(d.drawState, "Closed");
                   }},
        AcceptCase{"openingThatDoesNotRead", [](RawDraw& r) { r.regOpenTime = "2026-09-07 08:00"; },
                   [](const Draw& d) {
                       // An unreadable opening time is dropped without a fault, unlike the close
                       // of play, which the draw cannot do without.
                       EXPECT_EQ(d.regOpenTime, "");
                       // The case leaves the state alone, so this is how a draw without one comes
                       // out.
                       EXPECT_EQ(d.drawState, "");
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

// A change that must make the check refuse the draw, with the fault and the exact Swedish text the
// player gets.
struct RefuseCase {
    const char* name;
    // Applied to a fresh copy of the valid draw, so that copy has no other faults than the ones
    // made here.
    std::function<void(RawDraw&)> change;
    DrawFault fault;
    const char* reason;
};

void PrintTo(const RefuseCase& row, std::ostream* os)
{
    *os << row.name;
}

// One bad field costs the whole answer: no draw comes back, not even with the good matches.
class DrawCheckRefusals : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(DrawCheckRefusals, refuseTheWholeAnswer)
{
    RawDraw raw = test::rawDraw4970();
    GetParam().change(raw);
    const DrawCheck check = checkDraw(raw, 4970);
    EXPECT_FALSE(check.draw);
    EXPECT_EQ(check.fault, GetParam().fault);
    // The text is built from the check and the number asked for, since a wrong draw names both.
    EXPECT_EQ(drawFaultReason(check, 4970), GetParam().reason);
}

// Empties both names and the description, because leaving the description would let the names be
// read from it.
const auto withoutTeams = [](RawDraw& r, int n) {
    event(r, n).homeName.reset();
    event(r, n).awayName.reset();
    event(r, n).description.reset();
};

// The cases run from the draw itself through its events, teams, odds, shares and scores to the
// close of play. The last ones hold two faults each and fix which of them is reported.
INSTANTIATE_TEST_SUITE_P(
    Answers, DrawCheckRefusals,
    ::testing::Values(
        RefuseCase{"noDraw", [](RawDraw& r) { r = RawDraw{}; }, DrawFault::NoDraw,
                   "svaret har ingen omgång"},
        RefuseCase{"noDrawNumber", [](RawDraw& r) { r.drawNumber.reset(); },
                   DrawFault::NoDrawNumber, "svaret anger ingen omgång"},
        RefuseCase{"drawNumberZero", [](RawDraw& r) { r.drawNumber = 0; },
                   DrawFault::NoDrawNumber, "svaret anger ingen omgång"},
        RefuseCase{"drawNumberOverSixDigits", [](RawDraw& r) { r.drawNumber = 1000000; },
                   DrawFault::NoDrawNumber, "svaret anger ingen omgång"},
        RefuseCase{"anotherDraw", [](RawDraw& r) { r.drawNumber = 4971; }, DrawFault::WrongDraw,
                   "svaret gäller omgång 4971, inte 4970"},
        RefuseCase{"noEvents", [](RawDraw& r) { r.events.reset(); }, DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"twelveEvents", [](RawDraw& r) { r.events->pop_back(); },
                   DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"fourteenEvents",
                   [](RawDraw& r) {
                       // The copy gets number 14 so that no number occurs twice: the draw must
                       // fail for having too many matches, not for a repeat.
                       r.events->push_back(r.events->back());
                       r.events->back().eventNumber = 14;
                   },
                   DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"matchTwice", [](RawDraw& r) { event(r, 13).eventNumber = 1; },
                   DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"matchZero", [](RawDraw& r) { event(r, 1).eventNumber = 0; },
                   DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"eventNumberMissing", [](RawDraw& r) { event(r, 5).eventNumber.reset(); },
                   DrawFault::BadEvents,
                   "svaret har inte matcherna 1 till 13, var och en en gång"},
        RefuseCase{"noNamesAnywhere", [](RawDraw& r) { withoutTeams(r, 3); }, DrawFault::NoTeams,
                   "match 3 saknar lag"},
        RefuseCase{"awayMissingAndDescriptionWithoutDash",
                   [](RawDraw& r) {
                       // The home name is still there, but a missing away name sends both teams to
                       // the description. That one has a dash without spaces around it, so it does
                       // not split.
                       event(r, 11).awayName.reset();
                       event(r, 11).description = "Preston-Lincoln";
                   },
                   DrawFault::NoTeams, "match 11 saknar lag"},
        RefuseCase{"blankNamesAndHalfADescription",
                   [](RawDraw& r) {
                       // A name of blanks counts as missing, and the description has nothing after
                       // its dash, so the away team is missing there as well.
                       event(r, 12).homeName = " ";
                       event(r, 12).description = "Southampt - ";
                   },
                   DrawFault::NoTeams, "match 12 saknar lag"},
        RefuseCase{"oddsWithADecimalPoint",
                   [](RawDraw& r) { event(r, 1).odds->one = "7.50"; }, DrawFault::BadOdds,
                   "match 1 har ogiltiga odds"},
        RefuseCase{"oddsOfOne", [](RawDraw& r) { event(r, 4).odds->one = "1,00"; },
                   DrawFault::BadOdds, "match 4 har ogiltiga odds"},
        RefuseCase{"oddsWithOneDecimal", [](RawDraw& r) { event(r, 2).odds->x = "3,6"; },
                   DrawFault::BadOdds, "match 2 har ogiltiga odds"},
        RefuseCase{"oddsNegative", [](RawDraw& r) { event(r, 2).odds->two = "-3,85"; },
                   DrawFault::BadOdds, "match 2 har ogiltiga odds"},
        RefuseCase{"oddsFieldMissing", [](RawDraw& r) { event(r, 9).odds->x.reset(); },
                   DrawFault::BadOdds, "match 9 har ogiltiga odds"},
        // Odds that are there but do not hold are not replaced by the start odds.
        RefuseCase{"badOddsBesideGoodStartOdds",
                   [](RawDraw& r) { event(r, 10).odds->one = ""; }, DrawFault::BadOdds,
                   "match 10 har ogiltiga odds"},
        RefuseCase{"badStartOddsOnceStarted",
                   [](RawDraw& r) {
                       // With the current odds gone the start odds are used and must hold to the
                       // same form. The trailing blank is not trimmed, so they fail.
                       event(r, 5).odds.reset();
                       event(r, 5).startOdds->one = "1,90 ";
                   },
                   DrawFault::BadOdds, "match 5 har ogiltiga odds"},
        RefuseCase{"publicOverHundred", [](RawDraw& r) { event(r, 6).svenskaFolket->one = "101"; },
                   DrawFault::BadPublic, "match 6 har ogiltiga streck"},
        RefuseCase{"publicNegative", [](RawDraw& r) { event(r, 6).svenskaFolket->x = "-1"; },
                   DrawFault::BadPublic, "match 6 har ogiltiga streck"},
        RefuseCase{"publicWithDecimals",
                   [](RawDraw& r) { event(r, 7).svenskaFolket->two = "32.5"; },
                   DrawFault::BadPublic, "match 7 har ogiltiga streck"},
        RefuseCase{"publicFieldMissing",
                   [](RawDraw& r) { event(r, 8).svenskaFolket->two.reset(); },
                   DrawFault::BadPublic, "match 8 har ogiltiga streck"},
        RefuseCase{"scoreNotAWholeNumber",
                   [](RawDraw& r) {
                       // The flag says that the match has a score, so both goal counts must then
                       // be whole numbers.
                       event(r, 3).hasCurrent = true;
                       event(r, 3).currentHome = "1";
                       event(r, 3).currentAway = "one";
                   },
                   DrawFault::BadScore, "match 3 har ett ogiltigt resultat"},
        RefuseCase{"publicBeforeTheScoreOfTheSameMatch",
                   [](RawDraw& r) {
                       // The match claims a score, but none is filled in, and one share is empty
                       // as well. The shares are looked at first, so theirs is the fault named.
                       event(r, 3).hasCurrent = true;
                       event(r, 3).svenskaFolket->one = "";
                   },
                   DrawFault::BadPublic, "match 3 har ogiltiga streck"},
        // Shares of nothing at all say nothing of how the public plays the match.
        RefuseCase{"publicSumsToZero",
                   [](RawDraw& r) { event(r, 9).svenskaFolket = RawSignTexts{"0", "0", "0"}; },
                   DrawFault::BadPublic, "match 9 har ogiltiga streck"},
        RefuseCase{"noCloseOfPlay", [](RawDraw& r) { r.regCloseTime.reset(); },
                   DrawFault::BadCloseTime, "svaret anger inget giltigt spelstopp"},
        RefuseCase{"closeOfPlayWithoutOffset",
                   [](RawDraw& r) { r.regCloseTime = "2026-09-12T15:59:00"; },
                   DrawFault::BadCloseTime, "svaret anger inget giltigt spelstopp"},
        RefuseCase{"closeOfPlayOnADayThatIsNot",
                   [](RawDraw& r) { r.regCloseTime = "2026-09-31T15:59:00+02:00"; },
                   DrawFault::BadCloseTime, "svaret anger inget giltigt spelstopp"},
        // The first fault in the player's reading order is the one named.
        RefuseCase{"firstMatchWins",
                   [](RawDraw& r) {
                       // After the reversal, index i holds match 13 - i, so index 3 is match 10
                       // and index 8 is match 5. Match 10 stands earlier in the answer, but the
                       // matches are checked by number, so match 5 is named.
                       std::reverse(r.events->begin(), r.events->end());
                       (*r.events)[3].svenskaFolket->one = "x"; // match 10
                       (*r.events)[8].odds->one = "x";          // match 5
                   },
                   DrawFault::BadOdds, "match 5 har ogiltiga odds"},
        RefuseCase{"teamsBeforeOddsOfTheSameMatch",
                   [](RawDraw& r) {
                       // Within one match the teams are checked before the odds, so the bad odds
                       // go unmentioned.
                       withoutTeams(r, 4);
                       event(r, 4).odds->one = "x";
                   },
                   DrawFault::NoTeams, "match 4 saknar lag"},
        RefuseCase{"matchesBeforeTheCloseOfPlay",
                   [](RawDraw& r) {
                       // The close of play is a field of the draw, yet it is checked after the
                       // matches, so even a fault in match 13 comes before it.
                       r.regCloseTime.reset();
                       event(r, 13).svenskaFolket->one = "";
                   },
                   DrawFault::BadPublic, "match 13 har ogiltiga streck"}),
    [](const auto& p) { return std::string(p.param.name); });

// One odds text and its value in hundredths, or nullopt where the text must be refused.
struct OddsCase {
    const char* name;
    const char* text;
    std::optional<int> hundredths;
};

void PrintTo(const OddsCase& row, std::ostream* os)
{
    *os << row.name;
}

// Tests the parser alone, without a draw around it.
class Odds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(Odds, readAsHundredths)
{
    // Both sides are optionals, so this compares the value and the refusal alike.
    EXPECT_EQ(parseOdds(GetParam().text), GetParam().hundredths);
}

// The accepted form is one to four digits, a comma and exactly two decimals, with a value above
// 1,00: "7,50" is 7 x 100 + 50 = 750. "1,01" and "1000,00" are accepted near the limits, "1,00"
// and "10000,00" just past them are not. Signs, blanks and a decimal point are refused instead of
// being repaired.
INSTANTIATE_TEST_SUITE_P(
    Texts, Odds,
    ::testing::Values(
        OddsCase{"plain", "7,50", 750}, OddsCase{"twoDigits", "13,00", 1300},
        OddsCase{"justAboveOne", "1,01", 101}, OddsCase{"fourDigits", "1000,00", 100000},
        OddsCase{"one", "1,00", std::nullopt}, OddsCase{"belowOne", "0,95", std::nullopt},
        OddsCase{"point", "7.50", std::nullopt}, OddsCase{"noDecimals", "7", std::nullopt},
        OddsCase{"threeDecimals", "7,500", std::nullopt},
        OddsCase{"fiveDigits", "10000,00", std::nullopt}, OddsCase{"noWhole", ",50", std::nullopt},
        OddsCase{"plus", "+7,50", std::nullopt}, OddsCase{"blank", " 7,50", std::nullopt},
        OddsCase{"empty", "", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// One time text and its parts, or nullopt where it must be refused.
struct TimeCase {
    const char* name;
    const char* text;
    // The clock fields are kept as written and the offset stands beside them in minutes east of
    // UTC; the time is not converted.
    std::optional<OperatorTime> time;
};

void PrintTo(const TimeCase& row, std::ostream* os)
{
    *os << row.name;
}

// Covers the forms of time that are read, along with near misses of each.
class OperatorTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(OperatorTimes, readWithTheirOffset)
{
    EXPECT_EQ(parseOperatorTime(GetParam().text), GetParam().time);
}

// Seconds may be left out and become 0, and a fraction is dropped, so 23.596 gives 23, but a point
// without digits is refused. An offset is required: Z is 0, +02:00 is 120, and -04:30 is -(4 x 60
// + 30) = -270. The day must exist: 29 February is valid in 2028 and 2000, but not in 2026, nor in
// 2100, which divides by 100 but not by 400.
INSTANTIATE_TEST_SUITE_P(
    Texts, OperatorTimes,
    ::testing::Values(
        TimeCase{"summerTime", "2026-09-12T15:59:00+02:00",
                 OperatorTime{{2026, 9, 12, 15, 59, 0}, 120}},
        TimeCase{"withMilliseconds", "2026-09-09T21:58:23.596+02:00",
                 OperatorTime{{2026, 9, 9, 21, 58, 23}, 120}},
        TimeCase{"withoutSeconds", "2026-12-19T15:59+01:00",
                 OperatorTime{{2026, 12, 19, 15, 59, 0}, 60}},
        TimeCase{"utc", "2026-09-12T13:59:00Z", OperatorTime{{2026, 9, 12, 13, 59, 0}, 0}},
        TimeCase{"westOfUtc", "2026-09-12T09:59:00-04:30",
                 OperatorTime{{2026, 9, 12, 9, 59, 0}, -270}},
        TimeCase{"leapDay", "2028-02-29T15:59:00+01:00",
                 OperatorTime{{2028, 2, 29, 15, 59, 0}, 60}},
        TimeCase{"noOffset", "2026-09-12T15:59:00", std::nullopt},
        TimeCase{"offsetWithoutColon", "2026-09-12T15:59:00+0200", std::nullopt},
        TimeCase{"spaceForT", "2026-09-12 15:59:00+02:00", std::nullopt},
        TimeCase{"leapDayOfFourHundredthYear", "2000-02-29T15:59:00+01:00",
                 OperatorTime{{2000, 2, 29, 15, 59, 0}, 60}},
        TimeCase{"noLeapDay", "2026-02-29T15:59:00+01:00", std::nullopt},
        TimeCase{"noLeapDayOfHundredthYear", "2100-02-29T15:59:00+01:00", std::nullopt},
        TimeCase{"month13", "2026-13-01T15:59:00+01:00", std::nullopt},
        TimeCase{"hour24", "2026-09-12T24:00:00+02:00", std::nullopt},
        TimeCase{"emptyFraction", "2026-09-12T15:59:00.+02:00", std::nullopt},
        TimeCase{"trailingText", "2026-09-12T15:59:00+02:00x", std::nullopt},
        TimeCase{"dateOnly", "2026-09-12", std::nullopt}, TimeCase{"empty", "", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// A calendar date and the weekday it must give.
struct WeekdayCase {
    const char* name;
    int year, month, day;
    int weekday; // 0 Monday
};

void PrintTo(const WeekdayCase& row, std::ostream* os)
{
    *os << row.name;
}

// Checks the weekday calculation on its own, with dates chosen around its edges.
class Weekdays : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(Weekdays, fromTheCalendar)
{
    EXPECT_EQ(weekdayOf(GetParam().year, GetParam().month, GetParam().day), GetParam().weekday);
}

// The dates include a leap day, the day after the leap day of 2000, and the last day before 1970.
// A calculation that counts days from 1970 has a negative count for that last one, and a plain
// remainder could then fall below 0 instead of giving 2 for Wednesday.
INSTANTIATE_TEST_SUITE_P(Dates, Weekdays,
                         ::testing::Values(WeekdayCase{"draw4970Saturday", 2026, 9, 12, 5},
                                           WeekdayCase{"newYear2026Thursday", 2026, 1, 1, 3},
                                           WeekdayCase{"leapDay2028Tuesday", 2028, 2, 29, 1},
                                           WeekdayCase{"march2000Wednesday", 2000, 3, 1, 2},
                                           WeekdayCase{"endOf1969Wednesday", 1969, 12, 31, 2},
                                           WeekdayCase{"christmas2026Friday", 2026, 12, 25, 4}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
