// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SystemSearch.h"

#include "Draw4970.h"
#include "Fixtures.h"
#include "core/forecast/ExpectedPayout.h"
#include "core/operator/DrawCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace trivane {
namespace {

using Codes = std::array<std::string_view, kMatchCount>;

// "_" stands for the no-break space the stake list writes in its amounts and before "kr".
std::string withNoBreakSpaces(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Both branches are strings because the conditional needs one common type. The text is
        // copied byte by byte, which leaves the dash intact: an underscore is ASCII and never
        // occurs inside a longer UTF-8 character.
        out += c == '_' ? std::string("\xC2\xA0") : std::string(1, c);
    }
    return out;
}

// A stake is a number of half and full hedges spread over four secure matches. The pairs whose sum
// is at most four are 5 + 4 + 3 + 2 + 1 = 15, and each costs 80 kr × 2 for each half hedge × 3 for
// each full one.
TEST(Stakes, areTheFifteenPricesInOrderWithTheirHedges)
{
    // The order is by price and not by number of hedges: three half hedges (80 × 8 = 640) come
    // before two full ones (80 × 9 = 720). The texts also pin the singular and plural endings and
    // that a kind of hedge with none is left out.
    const std::vector<std::string> expected = {
        "80_kr – inga garderingar",
        "160_kr – 1 halvgardering",
        "240_kr – 1 helgardering",
        "320_kr – 2 halvgarderingar",
        "480_kr – 1 halvgardering och 1 helgardering",
        "640_kr – 3 halvgarderingar",
        "720_kr – 2 helgarderingar",
        "960_kr – 2 halvgarderingar och 1 helgardering",
        "1_280_kr – 4 halvgarderingar",
        "1_440_kr – 1 halvgardering och 2 helgarderingar",
        "1_920_kr – 3 halvgarderingar och 1 helgardering",
        "2_160_kr – 3 helgarderingar",
        "2_880_kr – 2 halvgarderingar och 2 helgarderingar",
        "4_320_kr – 1 halvgardering och 3 helgarderingar",
        "6_480_kr – 4 helgarderingar",
    };
    const std::vector<long long> rows = {80,   160,  240,  320,  480,  640,  720, 960,
                                         1280, 1440, 1920, 2160, 2880, 4320, 6480};
    // Stops the test here if the list is shorter or longer, since the loop indexes three lists by
    // the same position.
    ASSERT_EQ(stakes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stakeText(stakes()[i]), withNoBreakSpaces(expected[i])) << i;
        EXPECT_EQ(stakes()[i].rows(), rows[i]) << i;
    }
}

struct StakeOfCase {
    const char* name;
    // Thirteen texts of four characters: S for a secure match or U for a U-match, then the places
    // for 1, X and 2, blank when not played.
    Codes codes;
    // Empty when the signs do not have exactly four secure matches, since no price then applies.
    std::optional<Stake> stake;
};

void PrintTo(const StakeOfCase& row, std::ostream* os)
{
    *os << row.name;
}

class StakeOfSigns : public ::testing::TestWithParam<StakeOfCase> {};

TEST_P(StakeOfSigns, countsTheSecureMatchesHedges)
{
    EXPECT_EQ(stakeOf(test::codesFromTexts(GetParam().codes)), GetParam().stake);
}

// In the hedged case the secure matches are 2 (1 and 2), 4 (all three signs), 7 (X and 2) and 10
// (only 1): two half hedges and one full. Their places in the row do not matter, only their
// number. The last two cases have five and three secure matches, one too many and one too few.
INSTANTIATE_TEST_SUITE_P(
    Signs, StakeOfSigns,
    ::testing::Values(StakeOfCase{"startUp",
                                  {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                   "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                  Stake{0, 0}},
                      StakeOfCase{"halfAndFullHedgesAnywhere",
                                  {"U1  ", "S1 2", "U X ", "S1X2", "U1  ", "U  2", "S X2", "U1  ",
                                   "U1  ", "S1  ", "U1  ", "U1  ", "U1  "},
                                  Stake{2, 1}},
                      StakeOfCase{"fiveSecureMatches",
                                  {"S1  ", "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                                   "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                  std::nullopt},
                      StakeOfCase{"threeSecureMatches",
                                  {"S1X2", "S1X2", "S1X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                   "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                  std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

struct PossibleCase {
    const char* name;
    // The half hedges come first and the full ones second, so Stake{0, 4} is four full hedges.
    Stake stake;
    Codes codes;
    // Numbered from 1 as a player counts them; the test takes off one to index the request.
    std::vector<int> kept; // match numbers
    bool possible;
};

void PrintTo(const PossibleCase& row, std::ostream* os)
{
    *os << row.name;
}

class KeptMatches : public ::testing::TestWithParam<PossibleCase> {};

// Matches 1 and 3 are fully hedged, 2 is half hedged, 4 and 5 are secure with one sign, and the
// rest are U-matches. With five secure matches the row is no system as it stands, so the cases
// with a positive answer also show that only the kept matches have to fit.
const Codes kHedged = {"S1X2", "S1X ", "S1X2", "S1  ", "S1  ", "U1  ", "U1  ",
                       "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};

TEST_P(KeptMatches, allowTheStakeOnlyWhenASystemCanHoldThem)
{
    SearchRequest request;
    request.inputs.draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    request.inputs.turnoverKronor = 20'000'000;
    request.stake = GetParam().stake;
    request.current = test::codesFromTexts(GetParam().codes);
    for (const int match : GetParam().kept) {
        request.kept[static_cast<std::size_t>(match - 1)] = true;
    }
    // The answer depends on the kept matches and the stake together; the draw is filled in because
    // the search below needs it.
    EXPECT_EQ(stakePossible(request), GetParam().possible);
    if (!GetParam().possible) {
        // The flag stays false, so an empty result can only come from the impossible stake and not
        // from a stop.
        const std::atomic<bool> stop{false};
        EXPECT_FALSE(searchBestSystem(request, 2, stop));
    }
}

// A kept match takes its hedge along and uses up a place. Two full hedges do not fit a stake with
// one, and a secure match with a single sign does not fit when all four must be hedged. Of
// thirteen matches nine are U-matches: keeping nine leaves exactly four to secure, while keeping
// ten leaves three.
INSTANTIATE_TEST_SUITE_P(
    Stakes, KeptMatches,
    ::testing::Values(PossibleCase{"nothingKept", Stake{0, 4}, kHedged, {}, true},
                      PossibleCase{"aFullHedgeKeptAtItsStake", Stake{0, 1}, kHedged, {1}, true},
                      PossibleCase{"twoFullHedgesKeptForOne", Stake{1, 1}, kHedged, {1, 3}, false},
                      PossibleCase{"aHalfHedgeKeptWithoutOne", Stake{0, 1}, kHedged, {2}, false},
                      PossibleCase{"aHalfAndAFullKept", Stake{1, 1}, kHedged, {1, 2, 6}, true},
                      PossibleCase{
                          "aSingleKeptWhenEveryMatchIsHedged", Stake{0, 4}, kHedged, {4}, false},
                      PossibleCase{"fiveSecureKept", Stake{1, 2}, kHedged, {1, 2, 3, 4, 5}, false},
                      PossibleCase{"nineUMatchesKept",
                                   Stake{0, 0},
                                   {"U1  ", "S1X ", "S1X2", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                    "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                   {5, 6, 7, 8, 9, 10, 11, 12, 13},
                                   true},
                      PossibleCase{"tenUMatchesKept",
                                   Stake{0, 0},
                                   {"U1  ", "S1X ", "S1X2", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                    "U1  ", "U1  ", "U1  ", "U1  ", "U1  "},
                                   {1, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                   false}),
    [](const auto& p) { return std::string(p.param.name); });

// A made-up week: every match has the odds 2,00 / 4,00 / 4,00 and the public's 60 / 20 / 20
// unless a case says otherwise.
ForecastInputs madeUpWeek()
{
    ForecastInputs inputs;
    inputs.draw.drawNumber = 1;
    // Names are numbered from 1, so match 1 sits at index 0.
    for (std::size_t m = 0; m < inputs.draw.matches.size(); ++m) {
        DrawMatch& match = inputs.draw.matches[m];
        match.home = "Hemma " + std::to_string(m + 1);
        match.away = "Borta " + std::to_string(m + 1);
        // Odds are held in hundredths, so 200 is 2,00. The inverses 0,50 + 0,25 + 0,25 make
        // exactly 1, which keeps the week easy to reckon with by hand.
        match.oddsHundredths = std::array<int, 3>{200, 400, 400};
        match.publicPercent = std::array<int, 3>{60, 20, 20};
    }
    inputs.turnoverKronor = 1'000'000;
    return inputs;
}

// Own percentages that rank the matches by their most likely sign's chance: 4 (34 %), 7 (38 %,
// 1 and 2 alike), 2 (40 %), then 3, 9, 10 and 12 (50 % each), the rest surer.
ForecastInputs rankedWeek()
{
    ForecastInputs inputs = madeUpWeek();
    // Each row adds up to 100 and is in the order 1, X, 2. The ties are deliberate: 1 and 2 in
    // match 7, X and 2 in match 4, and the four matches whose best sign stands at 50.
    const std::array<OwnPercent, kMatchCount> own = {{{70, 20, 10},
                                                      {40, 35, 25},
                                                      {20, 30, 50},
                                                      {34, 33, 33},
                                                      {80, 10, 10},
                                                      {10, 15, 75},
                                                      {38, 24, 38},
                                                      {60, 30, 10},
                                                      {50, 40, 10},
                                                      {50, 25, 25},
                                                      {65, 20, 15},
                                                      {25, 50, 25},
                                                      {90, 5, 5}}};
    for (std::size_t m = 0; m < own.size(); ++m) {
        inputs.ownPercent[m] = own[m];
    }
    return inputs;
}

struct FavouritesCase {
    const char* name;
    Stake stake;
    // Lets a case alter the ranked week before the system is built; the cases that need no change
    // pass an empty function.
    std::function<void(ForecastInputs&)> change;
    Codes codes;
};

void PrintTo(const FavouritesCase& row, std::ostream* os)
{
    *os << row.name;
}

class Favourites : public ::testing::TestWithParam<FavouritesCase> {};

// favouritesSystem() plays each match on its likeliest signs, secures the four least certain
// matches and gives the largest hedges to the least certain of those. A tie goes to the lower
// match number, or to the earlier sign.
TEST_P(Favourites, secureTheLeastCertainAndHedgeTheLeastCertainOfThem)
{
    ForecastInputs inputs = rankedWeek();
    GetParam().change(inputs);
    EXPECT_EQ(favouritesSystem(inputs, GetParam().stake), test::codesFromTexts(GetParam().codes));
}

// Matches 4, 7, 2 and 3 are secured, in that order of doubt. With one hedge of each kind the full
// one goes to 4 and the half to 7, which takes its two signs at 38 %, 1 and 2. With four half
// hedges match 4 takes 1 and then X, the first of its two signs at 33 %. With two of each, 4 and 7
// are full and 2 and 3 are half.
INSTANTIATE_TEST_SUITE_P(RankedWeek, Favourites,
                         ::testing::Values(
                             // Of the four at 50 %, match 3 comes first.
                             FavouritesCase{"noHedges",
                                            Stake{0, 0},
                                            [](ForecastInputs&) {},
                                            {"U1  ", "S1  ", "S  2", "S1  ", "U1  ", "U  2", "S1  ",
                                             "U1  ", "U1  ", "U1  ", "U1  ", "U X ", "U1  "}},
                             FavouritesCase{"aHalfAndAFullHedge",
                                            Stake{1, 1},
                                            [](ForecastInputs&) {},
                                            {"U1  ", "S1  ", "S  2", "S1X2", "U1  ", "U  2", "S1 2",
                                             "U1  ", "U1  ", "U1  ", "U1  ", "U X ", "U1  "}},
                             FavouritesCase{"fourHalfHedgesOnTheTwoLikeliest",
                                            Stake{4, 0},
                                            [](ForecastInputs&) {},
                                            {"U1  ", "S1X ", "S X2", "S1X ", "U1  ", "U  2", "S1 2",
                                             "U1  ", "U1  ", "U1  ", "U1  ", "U X ", "U1  "}},
                             FavouritesCase{"twoOfEach",
                                            Stake{2, 2},
                                            [](ForecastInputs&) {},
                                            {"U1  ", "S1X ", "S X2", "S1X2", "U1  ", "U  2", "S1X2",
                                             "U1  ", "U1  ", "U1  ", "U1  ", "U X ", "U1  "}},
                             // Match 4 ended 0–1: certain, so match 9 takes its place.
                             FavouritesCase{"anEndedMatchIsNeverInDoubt",
                                            Stake{0, 0},
                                            [](ForecastInputs& inputs) {
                                                // Index 3 is match 4. Its own percentages still say
                                                // 34, 33 and 33, yet the final score must win over
                                                // them: 0–1 makes it a U-match on 2. The secure
                                                // place passes to match 9, the next in number at 50
                                                // %.
                                                inputs.draw.matches[3].score = MatchScore{0, 1};
                                                inputs.draw.matches[3].sportEventStatus = "Ended";
                                            },
                                            {"U1  ", "S1  ", "S  2", "U  2", "U1  ", "U  2", "S1  ",
                                             "U1  ", "S1  ", "U1  ", "U1  ", "U X ", "U1  "}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The goal's worth, written out here so the test does not lean on the code it checks.
double worth(const PayoutForecast& f, SearchGoal goal)
{
    // The narrower goal leaves out perClass[0], the class for thirteen right, and adds up the next
    // three.
    return goal == SearchGoal::AllClasses ? f.total : f.perClass[1] + f.perClass[2] + f.perClass[3];
}

// Gives −1 when there is no forecast, a value no real worth can have. A caller must check for it,
// because a negative worth would slip through a test that something is not better.
double worthOf(const SignCodeRow& codes, const ForecastInputs& inputs, SearchGoal goal)
{
    const ExpectedPayout payout = expectedPayout(codes, inputs);
    return payout.forecast ? worth(*payout.forecast, goal) : -1.0;
}

// The matches 5 to 13 kept as U-matches with U-sign 1; the four secure matches free.
SearchRequest secureFree(const ForecastInputs& inputs, const Stake& stake)
{
    // With all nine U-matches kept, the four free matches must be the secure ones, and only their
    // signs and hedges can vary. That leaves 3 × 3 × 3 × 3 = 81 systems without hedges, and 4 × 3
    // × 27 = 324 with one half hedge.
    SearchRequest request;
    request.inputs = inputs;
    request.stake = stake;
    request.current = test::startUpCodes();
    for (std::size_t m = kSecureMatchCount; m < kMatchCount; ++m) {
        request.kept[m] = true;
    }
    return request;
}

struct PlainCase {
    const char* name;
    // A function rather than a finished request, so the inputs are built when the case runs and
    // not while the suite is being registered.
    std::function<SearchRequest()> request;
    Codes codes;
    double total;
};

void PrintTo(const PlainCase& row, std::ostream* os)
{
    *os << row.name;
}

class PlainBest : public ::testing::TestWithParam<PlainCase> {};

// Each free match has one sign more likely and less played than the others, or, for the
// hedge, two signs the public all but forgets: the best system is plain, and its worth was
// counted out row by row over every outcome within three matches of a row.
TEST_P(PlainBest, isFound)
{
    const std::atomic<bool> stop{false};
    // Two threads are enough here; that the number of threads does not matter is checked by a test
    // of its own further down.
    const auto result = searchBestSystem(GetParam().request(), 2, stop);
    // The result is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->codes, test::codesFromTexts(GetParam().codes));
    // The total is a sum of many doubles, so it is held to a thousandth of a krona and not to the
    // last bit.
    EXPECT_NEAR(result->forecast.total, GetParam().total, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    MadeUpWeek, PlainBest,
    ::testing::Values(
        PlainCase{"eachSecureMatchOnItsUnderplayedFavourite",
                  [] {
                      // Matches 1 to 4 are likeliest to end X, 2, 1 and X. Each of those signs has
                      // a 50 % chance but only 10 % of the public, while the others have 25 % and
                      // 45 %. Chance and popularity pull the same way, so no other choice of sign
                      // can compete.
                      ForecastInputs inputs = madeUpWeek();
                      inputs.ownPercent[0] = OwnPercent{25, 50, 25};
                      inputs.draw.matches[0].publicPercent = std::array<int, 3>{45, 10, 45};
                      inputs.ownPercent[1] = OwnPercent{25, 25, 50};
                      inputs.draw.matches[1].publicPercent = std::array<int, 3>{45, 45, 10};
                      inputs.ownPercent[2] = OwnPercent{50, 25, 25};
                      inputs.draw.matches[2].publicPercent = std::array<int, 3>{10, 45, 45};
                      inputs.ownPercent[3] = OwnPercent{25, 50, 25};
                      inputs.draw.matches[3].publicPercent = std::array<int, 3>{45, 10, 45};
                      return secureFree(inputs, Stake{0, 0});
                  },
                  {"S X ", "S  2", "S1  ", "S X ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                   "U1  ", "U1  ", "U1  "},
                  15'184.772},
        // The favourites' start hedges match 2, the least certain; the hedge belongs on match
        // 1, whose 1 and X the public leaves to its 90 % on 2.
        PlainCase{"theHedgeMovesToWhatThePublicForgets",
                  [] {
                      ForecastInputs inputs = madeUpWeek();
                      // Two signs share 90 % of the chance but only 10 % of the public, so a half
                      // hedge on 1 and X gains much at little cost in sharing.
                      inputs.ownPercent[0] = OwnPercent{45, 45, 10};
                      inputs.draw.matches[0].publicPercent = std::array<int, 3>{5, 5, 90};
                      // At 40 % this is the least certain of the four, against 45 % for match 1,
                      // which is why the favourites put their hedge here. The search has to move
                      // it to match 1 to pass.
                      inputs.ownPercent[1] = OwnPercent{40, 30, 30};
                      inputs.ownPercent[2] = OwnPercent{80, 10, 10};
                      inputs.ownPercent[3] = OwnPercent{80, 10, 10};
                      // Starts at index 1 so that match 1 keeps its lopsided public. In matches 2
                      // to 4 the sign 1 is both the likeliest and the least played, so it stays
                      // the right single sign.
                      for (std::size_t m = 1; m < 4; ++m) {
                          inputs.draw.matches[m].publicPercent = std::array<int, 3>{20, 40, 40};
                      }
                      return secureFree(inputs, Stake{1, 0});
                  },
                  {"S1X ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                   "U1  ", "U1  ", "U1  "},
                  44'904.040}),
    [](const auto& p) { return std::string(p.param.name); });

// Every system one of the promised changes away, written out apart from the search's own list.
std::vector<SignCodeRow> everyNeighbour(const SignCodeRow& codes,
                                        const std::array<bool, kMatchCount>& kept)
{
    // The seven ways to play at least one sign, in the three places for 1, X and 2.
    std::vector<SignCell> cells;
    for (const char* text : {"1  ", " X ", "  2", "1X ", "1 2", " X2", "1X2"}) {
        cells.push_back(*SignCell::fromText(text));
    }
    std::vector<SignCodeRow> out;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        // A kept match may change neither its signs nor its kind, so it takes part in neither sort
        // of change.
        if (kept[m]) {
            continue;
        }
        for (const SignCell cell : cells) {
            // An equal number of signs keeps the price the same. A single sign and a half hedge
            // have two alternatives each, and a full hedge has none.
            if (cell != codes[m].cell && cell.signCount() == codes[m].cell.signCount()) {
                SignCodeRow other = codes;
                other[m].cell = cell;
                out.push_back(other);
            }
        }
    }
    for (std::size_t s = 0; s < kMatchCount; ++s) {
        for (std::size_t u = 0; u < kMatchCount; ++u) {
            // The second sort of change lets a secure match and a U-match trade places, and both
            // must be free for that.
            if (kept[s] || kept[u] || codes[s].kind != MatchKind::Secure ||
                codes[u].kind != MatchKind::U) {
                continue;
            }
            for (const SignCell secureCell : cells) {
                for (const SignCell uCell : cells) {
                    // The new secure match takes over the size of the old one's hedge, and the new
                    // U-match gets a single sign, so the stake is unchanged. An unhedged pair
                    // gives 3 × 3 = 9 systems.
                    if (secureCell.signCount() != codes[s].cell.signCount() ||
                        uCell.signCount() != 1) {
                        continue;
                    }
                    SignCodeRow other = codes;
                    // Match u becomes secure and match s becomes a U-match in the same step;
                    // changing only one would leave five or three secure matches.
                    other[u] = SignCode{MatchKind::Secure, secureCell};
                    other[s] = SignCode{MatchKind::U, uCell};
                    out.push_back(other);
                }
            }
        }
    }
    return out;
}

struct OptimumCase {
    const char* name;
    Stake stake;
    SearchGoal goal;
    // Each number listed here narrows the search and the list of neighbours, and with them the
    // time the test takes.
    std::vector<int> kept; // match numbers, kept as the start-up signs have them
};

void PrintTo(const OptimumCase& row, std::ostream* os)
{
    *os << row.name;
}

SearchRequest request4970(const OptimumCase& row)
{
    // Starts from the start-up signs, four plain secure matches followed by nine U-matches, so a
    // kept number from 1 to 4 keeps a secure match and a higher one a U-match.
    SearchRequest request;
    request.inputs.draw = *checkDraw(test::rawDraw4970(), 4970).draw;
    request.inputs.turnoverKronor = 20'000'000;
    request.stake = row.stake;
    request.goal = row.goal;
    request.current = test::startUpCodes();
    for (const int match : row.kept) {
        request.kept[static_cast<std::size_t>(match - 1)] = true;
    }
    return request;
}

class LocalOptimum : public ::testing::TestWithParam<OptimumCase> {};

// Takes the suggestion and prices each system one change away from it with expectedPayout(), apart
// from the search's own reckoning. It proves a local best only: a system two changes away could
// still be worth more.
TEST_P(LocalOptimum, noSingleChangeImprovesOnTheSuggestion)
{
    const SearchRequest request = request4970(GetParam());
    const std::atomic<bool> stop{false};
    const auto result = searchBestSystem(request, 4, stop);
    ASSERT_TRUE(result);
    // The suggestion must cost exactly what was asked, no matter which signs were on screen.
    EXPECT_EQ(stakeOf(result->codes), request.stake);
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (request.kept[m]) {
            EXPECT_EQ(result->codes[m], request.current[m]) << "match " << m + 1;
        }
    }
    const ExpectedPayout exact = expectedPayout(result->codes, request.inputs);
    ASSERT_TRUE(exact.forecast);
    // Compared for equality and not nearness: the search must report the very forecast that
    // expectedPayout() gives for the same signs.
    EXPECT_EQ(result->forecast, *exact.forecast);
    const double found = worth(result->forecast, request.goal);
    // The signs on screen are only a fair yardstick at the same price. The start-up signs have no
    // hedges, so this check runs for the two cases with Stake{0, 0} and is passed over for the
    // third.
    if (stakeOf(request.current) == request.stake) {
        EXPECT_GE(found, worthOf(request.current, request.inputs, request.goal));
    }
    const std::vector<SignCodeRow> around = everyNeighbour(result->codes, request.kept);
    // Without this, an empty list would let the loop pass without having checked anything.
    ASSERT_FALSE(around.empty());
    for (const SignCodeRow& other : around) {
        const double better = worthOf(other, request.inputs, request.goal);
        // Catches the −1 that worthOf() gives for a missing forecast, which would otherwise count
        // as not better.
        ASSERT_GE(better, 0);
        // Leaves 0,05 % of slack, so a neighbour may be ahead by up to 50 öre on 1 000 kr without
        // failing the test.
        EXPECT_LE(better, found * 1.0005);
    }
}

// The kept numbers set how many neighbours are priced. Without hedges, two secure and five
// U-matches are free: 7 × 2 changes of sign and 10 pairs × 9 trades make 104. In the hedged case
// matches 1 and 2 are kept plain, so both hedges must fall on the two free secure places.
INSTANTIATE_TEST_SUITE_P(
    Draw4970, LocalOptimum,
    ::testing::Values(
        OptimumCase{"noHedges", Stake{0, 0}, SearchGoal::AllClasses, {1, 2, 5, 6, 7, 8}},
        OptimumCase{
            "noHedgesTenToTwelve", Stake{0, 0}, SearchGoal::TenToTwelve, {1, 2, 5, 6, 7, 8}},
        OptimumCase{
            "aHalfAndAFullHedge", Stake{1, 1}, SearchGoal::AllClasses, {1, 2, 5, 6, 7, 8, 9}}),
    [](const auto& p) { return std::string(p.param.name); });

// Three secure matches and three U-matches free, so every kind of change has its turn.
const OptimumCase kKeptSeven{
    "keptSeven", Stake{0, 0}, SearchGoal::AllClasses, {1, 5, 6, 7, 8, 9, 10}};

// Work split over threads can finish in any order, so equally good systems must be told apart by a
// fixed rule and not by who came first. The result on one thread is the yardstick, and the results
// on two and four must equal it.
TEST(Search, givesTheSameSuggestionOnAnyNumberOfThreads)
{
    const SearchRequest request = request4970(kKeptSeven);
    const std::atomic<bool> stop{false};
    const auto one = searchBestSystem(request, 1, stop);
    ASSERT_TRUE(one);
    for (const int threads : {2, 4}) {
        EXPECT_EQ(searchBestSystem(request, threads, stop), one) << threads << " threads";
    }
}

// A made-up week of thirteen matches alike, every sign 1 likely and underplayed: nothing kept,
// so every way to play it is open.
TEST(Search, beatsTheSignsOnScreenAndTheFavourites)
{
    // Expects no particular system, only that the result is no worse than two easy starting
    // points.
    SearchRequest request;
    request.inputs = madeUpWeek();
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        request.inputs.ownPercent[m] = OwnPercent{60, 20, 20};
        request.inputs.draw.matches[m].publicPercent = std::array<int, 3>{20, 40, 40};
    }
    request.stake = Stake{0, 0};
    // Four secure matches at 2, 4, 6 and 10, so the row is a playable system at the stake asked
    // for. Matches 1, 4, 8 and 10 are on signs less likely than 1, which leaves plain room for
    // improvement.
    request.current = test::codesFromTexts({"U X ", "S1  ", "U1  ", "S  2", "U1  ", "S1  ", "U1  ",
                                            "U  2", "U1  ", "S X ", "U1  ", "U1  ", "U1  "});
    const std::atomic<bool> stop{false};
    const auto result = searchBestSystem(request, 4, stop);
    ASSERT_TRUE(result);
    const double found = worth(result->forecast, request.goal);
    EXPECT_GE(found, worthOf(request.current, request.inputs, request.goal));
    // The favourites play 1 in each match here, so this is the harder of the two bounds.
    EXPECT_GE(found, worthOf(favouritesSystem(request.inputs, request.stake), request.inputs,
                             request.goal));
    // More than one system must have been priced, which rules out a search that hands back its
    // first candidate.
    EXPECT_GT(result->evaluated, 1);
}

// A stop leads to an empty result and not to the best system so far, so a caller need not tell a
// half-done search from a finished one.
TEST(Search, endsAtOnceWhenStoppedBeforeItBegins)
{
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(searchBestSystem(request4970(kKeptSeven), 4, stop));
}

// The search reports, the player presses "Avbryt" on the window's thread, the search gives up.
TEST(Search, givesUpWhenStoppedFromAnotherThread)
{
    SearchRequest request = request4970(kKeptSeven);
    // Nothing kept makes the search as wide as it can be, which gives it time to report before it
    // is done.
    request.kept = {};
    // Atomic because this thread sets it while the search reads it without holding the mutex.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    // Both flags are read and written only under the mutex; they carry the two halves of the
    // handshake, "a report has come" and "the stop is set".
    bool reported = false;
    bool stopped = false;
    std::optional<SearchResult> result;
    std::thread search([&] {
        // The progress callback runs inside the search, so blocking in it holds up the thread that
        // made the report. Once stopped is true, later reports pass straight through.
        result = searchBestSystem(request, 2, stop, [&](const SearchProgress&) {
            std::unique_lock lock(mutex);
            reported = true;
            changed.notify_all();
            // Holds the search here until the stop is set, so it cannot end first.
            changed.wait(lock, [&] { return stopped; });
        });
        // Should it end without a report, the wait below ends too, and the check fails.
        const std::lock_guard lock(mutex);
        // By now the result has been written. Setting the flag again does no harm when a report
        // came earlier, and it saves the main thread from waiting for ever when none did.
        reported = true;
        changed.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        // The condition is tested before waiting and again after each wake-up, so neither a report
        // that came before this line nor a spurious wake-up can upset the order.
        changed.wait(lock, [&] { return reported; });
        // Set before the callback can be let go: the callback needs the mutex to see stopped, so
        // by the time it returns to the search the stop is already visible.
        stop = true;
        stopped = true;
    }
    // The lock has been released by now, so a woken callback can take it at once.
    changed.notify_all();
    // Must come before the result is looked at, since the other thread writes to it; the join also
    // makes that write visible here.
    search.join();
    EXPECT_FALSE(result);
}

TEST(Search, reportsItsProgressAndTheBestSoFar)
{
    const SearchRequest request = request4970(kKeptSeven);
    std::vector<SearchProgress> reports;
    // Reports may come from whichever thread is working, so the list is guarded while it grows.
    // The loop below reads it without the lock, after the search has returned.
    std::mutex mutex;
    const std::atomic<bool> stop{false};
    const auto result = searchBestSystem(request, 2, stop, [&](const SearchProgress& progress) {
        const std::lock_guard lock(mutex);
        reports.push_back(progress);
    });
    ASSERT_TRUE(result);
    // With a single report the comparisons between one report and the next would prove nothing.
    ASSERT_GE(reports.size(), 2U);
    double fraction = 0;
    double best = 0;
    for (const SearchProgress& report : reports) {
        // The fraction may stand still between two reports but never go back, so a progress bar
        // driven by it does not jump backwards.
        EXPECT_GE(report.fraction, fraction);
        EXPECT_LE(report.fraction, 1.0);
        fraction = report.fraction;
        ASSERT_TRUE(report.bestSoFar);
        // The total is the right figure to follow because kKeptSeven asks for all classes. With
        // the narrower goal the total could fall while the goal's own worth rose.
        EXPECT_GE(report.bestSoFar->total, best);
        best = report.bestSoFar->total;
    }
    // The final suggestion may be better than the last one reported, but never worse.
    EXPECT_LE(best, result->forecast.total);
}

} // namespace
} // namespace trivane
