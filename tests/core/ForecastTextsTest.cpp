// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ForecastTexts.h"
#include "Draw4970.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace trivane {
namespace {

// The two bytes are the UTF-8 form of U+00A0, the no-break space. It is a macro so that it can
// stand between string pieces, as in "20" NBSP "000". Written inside one literal, the digits after
// \xA0 would be read as more of the hex escape, since such an escape takes in every hex digit that
// follows it.
#define NBSP "\xC2\xA0"
// The UTF-8 bytes of the en dash, U+2013, which the texts put where an amount is not known. A
// known amount of zero reads "ingen utdelning" in the result-row texts instead.
#define DASH "\xE2\x80\x93"

// Takes the draw out of the check's answer without looking whether there is one, so the raw
// fixture must pass checkDraw as draw 4970. The draw comes back by value, and the tests below can
// change its state, turnover or matches without touching one another.
Draw draw4970()
{
    return *checkDraw(test::rawDraw4970(), 4970).draw;
}

// ---- the field ----

struct FieldCase {
    // Becomes the last part of the GoogleTest name through the lambda that closes the table, so it
    // must be unique within its table and made of letters, digits and underscores.
    const char* name;
    const char* text;
    // Empty means that the text is refused. A typed 0 is a number like the others here and gives
    // 0, not an empty value.
    std::optional<std::int64_t> kronor;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as raw bytes, so it must stay in the same namespace as the struct.
void PrintTo(const FieldCase& row, std::ostream* os)
{
    *os << row.name;
}

class TurnoverField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(TurnoverField, readsWholeKronor)
{
    // Both sides are optionals, so a refused text has to give an empty value; a fallback to 0
    // would fail the rows that expect nullopt.
    EXPECT_EQ(parseTurnoverField(GetParam().text), GetParam().kronor);
}

// Blanks may be ordinary, no-break or narrow no-break (U+202F, the bytes E2 80 AF), between
// groups, around the number and after "kr". "narrowBlanks" splits its literal so that the zeros
// are not drawn into the hex escape. Decimals, signs and other words refuse the whole text instead
// of giving the part that could be read. The largest accepted figure has twelve digits: 999 999
// 999 999 passes and one krona more is refused.
INSTANTIATE_TEST_SUITE_P(
    Typed, TurnoverField,
    ::testing::Values(
        FieldCase{"plainDigits", "20000000", 20'000'000},
        FieldCase{"groupedAsShown", "20" NBSP "000" NBSP "000", 20'000'000},
        FieldCase{"groupedWithSpaces", "21 527 062", 21'527'062},
        FieldCase{"narrowBlanks",
                  "1\xE2\x80\xAF"
                  "000",
                  1'000},
        FieldCase{"blanksAround", "  300 ", 300}, FieldCase{"withKr", "20 000 000 kr", 20'000'000},
        FieldCase{"withKrAfterNoBreak", "5" NBSP "kr", 5},
        FieldCase{"withKrThenNarrowBlank", "20 000 000 kr\xE2\x80\xAF", 20'000'000},
        FieldCase{"withKrThenNoBreak", "20 000 000 kr" NBSP, 20'000'000}, FieldCase{"zero", "0", 0},
        FieldCase{"empty", "", std::nullopt}, FieldCase{"onlyBlanks", "   ", std::nullopt},
        FieldCase{"onlyKr", "kr", std::nullopt}, FieldCase{"text", "tjugo miljoner", std::nullopt},
        FieldCase{"decimals", "20000000,50", std::nullopt},
        FieldCase{"negative", "-5", std::nullopt},
        FieldCase{"leadingBlankGroup", NBSP "5a", std::nullopt},
        FieldCase{"twelveNines", "999999999999", 999'999'999'999},
        FieldCase{"tooLarge", "1000000000000", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// Runs under the plain suite name TurnoverField, while the rows above run as Typed/TurnoverField,
// so a test filter has to allow for both.
TEST(TurnoverField, shownGroupedInThrees)
{
    // Groups are counted from the right, and a number below 1 000 gets no separator. The grouped
    // form is the one that the row "groupedAsShown" feeds to parseTurnoverField, so what the field
    // shows can be read back to the same number.
    EXPECT_EQ(turnoverFieldText(20'000'000), "20" NBSP "000" NBSP "000");
    EXPECT_EQ(turnoverFieldText(999), "999");
}

// ---- where the turnover comes from ----

constexpr auto kTyped = TurnoverSource::Typed;
constexpr auto kPrevious = TurnoverSource::PreviousDraw;
constexpr auto kOwn = TurnoverSource::OwnAtClose;
// Unlike kTyped, this figure may have been typed for another draw, so it comes last: it is used
// when neither the draw's own turnover nor the previous draw's applies.
constexpr auto kLastTyped = TurnoverSource::LastTyped;

// One row holds what is known when the field is first filled. The units differ: ownOre and
// previousOre are in öre, while the typed figures and the filled one are in whole kronor, so
// 1'900'000'050 öre is expected as 19'000'000 kronor, with the odd 50 öre cut off.
struct StartCase {
    const char* name;
    const char* drawState;
    // Kept apart from the state because a draw can still say "Open", or have no state at all,
    // after its close. Either way the draw's own turnover then counts as final enough to use.
    bool closeHasPassed;
    std::optional<std::int64_t> ownOre; // the draw's turnover so far
    std::optional<std::int64_t> previousOre;
    std::optional<std::int64_t> typedForDraw; // what the player typed for draw 4970
    std::optional<std::int64_t> typedLast;    // and last of all, for any draw
    // Holds the amount together with its source, so a row fails on the right number with the wrong
    // origin too. Empty means that there is nothing to fill in.
    std::optional<FilledTurnover> filled;
};

void PrintTo(const StartCase& row, std::ostream* os)
{
    *os << row.name;
}

class StartingTurnover : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingTurnover, followsTheDrawsState)
{
    Draw draw = draw4970();
    // The fixture's own state and turnover are overwritten in every row, so the outcome rests on
    // the table and not on what draw 4970 happens to hold.
    draw.drawState = GetParam().drawState;
    draw.turnoverOre = GetParam().ownOre;
    const StartCase& row = GetParam();
    EXPECT_EQ(startingTurnover(draw, row.closeHasPassed, row.previousOre, row.typedForDraw,
                               row.typedLast),
              row.filled);
}

// The order the rows pin down: a figure above zero typed for this draw; then, once closed,
// finalized or past the close, the draw's own turnover; before that, the previous draw's turnover
// if it is larger than the draw's own so far; then the last typed figure above zero; then nothing.
// With 1'800'000'000 öre so far against 1'755'192'400 before, the previous figure is already
// passed and the last typed 30'000'000 kronor is taken. Equal figures go the same way. A closed
// draw without its own turnover skips the previous draw's and goes to the last typed.
INSTANTIATE_TEST_SUITE_P(
    Rules, StartingTurnover,
    ::testing::Values(
        StartCase{"finalizedOwn", "Finalized", false, 2'152'706'200, 1'755'192'400, std::nullopt,
                  30'000'000, FilledTurnover{21'527'062, kOwn}},
        StartCase{"closedOwn", "Closed", false, 1'900'000'050, std::nullopt, std::nullopt,
                  std::nullopt, FilledTurnover{19'000'000, kOwn}},
        StartCase{"openPastCloseOwn", "Open", true, 1'900'000'000, 2'500'000'000, std::nullopt,
                  std::nullopt, FilledTurnover{19'000'000, kOwn}},
        StartCase{"noStatePastCloseOwn", "", true, 1'900'000'000, std::nullopt, std::nullopt,
                  std::nullopt, FilledTurnover{19'000'000, kOwn}},
        StartCase{"openPreviousLarger", "Open", false, 142'439'500, 1'755'192'400, std::nullopt,
                  30'000'000, FilledTurnover{17'551'924, kPrevious}},
        StartCase{"noStatePreviousLarger", "", false, 142'439'500, 1'755'192'400, std::nullopt,
                  std::nullopt, FilledTurnover{17'551'924, kPrevious}},
        StartCase{"openPreviousSmallerTyped", "Open", false, 1'800'000'000, 1'755'192'400,
                  std::nullopt, 30'000'000, FilledTurnover{30'000'000, kLastTyped}},
        StartCase{"openPreviousEqualTyped", "Open", false, 1'755'192'400, 1'755'192'400,
                  std::nullopt, 30'000'000, FilledTurnover{30'000'000, kLastTyped}},
        StartCase{"openNoPreviousTyped", "Open", false, 142'439'500, std::nullopt, std::nullopt,
                  30'000'000, FilledTurnover{30'000'000, kLastTyped}},
        StartCase{"openNoOwnPrevious", "Open", false, std::nullopt, 1'755'192'400, std::nullopt,
                  std::nullopt, FilledTurnover{17'551'924, kPrevious}},
        StartCase{"openPreviousRoundedDown", "Open", false, 142'439'500, 1'234'567'850,
                  std::nullopt, std::nullopt, FilledTurnover{12'345'678, kPrevious}},
        StartCase{"openNothing", "Open", false, 142'439'500, std::nullopt, std::nullopt,
                  std::nullopt, std::nullopt},
        StartCase{"openTypedZero", "Open", false, 142'439'500, std::nullopt, std::nullopt, 0,
                  std::nullopt},
        StartCase{"closedWithoutOwnTyped", "Closed", false, std::nullopt, 1'755'192'400,
                  std::nullopt, 30'000'000, FilledTurnover{30'000'000, kLastTyped}},
        // What the player typed for this very draw stands before every other figure.
        StartCase{"openTypedForTheDraw", "Open", false, 142'439'500, 1'755'192'400, 25'000'000,
                  30'000'000, FilledTurnover{25'000'000, kTyped}},
        StartCase{"closedTypedForTheDraw", "Closed", false, 2'152'706'200, std::nullopt, 25'000'000,
                  30'000'000, FilledTurnover{25'000'000, kTyped}},
        StartCase{"pastCloseTypedForTheDraw", "Open", true, 1'900'000'000, std::nullopt, 25'000'000,
                  std::nullopt, FilledTurnover{25'000'000, kTyped}},
        StartCase{"typedZeroForTheDrawOwn", "Closed", false, 1'900'000'000, std::nullopt, 0,
                  30'000'000, FilledTurnover{19'000'000, kOwn}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the line under the field ----

struct SourceCase {
    const char* name;
    TurnoverSource source;
    // The number of the draw being shown, not of the one the figure came from. The text for
    // kPrevious names the number before it.
    int drawNumber;
    const char* text;
};

void PrintTo(const SourceCase& row, std::ostream* os)
{
    *os << row.name;
}

class TurnoverSourceLine : public ::testing::TestWithParam<SourceCase> {};

TEST_P(TurnoverSourceLine, saysWhereTheFigureCameFrom)
{
    Draw draw = draw4970();
    draw.drawNumber = GetParam().drawNumber;
    EXPECT_EQ(turnoverSourceText(GetParam().source, draw), GetParam().text);
}

// The previous draw's number is the shown one less one: 4970 gives 4969, and 101 gives 100. A
// figure typed for the draw itself and a missing figure both give an empty line, as there is no
// origin to tell.
INSTANTIATE_TEST_SUITE_P(
    Sources, TurnoverSourceLine,
    ::testing::Values(SourceCase{"previousDraw", kPrevious, 4970, "Omgång 4969:s omsättning"},
                      SourceCase{"previousOfAFirstHundred", kPrevious, 101,
                                 "Omgång 100:s omsättning"},
                      SourceCase{"ownAtClose", kOwn, 4970, "Omgångens omsättning vid spelstopp"},
                      SourceCase{"lastTyped", kLastTyped, 4970, "Senast angiven"},
                      SourceCase{"typedSaysNothing", kTyped, 4970, ""},
                      SourceCase{"noneSaysNothing", TurnoverSource::None, 4970, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the previous draw's answer ----

RawDrawResult settled4973()
{
    RawDrawResult raw;
    // This marks the result as settled. The row "notSettled" turns it to Null and leaves all the
    // rest in place, which must be enough for the turnover to be refused.
    raw.resultField = RawDrawResult::ResultField::Object;
    raw.drawNumber = 4973;
    raw.cancelled = false;
    // Text in kronor with a decimal comma, as the raw answer carries it. It is expected back in
    // öre: "17551924,00" becomes 1'755'192'400.
    raw.currentNetSale = "17551924,00";
    // The list of matches is optional and starts out empty of any list, so it has to be created
    // before the loop can push into it.
    raw.events.emplace();
    const std::array<const char*, 13> outcomes = {"2", "2", "1", "2", "2", "X", "1",
                                                  "1", "1", "X", "2", "1", "1"};
    for (std::size_t m = 0; m < outcomes.size(); ++m) {
        RawDrawEvent event;
        // Match numbers start at 1 while the loop counts from 0. All 13 are needed: the row
        // "matchMissing" drops the last one and expects no turnover.
        event.eventNumber = static_cast<long long>(m) + 1;
        event.outcomeKind = RawDrawEvent::Outcome::Text;
        event.outcome = outcomes[m];
        raw.events->push_back(event);
    }
    raw.distribution = std::vector<RawPrizeClass>{{0, "13 rätt", 77, "59266,00"},
                                                  {1, "12 rätt", 2323, "736,00"},
                                                  {2, "11 rätt", 27557, "49,00"},
                                                  {3, "10 rätt", 177671, "16,00"}};
    return raw;
}

// Each row spoils one thing in an otherwise settled result, or asks for another draw, so a failure
// points at a single condition.
struct PreviousCase {
    const char* name;
    std::function<void(RawDrawResult&)> change;
    // The draw number the caller asked for. It must equal the number inside the answer, which
    // stays 4973 in every row; asking for 4972 gives nothing.
    int asked;
    std::optional<std::int64_t> ore;
};

void PrintTo(const PreviousCase& row, std::ostream* os)
{
    *os << row.name;
}

class PreviousTurnover : public ::testing::TestWithParam<PreviousCase> {};

TEST_P(PreviousTurnover, onlyFromASettledResultOfThatDraw)
{
    // Built anew for every row, since change edits it in place and may empty fields or remove
    // matches.
    RawDrawResult raw = settled4973();
    GetParam().change(raw);
    EXPECT_EQ(previousTurnoverOre(raw, GetParam().asked), GetParam().ore);
}

// Doubtful answers give an empty value, not 0, and that includes a turnover of "0,00".
// startingTurnover can then treat the previous draw's turnover as unknown and move on to its next
// source.
INSTANTIATE_TEST_SUITE_P(
    Answers, PreviousTurnover,
    ::testing::Values(
        PreviousCase{"settled", [](RawDrawResult&) {}, 4973, 1'755'192'400},
        PreviousCase{"anotherDraw", [](RawDrawResult&) {}, 4972, std::nullopt},
        PreviousCase{"notSettled",
                     [](RawDrawResult& raw) { raw.resultField = RawDrawResult::ResultField::Null; },
                     4973, std::nullopt},
        PreviousCase{"noTurnover", [](RawDrawResult& raw) { raw.currentNetSale.reset(); }, 4973,
                     std::nullopt},
        PreviousCase{"turnoverNotANumber", [](RawDrawResult& raw) { raw.currentNetSale = "många"; },
                     4973, std::nullopt},
        PreviousCase{"zeroTurnover", [](RawDrawResult& raw) { raw.currentNetSale = "0,00"; }, 4973,
                     std::nullopt},
        PreviousCase{"cancelled", [](RawDrawResult& raw) { raw.cancelled = true; }, 4973,
                     std::nullopt},
        PreviousCase{"matchMissing", [](RawDrawResult& raw) { raw.events->pop_back(); }, 4973,
                     std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the expected payout's block ----

constexpr std::array<std::string_view, kMatchCount> kStartUp = {
    "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
    "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// Four characters per match: S or U, then one place each for 1, X and 2, left blank where the sign
// is not played. "S X2" thus covers two signs and "S1X2" three. With hedges of 2, 3, 3 and 3 signs
// the start-up system's 80 rows become 80 · 54 = 4 320, the stake in kHedgedFigures.
constexpr std::array<std::string_view, kMatchCount> kHedged = {
    "S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2",
    "S1X2", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2"};
// Three signs on each of the four S-matches: 80 · 3 · 3 · 3 · 3 = 6 480, the stake in the row
// "fourHedges".
constexpr std::array<std::string_view, kMatchCount> kFourHedges = {
    "S1X2", "S1X2", "S1X2", "S1X2", "U1  ", "U1  ", "U1  ",
    "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// One S-match more than the four in the other systems. The inputs lack nothing, but no forecast is
// wanted for these codes.
constexpr std::array<std::string_view, kMatchCount> kFiveSecure = {
    "S1  ", "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ",
    "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};

// The five lines shown without amounts. They are also expected where figures are handed in but the
// inputs fall short, as in "noTurnover", so old figures do not stay under a heading that says
// something is missing.
const std::array<std::string, 5> kNoFigures = {"13 rätt: " DASH, "12 rätt: " DASH, "11 rätt: " DASH,
                                               "10 rätt: " DASH, "Totalt: " DASH};

// Takes match numbers as the player sees them, 1 to 13, and steps down to the array's 0 to 12. A
// number outside that range would index outside the array. The two lists are independent, so a
// match may lose its odds, its shares or both.
Draw without(std::initializer_list<int> odds, std::initializer_list<int> shares)
{
    Draw draw = draw4970();
    for (const int m : odds) {
        draw.matches[static_cast<std::size_t>(m - 1)].oddsHundredths.reset();
    }
    for (const int m : shares) {
        draw.matches[static_cast<std::size_t>(m - 1)].publicPercent.reset();
    }
    return draw;
}

struct ExpectedCase {
    const char* name;
    // A function instead of a finished draw: it is called in the test body, so a row can describe
    // a changed draw and still get a fresh one.
    std::function<Draw()> draw;
    std::array<std::string_view, kMatchCount> codes;
    std::optional<std::int64_t> turnover;
    // Handed to expectedPayoutLines as they stand; nothing here works them out. The rows test the
    // wording and the rounding, so some of them use figures chosen for that purpose alone.
    std::optional<PayoutForecast> figures;
    // Whether a forecast should be worked out at all for these codes and inputs. It can be true
    // while figures is still empty, as in "notYetWorkedOut".
    bool wanted;
    ExpectedPayoutLines lines;
};

void PrintTo(const ExpectedCase& row, std::ostream* os)
{
    *os << row.name;
}

class ExpectedPayoutTexts : public ::testing::TestWithParam<ExpectedCase> {};

TEST_P(ExpectedPayoutTexts, saySoWhenTheyCannot)
{
    const ExpectedCase& row = GetParam();
    // Filled by position: draw, own percentages, turnover, jackpot. A new member in between would
    // shift the values. A missing turnover goes in as 0, which is why "noTurnover" and
    // "zeroTurnover" expect the same heading.
    const ForecastInputs inputs{row.draw(), {}, row.turnover.value_or(0), std::nullopt};
    EXPECT_EQ(expectedPayoutWanted(test::codesFromTexts(row.codes), inputs), row.wanted);
    // The lines are built without the codes, so a system that gets no forecast, such as
    // kFiveSecure, keeps the ordinary heading and shows dashes below it.
    EXPECT_EQ(expectedPayoutLines(inputs, row.figures), row.lines);
}

// The amounts for 13, 12, 11 and 10 right, then their sum, 2738.864, and the 4320 that the text
// shows as the stake. The total line divides the two: 2738.864 / 4320 = 0.634, shown as 0,63 per
// krona.
const PayoutForecast kHedgedFigures{{1200.062, 466.773, 378.765, 693.264}, 2738.864, 4320, 4320};

// Every amount is rounded to the nearest krona by itself, the total from its own unrounded value:
// 919.589 gives 920, 354.453 gives 354 and 2156.879 gives 2 157. The return per krona has two
// decimals with the zero kept, so 72.4 / 1 000 = 0.0724 reads 0,07 and not 0,7.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, ExpectedPayoutTexts,
    ::testing::Values(
        ExpectedCase{"hedged",
                     draw4970,
                     kHedged,
                     20'000'000,
                     kHedgedFigures,
                     true,
                     {"Förväntad utdelning enligt oddsen och folket",
                      {"13 rätt: 1" NBSP "200" NBSP "kr", "12 rätt: 467" NBSP "kr",
                       "11 rätt: 379" NBSP "kr", "10 rätt: 693" NBSP "kr",
                       "Totalt: 2" NBSP "739" NBSP "kr av 4" NBSP "320" NBSP "kr insats, 0,63" NBSP
                       "kr per krona"}}},
        ExpectedCase{"startUp",
                     draw4970,
                     kStartUp,
                     20'000'000,
                     PayoutForecast{{9.491, 4.792, 4.705, 9.031}, 28.020, 80, 80},
                     true,
                     {"Förväntad utdelning enligt oddsen och folket",
                      {"13 rätt: 9" NBSP "kr", "12 rätt: 5" NBSP "kr", "11 rätt: 5" NBSP "kr",
                       "10 rätt: 9" NBSP "kr",
                       "Totalt: 28" NBSP "kr av 80" NBSP "kr insats, 0,35" NBSP "kr per krona"}}},
        ExpectedCase{"fourHedges",
                     draw4970,
                     kFourHedges,
                     20'000'000,
                     PayoutForecast{{919.589, 354.453, 296.211, 586.625}, 2156.879, 6480, 6480},
                     true,
                     {"Förväntad utdelning enligt oddsen och folket",
                      {"13 rätt: 920" NBSP "kr", "12 rätt: 354" NBSP "kr", "11 rätt: 296" NBSP "kr",
                       "10 rätt: 587" NBSP "kr",
                       "Totalt: 2" NBSP "157" NBSP "kr av 6" NBSP "480" NBSP "kr insats, 0,33" NBSP
                       "kr per krona"}}},
        ExpectedCase{
            "perKronaWithALeadingZeroDecimal",
            draw4970,
            kHedged,
            20'000'000,
            PayoutForecast{{30.0, 20.0, 10.0, 12.4}, 72.4, 1000, 1000},
            true,
            {"Förväntad utdelning enligt oddsen och folket",
             {"13 rätt: 30" NBSP "kr", "12 rätt: 20" NBSP "kr", "11 rätt: 10" NBSP "kr",
              "10 rätt: 12" NBSP "kr",
              "Totalt: 72" NBSP "kr av 1" NBSP "000" NBSP "kr insats, 0,07" NBSP "kr per krona"}}},
        // 2 745 / 4 320 = 0,6354...: rounded, not cut.
        ExpectedCase{"perKronaRoundedUp",
                     draw4970,
                     kHedged,
                     20'000'000,
                     PayoutForecast{{1200.0, 470.0, 380.0, 695.0}, 2745.0, 4320, 4320},
                     true,
                     {"Förväntad utdelning enligt oddsen och folket",
                      {"13 rätt: 1" NBSP "200" NBSP "kr", "12 rätt: 470" NBSP "kr",
                       "11 rätt: 380" NBSP "kr", "10 rätt: 695" NBSP "kr",
                       "Totalt: 2" NBSP "745" NBSP "kr av 4" NBSP "320" NBSP "kr insats, 0,64" NBSP
                       "kr per krona"}}},
        ExpectedCase{"notYetWorkedOut",
                     draw4970,
                     kHedged,
                     20'000'000,
                     std::nullopt,
                     true,
                     {"Förväntad utdelning enligt oddsen och folket", kNoFigures}},
        ExpectedCase{"fiveSecureMatches",
                     draw4970,
                     kFiveSecure,
                     20'000'000,
                     std::nullopt,
                     false,
                     {"Förväntad utdelning enligt oddsen och folket", kNoFigures}},
        ExpectedCase{"noTurnover",
                     draw4970,
                     kHedged,
                     std::nullopt,
                     kHedgedFigures,
                     false,
                     {"Förväntad utdelning: ange omsättningen vid spelstopp", kNoFigures}},
        ExpectedCase{"zeroTurnover",
                     draw4970,
                     kHedged,
                     0,
                     kHedgedFigures,
                     false,
                     {"Förväntad utdelning: ange omsättningen vid spelstopp", kNoFigures}},
        ExpectedCase{"oneMatchWithoutOdds",
                     [] { return without({5}, {}); },
                     kHedged,
                     20'000'000,
                     std::nullopt,
                     false,
                     {"Förväntad utdelning: odds saknas för match 5", kNoFigures}},
        ExpectedCase{"threeMatchesWithoutOdds",
                     [] {
                         // Match 9 lacks both odds and shares, and the row has no turnover either,
                         // yet the heading names just the odds: they are looked at first. It also
                         // shows the plural form, with commas and "och" before the last number.
                         return without({2, 9, 13}, {9});
                     },
                     kHedged,
                     std::nullopt,
                     std::nullopt,
                     false,
                     {"Förväntad utdelning: odds saknas för matcherna 2, 9 och 13", kNoFigures}},
        ExpectedCase{"oneMatchWithoutShares",
                     [] { return without({}, {4}); },
                     kHedged,
                     20'000'000,
                     std::nullopt,
                     false,
                     {"Förväntad utdelning: folkets streck saknas för match 4", kNoFigures}},
        ExpectedCase{
            "twoMatchesWithoutShares",
            [] {
                // The turnover is 0 here as well, but the missing shares are named, so they come
                // before the turnover. The order is odds, shares, turnover.
                return without({}, {1, 12});
            },
            kHedged,
            0,
            std::nullopt,
            false,
            {"Förväntad utdelning: folkets streck saknas för matcherna 1 och 12", kNoFigures}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the heading: own percentages, the jackpot and Saturday ----

// Draw 4970 under way: matches 1 to `ended` over (1–0), match `ended` + 1 at half time.
Draw underWay(int ended)
{
    Draw draw = draw4970();
    draw.drawState = "Closed";
    // The loop runs one step beyond the ended matches to reach the one at half time. The second
    // condition stops it at the last match: with 13 ended there is no match left to be at half
    // time.
    for (int m = 0; m <= ended && m < kMatchCount; ++m) {
        DrawMatch& match = draw.matches[static_cast<std::size_t>(m)];
        match.score = MatchScore{1, 0};
        // Ended matches and the one at half time carry the same score, 1–0, so the status alone
        // tells them apart. Counting matches that merely have a score would give one too many.
        match.sportEventStatus = m < ended ? "Ended" : "Halftime";
    }
    return draw;
}

OwnPercentRow ownFor(std::initializer_list<int> matches)
{
    OwnPercentRow row{};
    for (const int m : matches) {
        // The three parts sum to 100, which they must do to replace the odds. Matches not listed
        // keep the empty value from the braces above and go by their odds.
        row[static_cast<std::size_t>(m - 1)] = OwnPercent{50, 30, 20};
    }
    return row;
}

struct HeadingCase {
    const char* name;
    std::function<Draw()> draw;
    OwnPercentRow own;
    std::int64_t turnover;
    std::optional<std::int64_t> jackpot;
    // What the inputs lack, in the words that follow "Förväntad utdelning: " in the heading, or
    // empty when they suffice.
    std::optional<std::string> shortfall;
    std::string heading;
};

void PrintTo(const HeadingCase& row, std::ostream* os)
{
    *os << row.name;
}

class ExpectedPayoutHeading : public ::testing::TestWithParam<HeadingCase> {};

// Puts the same inputs through four functions that must agree: the shortfall, the heading, the
// heading within the full lines, and whether a forecast is wanted.
TEST_P(ExpectedPayoutHeading, saysWhatTheFiguresAreFor)
{
    const HeadingCase& row = GetParam();
    const ForecastInputs inputs{row.draw(), row.own, row.turnover, row.jackpot};
    EXPECT_EQ(forecastShortfall(inputs), row.shortfall);
    EXPECT_EQ(expectedPayoutHeading(inputs), row.heading);
    // Figures are passed in even where the inputs fall short, so this also shows that having them
    // does not change the heading.
    EXPECT_EQ(expectedPayoutLines(inputs, kHedgedFigures).heading, row.heading);
    // The system is the same in every row and is one that gets a forecast, so the answer here
    // turns on the shortfall alone.
    EXPECT_EQ(expectedPayoutWanted(test::codesFromTexts(kHedged), inputs), !row.shortfall);
}

// With at least one match ended the heading counts them, "1 match" but "4 matcher", in place of
// the words about odds and public; a match at half time does not count. A jackpot above zero is
// added at the end of either form. A shortfall replaces it all, so "noTurnoverBeforeTheJackpot"
// does not mention its 15 000 000 kr.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, ExpectedPayoutHeading,
    ::testing::Values(
        HeadingCase{"plain",
                    draw4970,
                    {},
                    20'000'000,
                    std::nullopt,
                    std::nullopt,
                    "Förväntad utdelning enligt oddsen och folket"},
        HeadingCase{"jackpot",
                    draw4970,
                    {},
                    20'000'000,
                    15'000'000,
                    std::nullopt,
                    "Förväntad utdelning enligt oddsen och folket, med jackpott 15" NBSP "000" NBSP
                    "000" NBSP "kr"},
        HeadingCase{"zeroJackpotIsNone",
                    draw4970,
                    {},
                    20'000'000,
                    0,
                    std::nullopt,
                    "Förväntad utdelning enligt oddsen och folket"},
        HeadingCase{"ownPercentagesKeepTheHeading", draw4970, ownFor({5}), 20'000'000, std::nullopt,
                    std::nullopt, "Förväntad utdelning enligt oddsen och folket"},
        HeadingCase{"underWayNoneEnded",
                    [] { return underWay(0); },
                    {},
                    20'000'000,
                    std::nullopt,
                    std::nullopt,
                    "Förväntad utdelning enligt oddsen och folket"},
        HeadingCase{"oneEnded",
                    [] { return underWay(1); },
                    {},
                    20'000'000,
                    std::nullopt,
                    std::nullopt,
                    "Förväntad utdelning just nu (1 match slut)"},
        HeadingCase{"fourEnded",
                    [] { return underWay(4); },
                    {},
                    20'000'000,
                    std::nullopt,
                    std::nullopt,
                    "Förväntad utdelning just nu (4 matcher slut)"},
        HeadingCase{"fourEndedWithAJackpot",
                    [] { return underWay(4); },
                    {},
                    20'000'000,
                    15'000'000,
                    std::nullopt,
                    "Förväntad utdelning just nu (4 matcher slut), med jackpott 15" NBSP "000" NBSP
                    "000" NBSP "kr"},
        HeadingCase{"allEnded",
                    [] { return underWay(13); },
                    {},
                    20'000'000,
                    std::nullopt,
                    std::nullopt,
                    "Förväntad utdelning just nu (13 matcher slut)"},
        HeadingCase{"ownPercentagesStandForMissingOdds",
                    [] {
                        return without({5, 7}, {});
                    },
                    ownFor({5, 7}), 20'000'000, std::nullopt, std::nullopt,
                    "Förväntad utdelning enligt oddsen och folket"},
        HeadingCase{"oddsStillMissingWhereNoneAreOwn",
                    [] {
                        // Both matches lack odds but match 5 alone has its own percentages, so
                        // match 7 is the only one named.
                        return without({5, 7}, {});
                    },
                    ownFor({5}), 20'000'000, std::nullopt, "odds saknas för match 7",
                    "Förväntad utdelning: odds saknas för match 7"},
        HeadingCase{"anEndedMatchNeedsNoOdds",
                    [] {
                        // Matches 1 and 2 have ended and match 3 is at half time. Odds are then
                        // taken from matches 2 and 3, one on each side of that line: the ended
                        // match no longer needs them, while the one still being played does and is
                        // reported.
                        Draw draw = underWay(2);
                        draw.matches[1].oddsHundredths.reset();
                        draw.matches[2].oddsHundredths.reset();
                        return draw;
                    },
                    {},
                    20'000'000,
                    std::nullopt,
                    "odds saknas för match 3",
                    "Förväntad utdelning: odds saknas för match 3"},
        HeadingCase{"ownPercentagesDoNotStandForShares", [] { return without({}, {5}); },
                    ownFor({5}), 20'000'000, std::nullopt, "folkets streck saknas för match 5",
                    "Förväntad utdelning: folkets streck saknas för match 5"},
        HeadingCase{"noTurnoverBeforeTheJackpot",
                    draw4970,
                    {},
                    0,
                    15'000'000,
                    "ange omsättningen vid spelstopp",
                    "Förväntad utdelning: ange omsättningen vid spelstopp"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- what a result row pays ----

TEST(PrognosisTexts, roundedDownAndNothingSaidSo)
{
    // A result row's amounts are cut to whole kronor: 1'276'440.64 gives 1 276 440 and 505.99
    // gives 505. This differs from the expected payout above, which rounds to the nearest krona.
    // The parentheses around ClassLines keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(prognosisLines(std::array<double, 4>{1'276'440.64, 10'878.0, 505.99, 109.0}),
              (ClassLines{"Prognos för resultatraden",
                          {"13 rätt: 1" NBSP "276" NBSP "440" NBSP "kr",
                           "12 rätt: 10" NBSP "878" NBSP "kr", "11 rätt: 505" NBSP "kr",
                           "10 rätt: 109" NBSP "kr"}}));
    // An amount of exactly zero is a known answer and is put in words, "ingen utdelning".
    EXPECT_EQ(prognosisLines(std::array<double, 4>{10'000'000.0, 16'000.0, 15.0, 0.0}),
              (ClassLines{"Prognos för resultatraden",
                          {"13 rätt: 10" NBSP "000" NBSP "000" NBSP "kr",
                           "12 rätt: 16" NBSP "000" NBSP "kr", "11 rätt: 15" NBSP "kr",
                           "10 rätt: ingen utdelning"}}));
    // No amounts at all give dashes under the same heading, so unknown does not look like a class
    // that pays nothing.
    EXPECT_EQ(prognosisLines(std::nullopt), (ClassLines{"Prognos för resultatraden",
                                                        {"13 rätt: " DASH, "12 rätt: " DASH,
                                                         "11 rätt: " DASH, "10 rätt: " DASH}}));
    // The dashes are the same as for missing amounts, but the heading tells what is being waited
    // for: a sign for each of the 13 matches.
    EXPECT_EQ(
        prognosisAwaitingLines(),
        (ClassLines{"Prognos för resultatraden: när alla 13 matcher har ett tecken",
                    {"13 rätt: " DASH, "12 rätt: " DASH, "11 rätt: " DASH, "10 rätt: " DASH}}));
}

TEST(PrognosisTexts, settledWeekShowsTheOperatorsAmounts)
{
    DrawResult result;
    result.drawNumber = 4900;
    // The second number in each pair is the amount in öre: 111'940'700 is shown as 1 119 407 kr.
    // 62'550 öre is 625,50 kr and is shown as 625, so the settled amounts are cut as well, and a
    // zero amount again reads "ingen utdelning".
    result.classes = {PrizeClass{5, 111'940'700}, PrizeClass{163, 1'287'600},
                      PrizeClass{2684, 62'550}, PrizeClass{0, 0}};
    EXPECT_EQ(settledPayoutLines(result),
              (ClassLines{"Utdelning",
                          {"13 rätt: 1" NBSP "119" NBSP "407" NBSP "kr",
                           "12 rätt: 12" NBSP "876" NBSP "kr", "11 rätt: 625" NBSP "kr",
                           "10 rätt: ingen utdelning"}}));
}

} // namespace
} // namespace trivane
