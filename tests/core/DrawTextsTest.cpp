// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawTexts.h"
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/forecast/ForecastTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trivane {
namespace {

// U+00A0 and the en dash, spelled out so the expectations show where they stand.
#define NBSP "\xC2\xA0"
// These are macros because neighbouring string literals are joined at compile time, which a
// constant could not take part in. Ending the literal after the escape also keeps digits that
// follow, as in NBSP "433", from being read as part of the hex number.
#define DASH "\xE2\x80\x93"

// Returns a new draw on each call, so a test can change its own copy without touching the others.
Draw draw4970()
{
    return *checkDraw(test::rawDraw4970(), 4970).draw;
}

struct ProbabilityCase {
    const char* name;
    double probability;
    const char* text;
};

void PrintTo(const ProbabilityCase& row, std::ostream* os)
{
    *os << row.name;
}

class ProbabilityTexts : public ::testing::TestWithParam<ProbabilityCase> {};

TEST_P(ProbabilityTexts, writtenAsSwedishReadsThem)
{
    EXPECT_EQ(probabilityText(GetParam().probability), GetParam().text);
}

// From one percent up the text is a percentage with one decimal. Below it the text is "1 på N",
// with N the rounded inverse: 1 / 0.000410981545 is about 2433.2, so 2 433. The limit applies to
// the unrounded value, so 0.00996 gives 1 på 100 and not 1,0 %. Zero has no inverse and 1e-20
// would give 10^20, more than a 64-bit integer holds; both are written as 0,0 %.
INSTANTIATE_TEST_SUITE_P(
    Chances, ProbabilityTexts,
    ::testing::Values(ProbabilityCase{"oneInThousands", 0.000410981545, "1 på 2" NBSP "433"},
                      ProbabilityCase{"oneInMillions", 1.0 / 1234567.4,
                                      "1 på 1" NBSP "234" NBSP "567"},
                      ProbabilityCase{"oneInHundreds", 0.007582182725, "1 på 132"},
                      ProbabilityCase{"justBelowOnePercent", 0.00996, "1 på 100"},
                      ProbabilityCase{"onePercent", 0.01, "1,0" NBSP "%"},
                      ProbabilityCase{"roundsToOneDecimal", 0.055504193185, "5,6" NBSP "%"},
                      ProbabilityCase{"roundsTheDecimalUp", 0.21496, "21,5" NBSP "%"},
                      ProbabilityCase{"wholePercent", 0.9, "90,0" NBSP "%"},
                      ProbabilityCase{"certain", 1.0, "100,0" NBSP "%"},
                      ProbabilityCase{"impossible", 0.0, "0,0" NBSP "%"},
                      ProbabilityCase{"tooSmallToCount", 1e-20, "0,0" NBSP "%"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DrawTexts, headOfDraw4970)
{
    // Not const, because the turnover is changed twice further down.
    Draw draw = draw4970();
    EXPECT_EQ(drawNumberText(draw), "Omgång 4970");
    EXPECT_EQ(closeOfPlayText(draw), "Spelstopp lördag 12 september 15:59");
    EXPECT_EQ(turnoverText(draw), "Omsättning 1" NBSP "424" NBSP "395 kr");
    // Less than one krona rounds down to 0 but still gives a text. A missing turnover, two lines
    // on, gives none, so the two can be told apart.
    draw.turnoverOre = 99;
    EXPECT_EQ(turnoverText(draw), "Omsättning 0 kr");
    draw.turnoverOre.reset();
    EXPECT_EQ(turnoverText(draw), std::nullopt);
}

struct CloseCase {
    const char* name;
    const char* regCloseTime;
    const char* text;
};

void PrintTo(const CloseCase& row, std::ostream* os)
{
    *os << row.name;
}

class CloseOfPlayTexts : public ::testing::TestWithParam<CloseCase> {};

// The operator's own clock as written, never turned into the machine's time zone.
TEST_P(CloseOfPlayTexts, onTheOperatorsClock)
{
    // Only the closing time differs from draw 4970, and it is set as raw text: the draw keeps the
    // time as written and closeOfPlayText reads it.
    Draw draw = draw4970();
    draw.regCloseTime = GetParam().regCloseTime;
    EXPECT_EQ(closeOfPlayText(draw), GetParam().text);
}

// The weekday is not in the input and has to be worked out from the date. In utcNotMoved a Swedish
// clock would show 01:05, but the text keeps 00:05. A time that cannot be read leaves the heading
// with a dash after it.
INSTANTIATE_TEST_SUITE_P(
    Times, CloseOfPlayTexts,
    ::testing::Values(
        CloseCase{"summerTime", "2026-09-12T15:59:00+02:00", "Spelstopp lördag 12 september 15:59"},
        CloseCase{"winterTime", "2026-12-19T15:59:00+01:00", "Spelstopp lördag 19 december 15:59"},
        CloseCase{"utcNotMoved", "2026-01-04T00:05:00Z", "Spelstopp söndag 4 januari 00:05"},
        CloseCase{"midweek", "2027-03-03T18:59:00+01:00", "Spelstopp onsdag 3 mars 18:59"},
        CloseCase{"unreadable", "tomorrow", "Spelstopp " DASH}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DrawTexts, tableCellsOfDraw4970)
{
    const Draw draw = draw4970();
    // A reference into the draw, which therefore has to outlive it.
    const DrawMatch& first = draw.matches[0];
    EXPECT_EQ(matchNames(first), "Sunderland " DASH " Arsenal");
    EXPECT_EQ(matchCellText(first), "Sunderland " DASH " Arsenal");
    // Public percentages are whole numbers without a percent sign, while odds are kept in
    // hundredths and written with two decimals, so 750 becomes "7,50".
    EXPECT_EQ(publicText(first, Sign::One), "24");
    EXPECT_EQ(publicText(first, Sign::X), "19");
    EXPECT_EQ(publicText(first, Sign::Two), "57");
    EXPECT_EQ(oddsText(first, Sign::One), "7,50");
    EXPECT_EQ(oddsText(first, Sign::X), "4,40");
    EXPECT_EQ(oddsText(first, Sign::Two), "1,50");
    EXPECT_EQ(oddsText(draw.matches[3], Sign::Two), "13,00");
    EXPECT_EQ(oddsText(draw.matches[3], Sign::One), "1,22");

    // A copy, so that odds and public figures can be taken away while the draw itself stays const.
    DrawMatch bare = first;
    bare.oddsHundredths.reset();
    bare.publicPercent.reset();
    // The cell does not show the comment, only that there is one: matchCellText adds " *" to the
    // names.
    bare.comment = "Matchen lottad till en 1:a";
    EXPECT_EQ(oddsText(bare, Sign::X), DASH);
    EXPECT_EQ(publicText(bare, Sign::X), DASH);
    EXPECT_EQ(matchCellText(bare), "Sunderland " DASH " Arsenal *");
    // Without odds or public figures there is nothing to compare, so no mark is given.
    EXPECT_EQ(underplayedText(bare, Sign::Two), std::nullopt);
}

TEST(DrawTexts, underplayedMarks)
{
    const Draw draw = draw4970();
    // The odds are turned into chances by dividing each inverse by the sum of the three. For 7,50,
    // 4,40 and 1,50 the inverses add up to about 1.0273, so sign 2 gets 0.6667 / 1.0273 = 64,9 %,
    // which is 7,9 points over the public's 57.
    EXPECT_EQ(underplayedText(draw.matches[0], Sign::Two),
              "Understreckat: oddsen ger 64,9" NBSP "%, folket har spelat 57" NBSP "%");
    // Exactly five points as shown, 24,0 against 19, which is enough for a mark.
    EXPECT_EQ(underplayedText(draw.matches[9], Sign::Two),
              "Understreckat: oddsen ger 24,0" NBSP "%, folket har spelat 19" NBSP "%");
    EXPECT_EQ(underplayedText(draw.matches[7], Sign::Two), std::nullopt);
    // The comparison has a direction. The odds give a 1 about 13 % against the public's 24, so the
    // sign is overplayed and gets no mark.
    EXPECT_EQ(underplayedText(draw.matches[0], Sign::One), std::nullopt);
}

// A sign is marked from five points up, on the figures as the tooltip shows them.
struct UnderplayedCase {
    const char* name;
    std::array<int, 3> oddsHundredths;
    std::array<int, 3> publicPercent;
    // Serves both checks: whether there is a value says if X is marked, and the value is the
    // tooltip's text.
    std::optional<std::string> mark; // on X
    // The player's own percentages for 1, X and 2. The default lets rows that rely on the odds
    // leave them out.
    std::optional<std::array<int, 3>> own = std::nullopt;
};

void PrintTo(const UnderplayedCase& row, std::ostream* os)
{
    *os << row.name;
}

class UnderplayedBoundary : public ::testing::TestWithParam<UnderplayedCase> {};

TEST_P(UnderplayedBoundary, markAgreesWithTheTooltip)
{
    // Only the odds and the public figures are filled in, since the mark depends on nothing else
    // in the match.
    DrawMatch match;
    match.oddsHundredths = GetParam().oddsHundredths;
    match.publicPercent = GetParam().publicPercent;
    // The mark and its tooltip come from two functions, and both must put the five-point limit in
    // the same place; otherwise a sign could be marked without an explanation.
    EXPECT_EQ(underplayed(match, Sign::X, GetParam().own), GetParam().mark.has_value());
    EXPECT_EQ(underplayedText(match, Sign::X, GetParam().own), GetParam().mark);
}

// X's chance is 1/odds divided by the sum of all three inverses. For 1,10, 5,00 and 6,80 that is
// 0.2 / 1.2562 = 15,92 %. The figure is rounded to one decimal before the public's 11 is
// subtracted, which is why 15,975 % reaches the limit and 15,92 % does not. Own percentages
// replace the odds altogether and are written without decimals.
INSTANTIATE_TEST_SUITE_P(
    FivePoints, UnderplayedBoundary,
    ::testing::Values(
        // X 15,92 %: shown 15,9, 4,9 points over the public.
        UnderplayedCase{"shownFourPointNine", {110, 500, 680}, {60, 11, 29}, std::nullopt},
        // X exactly 16 %, which the doubles make 4,999999... points over the public.
        UnderplayedCase{"exactlyFivePoints",
                        {120, 540, 720},
                        {60, 11, 29},
                        "Understreckat: oddsen ger 16,0" NBSP "%, folket har spelat 11" NBSP "%"},
        // X 15,975 %: shown 16,0, so five points as the player reads it.
        UnderplayedCase{"shownFivePointZero",
                        {110, 500, 700},
                        {60, 11, 29},
                        "Understreckat: oddsen ger 16,0" NBSP "%, folket har spelat 11" NBSP "%"},
        // X 16,07 %: shown 16,1.
        UnderplayedCase{"shownFivePointOne",
                        {110, 500, 740},
                        {60, 11, 29},
                        "Understreckat: oddsen ger 16,1" NBSP "%, folket har spelat 11" NBSP "%"},
        // The player's own 16 % for X against the public's 11: five points.
        UnderplayedCase{"ownFivePoints",
                        {110, 500, 680},
                        {60, 11, 29},
                        "Understreckat: egna procent ger 16" NBSP "%, folket har spelat 11" NBSP
                        "%",
                        std::array<int, 3>{60, 16, 24}},
        // The odds say 16,1 % and mark it; the player's own 15 % does not.
        UnderplayedCase{"ownFourPointsOverrideTheOdds",
                        {110, 500, 740},
                        {60, 11, 29},
                        std::nullopt,
                        std::array<int, 3>{60, 15, 25}},
        // Own percentages mark a sign of a match without odds (1,00 stands for none).
        UnderplayedCase{"ownWithoutOdds",
                        {100, 100, 100},
                        {60, 11, 29},
                        "Understreckat: egna procent ger 40" NBSP "%, folket har spelat 11" NBSP
                        "%",
                        std::array<int, 3>{30, 40, 30}}),
    [](const auto& p) { return std::string(p.param.name); });

struct LinesCase {
    const char* name;
    std::array<std::string_view, kMatchCount> codes;
    // A function and not a value, so the draw is built when the test runs and not while the table
    // is being set up.
    std::function<std::optional<Draw>()> draw;
    ChanceLines lines;
    // Own percentages for the thirteen matches; the default row has none, which leaves the odds to
    // decide.
    OwnPercentRow own = {};
};

void PrintTo(const LinesCase& row, std::ostream* os)
{
    *os << row.name;
}

class ChanceTexts : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ChanceTexts, followTheSigns)
{
    EXPECT_EQ(
        chanceLines(test::codesFromTexts(GetParam().codes), GetParam().draw(), GetParam().own),
        GetParam().lines);
}

// Four secure matches and nine others, all on a 1. A code has four characters: S or U, then fixed
// places for 1, X and 2, with a space where a sign is not played. "S X2" below is thus a secure
// match on X and 2.
constexpr std::array<std::string_view, kMatchCount> kStartUp = {
    "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
    "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};

// Takes match numbers as the player sees them, from 1, and subtracts one to reach the place in the
// array. It returns an optional because that is what LinesCase::draw must give.
std::optional<Draw> withoutOdds(std::initializer_list<int> matches)
{
    Draw draw = draw4970();
    for (const int m : matches) {
        draw.matches[static_cast<std::size_t>(m - 1)].oddsHundredths.reset();
    }
    return draw;
}

OwnPercentRow certainOnes()
{
    OwnPercentRow row{};
    row.fill(OwnPercent{100, 0, 0});
    return row;
}

// The four lines when no chance can be worked out. Cases with missing odds reuse the lines but
// need a heading of their own, which names the matches.
const ChanceLines kNoChance{
    "Chans enligt oddsen",
    {"13 rätt: " DASH, "minst 12 rätt: " DASH, "minst 11 rätt: " DASH, "minst 10 rätt: " DASH}};

// The lines add up: "minst 12 rätt" includes 13, so chances cannot fall on the way down. Each line
// picks its own form, so "1 på 132" may stand above "5,6 %". Five secure matches give dashes even
// though the odds are complete.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, ChanceTexts,
    ::testing::Values(
        LinesCase{"startUpSigns",
                  kStartUp,
                  [] { return std::optional<Draw>(draw4970()); },
                  {"Chans enligt oddsen",
                   {"13 rätt: 1 på 2" NBSP "433", "minst 12 rätt: 1 på 132",
                    "minst 11 rätt: 5,6" NBSP "%", "minst 10 rätt: 21,4" NBSP "%"}}},
        LinesCase{"hedgedSecureMatches",
                  {"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2", "S1X2", "U1  ", "U1  ",
                   "U1  ", "U1  ", "S1X2"},
                  [] { return std::optional<Draw>(draw4970()); },
                  {"Chans enligt oddsen",
                   {"13 rätt: 2,3" NBSP "%", "minst 12 rätt: 19,7" NBSP "%",
                    "minst 11 rätt: 60,4" NBSP "%", "minst 10 rätt: 90,6" NBSP "%"}}},
        LinesCase{"fiveSecureMatches",
                  {"S1  ", "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                   "U1  ", "U1  ", "U1  "},
                  [] { return std::optional<Draw>(draw4970()); },
                  kNoChance},
        LinesCase{"noDraw", kStartUp, [] { return std::optional<Draw>(); }, kNoChance},
        LinesCase{"oneMatchWithoutOdds",
                  kStartUp,
                  [] { return withoutOdds({3}); },
                  {"Chans enligt oddsen: odds saknas för match 3", kNoChance.lines}},
        LinesCase{"twoMatchesWithoutOdds",
                  kStartUp,
                  [] {
                      // Two numbers are joined by "och" and the noun turns plural, "matcherna"; a
                      // single one keeps "match".
                      return withoutOdds({3, 11});
                  },
                  {"Chans enligt oddsen: odds saknas för matcherna 3 och 11", kNoChance.lines}},
        LinesCase{"threeMatchesWithoutOdds",
                  kStartUp,
                  [] {
                      // With three, a comma separates the first two and "och" comes before the
                      // last.
                      return withoutOdds({1, 7, 13});
                  },
                  {"Chans enligt oddsen: odds saknas för matcherna 1, 7 och 13", kNoChance.lines}},
        // Own percentages certain of every 1: against all 1s the start-up system's best rows
        // have 11 right (16 of them, and 64 with 10).
        LinesCase{"ownCertainOfEveryFavourite",
                  kStartUp,
                  [] { return std::optional<Draw>(draw4970()); },
                  {"Chans enligt oddsen",
                   {"13 rätt: 0,0" NBSP "%", "minst 12 rätt: 0,0" NBSP "%",
                    "minst 11 rätt: 100,0" NBSP "%", "minst 10 rätt: 100,0" NBSP "%"}},
                  certainOnes()},
        // A secure 1 certain to fail, the rest certain 1s: every row misses match 1 as well,
        // so the best have 10 right; the own percentages stand for the odds missing.
        LinesCase{"ownCertainMissOnASecureMatch",
                  kStartUp,
                  [] {
                      // Odds are missing for two matches, yet the heading names none, since the
                      // own percentages cover all thirteen.
                      return withoutOdds({1, 9});
                  },
                  {"Chans enligt oddsen",
                   {"13 rätt: 0,0" NBSP "%", "minst 12 rätt: 0,0" NBSP "%",
                    "minst 11 rätt: 0,0" NBSP "%", "minst 10 rätt: 100,0" NBSP "%"}},
                  [] {
                      // The system plays a 1 in match 1, so giving X the full 100 there makes that
                      // secure sign certain to fail.
                      OwnPercentRow row = certainOnes();
                      row[0] = OwnPercent{0, 100, 0};
                      return row;
                  }()},
        LinesCase{"ownStandForOneMissingOddsNotAnother",
                  kStartUp,
                  [] {
                      // The same odds are missing as in the case before, but only match 1 has own
                      // percentages, so match 9 alone is named and no chance is given.
                      return withoutOdds({1, 9});
                  },
                  {"Chans enligt oddsen: odds saknas för match 9", kNoChance.lines},
                  [] {
                      // The other twelve entries stay empty, and for those the odds are used where
                      // the draw has them. The lambda is called on the spot because own is a plain
                      // value, unlike draw.
                      OwnPercentRow row{};
                      row[0] = OwnPercent{50, 30, 20};
                      return row;
                  }()}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
