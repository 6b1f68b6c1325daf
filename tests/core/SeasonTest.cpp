// SPDX-License-Identifier: GPL-3.0-or-later
#include "Draw4970.h"
#include "Fixtures.h"
#include "core/season/SeasonRecord.h"
#include "core/season/SeasonSums.h"
#include "core/season/SeasonTable.h"
#include "core/season/SeasonWeek.h"
#include "core/week/Week.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>

namespace trivane {
namespace {

// Pins the season bookkeeping by feeding hand-worked weeks through it and comparing exact texts,
// sums and bytes. One small set of lettered weeks, built afresh for each call, runs through the
// table cells, the year filter, the totals line, the chart and the spreadsheet, so a change to one
// of those weeks moves the expected values in several suites at once. The later tests follow a
// week's life instead: kept from the screen or read from a report, matched to a result, settled,
// written to a record and read back. Money is counted in whole öre, apart from expected values,
// which are kronor in doubles and are compared with a tolerance where they are summed.
#define NBSP "\xC2\xA0"
// Each of these characters is a literal of its own because a hex escape swallows every hex digit
// that follows it. Written in one literal, the 078 after a no-break space would be read as part of
// the escape. Neighbouring literals are joined only after their escapes have been read, so "15"
// NBSP "078" comes out right.
#define DASH "\xE2\x80\x93"
// The typographic minus, three bytes in UTF-8, is what the on-screen texts use. The spreadsheet
// tests further down expect the plain ASCII hyphen instead, so the two must not be swapped.
#define MINUS "\xE2\x88\x92"

// Sets only the two settlement fields that the table, totals, chart and spreadsheet tests depend
// on; the others keep their defaults. fullWeek() builds a settlement with every field set, for the
// record tests.
SeasonSettlement paid(std::int64_t payoutOre, int bestRight)
{
    SeasonSettlement settled;
    settled.payoutOre = payoutOre;
    settled.bestRight = bestRight;
    return settled;
}

// The stake is not a parameter: it follows from the rows at 1 kr, or 100 öre, each, so 480 rows
// give 48 000 öre. Sign codes and close of play are left at their defaults, and a test that needs
// a close sets it afterwards.
SeasonWeek week(std::int64_t key, LocalDateTime moment, long long rows,
                std::optional<int> drawNumber, std::optional<double> expectedKronor,
                std::optional<SeasonSettlement> settlement)
{
    SeasonWeek w;
    w.key = key;
    w.moment = moment;
    w.reportPath = "/home/spelare/Trivane-" + std::to_string(key) + ".txt";
    w.rows = rows;
    w.stakeOre = rows * 100;
    w.drawNumber = drawNumber;
    // Without an expected value the week gets no forecast at all, not one of 0 kr. The difference
    // shows in week C: a dash in the table, and no share in the expected sums.
    if (expectedKronor) {
        w.expected = SeasonForecast{*expectedKronor, 20'000'000, std::nullopt, {}};
    }
    w.settlement = settlement;
    return w;
}

// Five weeks over two years, worked by hand:
//   A 2026-09-05, draw 4970, 480 rows, worth 390,40 kr, paid 15 078,00 kr (net 14 598,00)
//   B 2026-09-12, draw 4971, 80 rows, worth 61,50 kr, paid nothing (net −80,00)
//   C 2026-09-19, read from its report, 160 rows, worth not shown, paid 49,50 kr (net −110,50)
//   D 2025-12-27, draw 4960, 240 rows, worth 120,25 kr, not settled
//   E 2026-09-26, draw 4973, 6 480 rows, worth 5 400,00 kr, not settled
std::map<char, SeasonWeek> season()
{
    // Keys run 1 to 5 in step with the letters, which keysOf() relies on to turn weeks back into
    // letters. D has key 4 but the earliest date, so sorting by key and sorting by moment give
    // different orders.
    return {
        {'A', week(1, {2026, 9, 5, 10, 15, 0}, 480, 4970, 390.40, paid(1'507'800, 12))},
        {'B', week(2, {2026, 9, 12, 9, 0, 0}, 80, 4971, 61.50, paid(0, 9))},
        {'C', week(3, {2026, 9, 19, 11, 30, 0}, 160, std::nullopt, std::nullopt, paid(4'950, 10))},
        {'D', week(4, {2025, 12, 27, 14, 0, 0}, 240, 4960, 120.25, std::nullopt)},
        {'E', week(5, {2026, 9, 26, 15, 45, 0}, 6480, 4973, 5400.0, std::nullopt)},
    };
}

// Keeps the order of the letters, so "BA" gives B before A, and a test can index the result by
// position. A letter outside A to E makes at() throw, which fails the test.
std::vector<SeasonWeek> weeksNamed(const std::string& names)
{
    const auto all = season();
    std::vector<SeasonWeek> weeks;
    for (const char name : names) {
        weeks.push_back(all.at(name));
    }
    return weeks;
}

std::string keysOf(const std::vector<SeasonWeek>& weeks)
{
    std::string keys;
    for (const SeasonWeek& w : weeks) {
        // The reverse of the letters in season(): key 1 gives A and key 5 gives E. It makes an
        // order of weeks readable as one short string in a failure message.
        keys += static_cast<char>('A' + w.key - 1);
    }
    return keys;
}

// ---- the table's cells ----

struct RowCase {
    const char* name;
    char week;
    SeasonRowTexts texts;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it, a struct with no stream operator is shown as raw bytes. The other PrintTo overloads do the
// same for their own case types.
void PrintTo(const RowCase& row, std::ostream* os)
{
    *os << row.name;
}

class SeasonRow : public ::testing::TestWithParam<RowCase> {};

// The eight cells are compared as one value, so a single wrong column fails the case.
TEST_P(SeasonRow, writesMoneyAsThePayoutBox)
{
    EXPECT_EQ(seasonRowTexts(season().at(GetParam().week)), GetParam().texts);
}

// The worth column is rounded to the nearest krona: 390,40 gives 390 and 61,50 gives 62. Win and
// net keep their öre, as in 15 078,00 − 480 = 14 598,00. A dash means not known, so B, settled
// with nothing, shows 0,00 kr where the unsettled D shows a dash.
INSTANTIATE_TEST_SUITE_P(
    Weeks, SeasonRow,
    ::testing::Values(
        RowCase{"settledWithAWin",
                'A',
                {"2026-09-05", "4970", "480", "480 kr", "390 kr", "12", "15" NBSP "078,00 kr",
                 "14" NBSP "598,00 kr"}},
        RowCase{"settledWithNothing",
                'B',
                {"2026-09-12", "4971", "80", "80 kr", "62 kr", "9", "0,00 kr", MINUS "80,00 kr"}},
        RowCase{"readFromItsReport",
                'C',
                {"2026-09-19", DASH, "160", "160 kr", DASH, "10", "49,50 kr", MINUS "110,50 kr"}},
        RowCase{
            "notSettled", 'D', {"2025-12-27", "4960", "240", "240 kr", "120 kr", DASH, DASH, DASH}},
        RowCase{"thousandsGrouped",
                'E',
                {"2026-09-26", "4973", "6" NBSP "480", "6" NBSP "480 kr", "5" NBSP "400 kr", DASH,
                 DASH, DASH}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the year filter ----

TEST(SeasonYears, latestFirstEachOnce)
{
    // Four of the five weeks fall in 2026 and must give that year only once. No weeks give an
    // empty list, not an error.
    EXPECT_EQ(seasonYears(weeksNamed("ABCDE")), (std::vector<int>{2026, 2025}));
    EXPECT_EQ(seasonYears({}), std::vector<int>{});
}

struct FilterCase {
    const char* name;
    // No value means no filtering, so weeks of every year are kept.
    std::optional<int> year;
    const char* newestFirst;
};

void PrintTo(const FilterCase& row, std::ostream* os)
{
    *os << row.name;
}

class YearFilter : public ::testing::TestWithParam<FilterCase> {};

// The weeks go in as A, B, C, D, E, which is neither date order nor its reverse because D is from
// 2025. The expected ECBAD can therefore only come from ordering by moment.
TEST_P(YearFilter, keepsTheYearsWeeksNewestFirst)
{
    EXPECT_EQ(keysOf(weeksOfYear(weeksNamed("ABCDE"), GetParam().year)), GetParam().newestFirst);
}

INSTANTIATE_TEST_SUITE_P(Years, YearFilter,
                         ::testing::Values(FilterCase{"allYears", std::nullopt, "ECBAD"},
                                           FilterCase{"thisYear", 2026, "ECBA"},
                                           FilterCase{"lastYear", 2025, "D"},
                                           FilterCase{"noWeeks", 2024, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// With equal moments the tie goes to B, which has the higher key, 2 against 1, and also stands
// later in the list.
TEST(YearFilter, sameMomentPutsTheLaterKeptFirst)
{
    std::vector<SeasonWeek> weeks = weeksNamed("AB");
    weeks[1].moment = weeks[0].moment;
    EXPECT_EQ(keysOf(weeksOfYear(weeks, std::nullopt)), "BA");
}

// ---- the totals line ----

struct TotalsCase {
    const char* name;
    const char* weeks;
    std::optional<int> year;
    // Sums as worked by hand; the fields are, in order, weeks, unsettled weeks, stake, win, net,
    // expected value and the stake behind that expected value.
    SeasonTotals totals;
    const char* text;
};

void PrintTo(const TotalsCase& row, std::ostream* os)
{
    *os << row.name;
}

class SeasonTotalsLine : public ::testing::TestWithParam<TotalsCase> {};

// Fields are checked one at a time so that a failure names the sum that went wrong, and the text
// is checked last because it is written from those sums. The öre sums are integers and must match
// exactly; the expected value is a sum of doubles, so it gets a tolerance of 1e-9.
TEST_P(SeasonTotalsLine, sumsToTheOre)
{
    const TotalsCase& row = GetParam();
    const SeasonTotals totals = seasonTotals(weeksOfYear(weeksNamed(row.weeks), row.year));
    EXPECT_EQ(totals.weeks, row.totals.weeks);
    EXPECT_EQ(totals.unsettled, row.totals.unsettled);
    EXPECT_EQ(totals.stakeOre, row.totals.stakeOre);
    EXPECT_EQ(totals.winOre, row.totals.winOre);
    EXPECT_EQ(totals.netOre, row.totals.netOre);
    EXPECT_NEAR(totals.expectedKronor, row.totals.expectedKronor, 1e-9);
    // Counts the stake only of weeks that have an expected value, so that the expected return per
    // krona compares like with like. For the five weeks C's 16 000 öre drop out: 744 000 − 16 000
    // = 728 000.
    EXPECT_EQ(totals.expectedStakeOre, row.totals.expectedStakeOre);
    EXPECT_EQ(seasonTotalsText(totals), row.text);
}

// Stakes 480 + 80 + 160 + 240 + 6 480 = 7 440 kr; paid 15 078,00 + 0 + 49,50 = 15 127,50 kr;
// net 15 127,50 − 7 440 = 7 687,50 kr; 15 127,50 / 7 440 = 2,033; worth 390,40 + 61,50 +
// 120,25 + 5 400 = 5 972,15 kr of 7 280 kr staked on those weeks = 0,820.
INSTANTIATE_TEST_SUITE_P(
    Seasons, SeasonTotalsLine,
    ::testing::Values(
        TotalsCase{"allYearsTwoUnsettled", "ABCDE", std::nullopt,
                   SeasonTotals{5, 2, 744'000, 1'512'750, 768'750, 5972.15, 728'000},
                   "Säsongen: 5 veckor, insats 7" NBSP "440 kr, vinst 15" NBSP "127 kr, netto "
                   "7" NBSP "687 kr, 2,03 kr per krona; förväntat 0,82 kr per krona; 2 veckor "
                   "utan resultat"},
        // 720 000 öre staked, 15 127,50 kr paid: 2,101; worth 5 851,90 of 7 040 kr: 0,831.
        TotalsCase{"thisYear", "ABCDE", 2026,
                   SeasonTotals{4, 1, 720'000, 1'512'750, 792'750, 5851.90, 704'000},
                   "Säsongen: 4 veckor, insats 7" NBSP "200 kr, vinst 15" NBSP "127 kr, netto "
                   "7" NBSP "927 kr, 2,10 kr per krona; förväntat 0,83 kr per krona; 1 vecka "
                   "utan resultat"},
        // 120,25 of 240 kr: 0,501.
        TotalsCase{"lastYearOnlyUnsettled", "ABCDE", 2025,
                   SeasonTotals{1, 1, 24'000, 0, -24'000, 120.25, 24'000},
                   "Säsongen: 1 vecka, insats 240 kr, vinst 0 kr, netto " MINUS "240 kr, 0,00 kr "
                   "per krona; förväntat 0,50 kr per krona; 1 vecka utan resultat"},
        // Net −110,50 kr is written −111 kr, so that 49 − 160 reads right; 49,50 / 160 = 0,309.
        TotalsCase{"netRoundedDownBelowZero", "C", std::nullopt,
                   SeasonTotals{1, 0, 16'000, 4'950, -11'050, 0, 0},
                   "Säsongen: 1 vecka, insats 160 kr, vinst 49 kr, netto " MINUS "111 kr, 0,31 kr "
                   "per krona; förväntat " DASH},
        // 15 078 + 0 − 560: two settled weeks; 451,90 of 560 kr = 0,807.
        TotalsCase{"allSettled", "BA", std::nullopt,
                   SeasonTotals{2, 0, 56'000, 1'507'800, 1'451'800, 451.90, 56'000},
                   "Säsongen: 2 veckor, insats 560 kr, vinst 15" NBSP "078 kr, netto 14" NBSP
                   "518 kr, 26,93 kr per krona; förväntat 0,81 kr per krona"},
        TotalsCase{"noWeeks", "ABCDE", 2024, SeasonTotals{}, "Säsongen: inga veckor"}),
    [](const auto& p) { return std::string(p.param.name); });

// 24 weeks of 480 kr, 8 340 kr won in one of them, each worth 388,75 kr: 11 520 kr staked,
// 8 340 / 11 520 = 0,724, 9 330 / 11 520 = 0,810; worth so far 9 330 − 11 520 = −2 190 kr.
std::vector<SeasonWeek> twentyFourWeeks()
{
    std::vector<SeasonWeek> weeks;
    for (int n = 0; n < 24; ++n) {
        // Four dates a month over January to June: n = 0 gives 1 January, n = 10 gives 15 March
        // and n = 23 gives 22 June. The dates are distinct and rising, and each exists in its
        // month.
        const LocalDateTime saturday{2026, 1 + n / 4, 1 + 7 * (n % 4), 12, 0, 0};
        // Only n = 10, the eleventh week, wins. The others are settled with a payout of 0 rather
        // than left unsettled, so the totals text must end without a count of weeks lacking a
        // result.
        weeks.push_back(week(n + 1, saturday, 480, 4900 + n, 388.75,
                             paid(n == 10 ? 834'000 : 0, n == 10 ? 12 : 8)));
    }
    return weeks;
}

TEST(SeasonTotalsLine, aWholeSeason)
{
    EXPECT_EQ(seasonTotalsText(seasonTotals(twentyFourWeeks())),
              "Säsongen: 24 veckor, insats 11" NBSP "520 kr, vinst 8" NBSP "340 kr, netto " MINUS
              "3" NBSP "180 kr, 0,72 kr per krona; förväntat 0,81 kr per krona");
    // The description gives the running sums at the last point. The net there is 8 340 − 11 520 =
    // −3 180 kr, the same as in the totals line above.
    EXPECT_EQ(seasonChartDescription(seasonSeries(twentyFourWeeks())),
              "Netto hittills " MINUS "3" NBSP "180 kr, värt hittills " MINUS "2" NBSP "190 kr");
}

// ---- the chart ----

TEST(SeasonChart, runsOldestFirst)
{
    // D, A, B, C, E: each week's net (paid less staked) and worth (expected less staked, for
    // the weeks that had one) added to the last.
    const std::vector<SeasonPoint> points = seasonSeries(weeksNamed("ABCDE"));
    // An ASSERT rather than an EXPECT, because the loop below uses the index on three arrays of
    // five; a longer series would read past their ends.
    ASSERT_EQ(points.size(), 5u);
    // A week without a settlement counts as its stake lost, so D starts the line at −24 000. Then
    // A adds 1 507 800 − 48 000, B takes 8 000, C takes 11 050 and E takes 648 000, which ends at
    // 768 750 öre.
    const std::array<std::int64_t, 5> net = {-24'000, 1'435'800, 1'427'800, 1'416'750, 768'750};
    // D gives 120,25 − 240 = −119,75, A adds −89,60 and B −18,50. C has no expected value, so the
    // line stays level at −227,85 there, and E then adds 5 400 − 6 480 = −1 080.
    const std::array<double, 5> worth = {-119.75, -209.35, -227.85, -227.85, -1307.85};
    // The day of the month differs between the five weeks, so it is enough to prove the order D,
    // A, B, C, E.
    const std::array<int, 5> days = {27, 5, 12, 19, 26};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].moment.day, days[i]) << i;
        EXPECT_EQ(points[i].netOre, net[i]) << i;
        EXPECT_NEAR(points[i].worthKronor, worth[i], 1e-9) << i;
    }
    EXPECT_EQ(seasonChartDescription(points),
              "Netto hittills 7" NBSP "687 kr, värt hittills " MINUS "1" NBSP "308 kr");
    EXPECT_EQ(seasonChartDescription({}), "Inga veckor");
}

struct AmountCase {
    const char* name;
    std::int64_t ore;
    // Whole kronor are rounded towards minus infinity, not towards zero: 1 öre gives 0 kr but −1
    // öre gives −1 kr.
    const char* whole;
    const char* withOre;
};

void PrintTo(const AmountCase& row, std::ostream* os)
{
    *os << row.name;
}

class SignedAmounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(SignedAmounts, carryARealMinus)
{
    EXPECT_EQ(signedWholeKronorText(GetParam().ore), GetParam().whole);
    EXPECT_EQ(signedKronorAndOreText(GetParam().ore), GetParam().withOre);
}

// The last case shows both rules at once. −318 050 öre is −3 180,50 kr, written exactly with its
// öre but as −3 181 kr in whole kronor. Zero carries no sign in either form.
INSTANTIATE_TEST_SUITE_P(
    Amounts, SignedAmounts,
    ::testing::Values(AmountCase{"zero", 0, "0 kr", "0,00 kr"},
                      AmountCase{"oneOre", 1, "0 kr", "0,01 kr"},
                      AmountCase{"minusOneOre", -1, MINUS "1 kr", MINUS "0,01 kr"},
                      AmountCase{"minusWholeKrona", -100, MINUS "1 kr", MINUS "1,00 kr"},
                      AmountCase{"thousands", 1'507'850, "15" NBSP "078 kr", "15" NBSP "078,50 kr"},
                      AmountCase{"minusThousands", -318'050, MINUS "3" NBSP "181 kr",
                                 MINUS "3" NBSP "180,50 kr"}),
    [](const auto& p) { return std::string(p.param.name); });

// The axis function takes kronor, not öre, and leaves out the unit: 12000 becomes 12 000 with a
// no-break space between the groups.
TEST(SeasonChart, axisGroupsThousands)
{
    EXPECT_EQ(axisKronorText(-3000), MINUS "3" NBSP "000");
    EXPECT_EQ(axisKronorText(12000), "12" NBSP "000");
    EXPECT_EQ(axisKronorText(0), "0");
}

// ---- the weeks whose result is still to be asked for ----

struct AwaitingCase {
    const char* name;
    long long now; // UTC seconds
    const char* oldestFirst;
};

void PrintTo(const AwaitingCase& row, std::ostream* os)
{
    *os << row.name;
}

class AwaitingResult : public ::testing::TestWithParam<AwaitingCase> {};

// D closes 2025-12-27 15:59 CET, E 2026-09-26 15:59 CEST, F names its draw but not its close;
// A, B and C are settled or have no draw number.
TEST_P(AwaitingResult, namesClosedDrawsNotSettled)
{
    // The letters are given in order, so positions 3 and 4 below are D and E.
    std::vector<SeasonWeek> weeks = weeksNamed("ABCDE");
    weeks[3].closeOfPlay = "2025-12-27T15:59:00+01:00";
    // The offset in the text decides the instant: 15:59 at +02:00 is 13:59 UTC, the moment the
    // first case uses. D's close lies in winter time and carries +01:00.
    weeks[4].closeOfPlay = "2026-09-26T15:59:00+02:00";
    // Key 6 reads back as F. With a draw number but no close of play there is nothing to wait for,
    // so F is listed at every moment tried, even at 0 when no known close has passed.
    weeks.push_back(week(6, {2026, 10, 3, 9, 0, 0}, 80, 4974, std::nullopt, std::nullopt));
    std::string keys;
    for (const SeasonWeek& w : weeksAwaitingResult(weeks, GetParam().now)) {
        keys += static_cast<char>('A' + w.key - 1);
    }
    // The string checks both which weeks are chosen and that they come oldest first. A draw counts
    // as closed from the very second of its close: E is listed at 1790431140 but not one second
    // earlier.
    EXPECT_EQ(keys, GetParam().oldestFirst);
}

// 2026-09-26 13:59 UTC is 1790431140.
INSTANTIATE_TEST_SUITE_P(Moments, AwaitingResult,
                         ::testing::Values(AwaitingCase{"atEsClose", 1790431140, "DEF"},
                                           AwaitingCase{"justBeforeEsClose", 1790431139, "DF"},
                                           AwaitingCase{"beforeAnyClose", 0, "F"}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the spreadsheet ----

#define BOM "\xEF\xBB\xBF"
// Begins with the UTF-8 byte order mark, which tells a spreadsheet how to read the å and ä in the
// column names, and ends with a CRLF as each row does. It is a macro, not a constant, so that it
// can be joined to the literals that follow it.
#define HEADER BOM "Vecka;Omgång;Rader;Insats;Förväntat;Rätt;Vinst;Netto\r\n"

struct CsvCase {
    const char* name;
    std::optional<int> year;
    const char* bytes;
};

void PrintTo(const CsvCase& row, std::ostream* os)
{
    *os << row.name;
}

class SeasonCsv : public ::testing::TestWithParam<CsvCase> {};

// weeksOfYear() hands the weeks over newest first, while the file must list them oldest first, so
// the turn is part of what seasonCsv() is tested for.
TEST_P(SeasonCsv, isByteExact)
{
    EXPECT_EQ(seasonCsv(weeksOfYear(weeksNamed("ABCDE"), GetParam().year)), GetParam().bytes);
}

// The cells differ from the table's on purpose: no thousands grouping, no "kr", an ASCII hyphen as
// minus, and the expected value with its öre. A missing value is an empty cell, so the unsettled D
// ends in three semicolons and C has nothing between the two after its date. A year without weeks
// still gives the heading row.
INSTANTIATE_TEST_SUITE_P(
    Files, SeasonCsv,
    ::testing::Values(CsvCase{"allYearsOldestFirst", std::nullopt,
                              HEADER "2025-12-27;4960;240;240,00;120,25;;;\r\n"
                                     "2026-09-05;4970;480;480,00;390,40;12;15078,00;14598,00\r\n"
                                     "2026-09-12;4971;80;80,00;61,50;9;0,00;-80,00\r\n"
                                     "2026-09-19;;160;160,00;;10;49,50;-110,50\r\n"
                                     "2026-09-26;4973;6480;6480,00;5400,00;;;\r\n"},
                      CsvCase{"oneYear", 2025, HEADER "2025-12-27;4960;240;240,00;120,25;;;\r\n"},
                      CsvCase{"noWeeks", 2024, HEADER}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- keeping and settling ----

LocalDateTime kSaturday{2026, 9, 12, 11, 0, 0};

TEST(KeptWeek, takesTheSystemAndTheDrawOnScreen)
{
    Week w;
    // No system has been accepted in this fresh Week yet, so there is nothing to keep.
    EXPECT_EQ(keptWeek(w, "/tmp/x.txt", std::nullopt), std::nullopt);
    w.setDraw(*checkDraw(test::rawDraw4970(), 4970).draw);
    // The callback receives the generated system and answers with the moment it was dealt with.
    // Returning kSaturday stands in for writing a report, and that moment must turn up as the kept
    // week's moment.
    w.accept([](const GeneratedSystem&) { return std::optional<LocalDateTime>(kSaturday); });
    const SeasonForecast worth{61.5, 1'424'395, 5'000'000, {}};
    const auto kept = keptWeek(w, "/home/spelare/Trivane-260912.txt", worth);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moment, kSaturday);
    EXPECT_EQ(kept->reportPath, "/home/spelare/Trivane-260912.txt");
    // No signs were changed after the Week was made, so the start-up signs are expected: 80 rows
    // and, at 100 öre each, a stake of 8 000 öre.
    EXPECT_EQ(kept->signCodes, test::startUpCodes());
    EXPECT_EQ(kept->rows, 80);
    EXPECT_EQ(kept->stakeOre, 8'000);
    EXPECT_EQ(kept->drawNumber, 4970);
    // The close comes from the draw that was set and is kept as text with its offset, the form
    // weeksAwaitingResult() is tested with.
    EXPECT_EQ(kept->closeOfPlay, "2026-09-12T15:59:00+02:00");
    EXPECT_EQ(kept->expected, worth);
    EXPECT_EQ(kept->settlement, std::nullopt);
}

TEST(KeptWeek, readFromAReportHasNoDraw)
{
    // Four hedged secure matches, a half and a full: 480 rows.
    const SeasonWeek w = reportedWeek(test::mixedExampleCodes(), kSaturday, "/r/Trivane-1.txt");
    // Rows and stake are worked out from the sign codes alone: 80 rows without hedges, times 2 for
    // the half hedge and 3 for the full one.
    EXPECT_EQ(w.rows, 480);
    EXPECT_EQ(w.stakeOre, 48'000);
    // With no draw number, such a week can only be matched to a result by its date; the SettledBy
    // cases cover that.
    EXPECT_EQ(w.drawNumber, std::nullopt);
    EXPECT_EQ(w.expected, std::nullopt);
}

TEST(Settlement, isWhatThePayoutBoxShows)
{
    // The mixed example's 480 rows against 11X211XX22XX1: 1 row of 13, 6 of 12, 20 of 11 and
    // 49 of 10; at 59 266, 736, 49 and 16 kr that is 59 266 + 4 416 + 980 + 784 = 65 446 kr.
    DrawResult result;
    result.drawNumber = 4973;
    const std::string row = "11X211XX22XX1";
    for (std::size_t m = 0; m < row.size(); ++m) {
        // Any character other than 1 and X becomes a 2, which holds only because the literal above
        // contains nothing else. Its thirteen characters fill one outcome per match.
        result.outcomes[m] = row[m] == '1' ? Sign::One : row[m] == 'X' ? Sign::X : Sign::Two;
    }
    // The second figure of each pair is the amount in öre for one row, from 13 right down to 10,
    // and is what amountOre must repeat. The payout is 1 × 5 926 600 + 6 × 73 600 + 20 × 4 900 +
    // 49 × 1 600 = 6 544 600 öre.
    result.classes = {{{77, 5'926'600}, {2323, 73'600}, {27557, 4'900}, {177671, 1'600}}};
    const SeasonSettlement settled = settlementOf(test::mixedExampleCodes(), result);
    EXPECT_EQ(settled.resultRow, result.outcomes);
    EXPECT_EQ(settled.winningRows, (WinningRows{1, 6, 20, 49}));
    EXPECT_EQ(settled.amountOre, (std::array<std::int64_t, 4>{5'926'600, 73'600, 4'900, 1'600}));
    EXPECT_EQ(settled.payoutOre, 6'544'600);
    EXPECT_EQ(settled.bestRight, 13);
}

struct SettleCase {
    const char* name;
    std::optional<int> weekDraw;
    LocalDateTime moment;
    // How many minutes the clock behind the week's moment runs ahead of UTC: 120 for Swedish
    // summer time, 60 for British.
    int offsetMinutes;
    int resultDraw;
    bool withDraw;
    bool settles;
};

void PrintTo(const SettleCase& row, std::ostream* os)
{
    *os << row.name;
}

class SettledBy : public ::testing::TestWithParam<SettleCase> {};

// A draw number on the week decides alone: it settles without the draw being at hand, and a
// different number refuses even when the date fits. Only a week without a number falls back on its
// moment, which must lie within the draw's opening hours.
TEST_P(SettledBy, theDrawNumberElseTheDrawsWeek)
{
    const SettleCase& row = GetParam();
    Draw draw;
    draw.drawNumber = 4970;
    draw.regOpenTime = "2026-09-06T18:00:00+02:00";
    // The close itself still belongs to the draw's week, so 15:59 settles. At the other end, 17:59
    // on the opening day is one minute too early.
    draw.regCloseTime = "2026-09-12T15:59:00+02:00";
    SeasonWeek w;
    w.drawNumber = row.weekDraw;
    w.moment = row.moment;
    // Without the draw there are no opening hours to compare with, so a week that lacks a number
    // cannot be settled.
    EXPECT_EQ(settledBy(w, row.resultDraw, row.withDraw ? std::optional(draw) : std::nullopt,
                        row.offsetMinutes),
              row.settles);
}

// In the case on another clock, 15:00 at 60 minutes ahead is 14:00 UTC, while the close is 13:59
// UTC. Comparing the wall-clock times alone would wrongly accept it. The last case has a fitting
// date, but the result belongs to 4971 and the draw at hand is 4970.
INSTANTIATE_TEST_SUITE_P(
    Weeks, SettledBy,
    ::testing::Values(
        SettleCase{"itsDraw", 4970, {2026, 9, 12, 11, 0, 0}, 120, 4970, false, true},
        SettleCase{
            "anotherDrawThoughInItsWeek", 4969, {2026, 9, 12, 11, 0, 0}, 120, 4970, true, false},
        SettleCase{
            "noDrawMadeInTheWeek", std::nullopt, {2026, 9, 12, 11, 0, 0}, 120, 4970, true, true},
        SettleCase{
            "noDrawAtTheClose", std::nullopt, {2026, 9, 12, 15, 59, 0}, 120, 4970, true, true},
        // 15:00 in London is 16:00 in Stockholm, past the close.
        SettleCase{"noDrawAfterTheCloseOnAnotherClock",
                   std::nullopt,
                   {2026, 9, 12, 15, 0, 0},
                   60,
                   4970,
                   true,
                   false},
        SettleCase{"noDrawBeforeTheOpening",
                   std::nullopt,
                   {2026, 9, 6, 17, 59, 0},
                   120,
                   4970,
                   true,
                   false},
        SettleCase{"noDrawAndTheDrawNotKnown",
                   std::nullopt,
                   {2026, 9, 12, 11, 0, 0},
                   120,
                   4970,
                   false,
                   false},
        SettleCase{"noDrawAndTheResultOfAnother",
                   std::nullopt,
                   {2026, 9, 12, 11, 0, 0},
                   120,
                   4971,
                   true,
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

// Swedish changes the noun, the participle and "ingen" together between one and several, and zero
// takes the plural. The part about other files is left out when there are none.
TEST(ImportSummary, countsWeeksAndFilesThatWereNoReports)
{
    EXPECT_EQ(importSummaryText(12, 2), "12 veckor inlästa, 2 filer var inga rapporter");
    EXPECT_EQ(importSummaryText(1, 1), "1 vecka inläst, 1 fil var ingen rapport");
    EXPECT_EQ(importSummaryText(0, 0), "0 veckor inlästa");
}

// ---- the store's records ----

SeasonWeek fullWeek()
{
    // Starting from reportedWeek() makes the rows and the stake agree with the signs, which
    // weekFromRecord() insists on. Each optional field is then filled, so the round trip below
    // covers them all.
    SeasonWeek w = reportedWeek(test::mixedExampleCodes(), {2026, 9, 12, 9, 5, 7},
                                "/home/spelare/Trivane-260912.txt");
    w.key = 17;
    w.drawNumber = 4970;
    w.closeOfPlay = "2026-09-12T15:59:00+02:00";
    OwnPercentRow own{};
    // Only match 3 and match 13 get percentages of their own. The gaps show that empty matches
    // keep their places in the text, and the last match that nothing is cut off at the end.
    own[2] = OwnPercent{50, 30, 20};
    own[12] = OwnPercent{0, 0, 100};
    // The third figure, left empty in the short weeks above, is the jackpot.
    w.expected = SeasonForecast{390.40, 20'000'000, 10'000'000, own};
    SeasonSettlement settled;
    settled.resultRow = {Sign::One, Sign::One, Sign::X,   Sign::Two, Sign::One, Sign::One, Sign::X,
                         Sign::X,   Sign::Two, Sign::Two, Sign::X,   Sign::X,   Sign::One};
    settled.winningRows = {1, 6, 20, 49};
    settled.amountOre = {5'926'600, 73'600, 4'900, 1'600};
    settled.payoutOre = 6'544'600;
    settled.bestRight = 13;
    w.settlement = settled;
    return w;
}

TEST(SeasonRecords, holdTheWeekColumnByColumn)
{
    const SeasonRecord record = recordOf(fullWeek());
    EXPECT_EQ(record.moment, "2026-09-12 09:05:07");
    // Four characters for each match: S or U, then a place each for 1, X and 2, blank when the
    // sign is not played. Thirteen matches make 52 characters, and the trailing blanks count.
    EXPECT_EQ(record.signCodes, "S1  U X S X2U  2U1  S1X2U X U1  S  2U  2U1  U X U1  ");
    // Twelve semicolons part thirteen matches; a match without percentages is an empty field.
    EXPECT_EQ(record.ownPercent, ";;50 30 20;;;;;;;;;;0 0 100");
    EXPECT_EQ(record.resultRow, "11X211XX22XX1");
    EXPECT_EQ(weekFromRecord(record), fullWeek());
    // The same week stripped of each optional part must also survive the round trip, with absent
    // values coming back absent and not as zeros.
    SeasonWeek bare = fullWeek();
    bare.expected.reset();
    bare.settlement.reset();
    bare.drawNumber.reset();
    bare.closeOfPlay.reset();
    EXPECT_EQ(recordOf(bare).resultRow, std::nullopt);
    EXPECT_EQ(weekFromRecord(recordOf(bare)), bare);
}

struct RecordCase {
    const char* name;
    // Does one kind of damage to a record that is otherwise whole, so a refusal can be laid to
    // that damage.
    std::function<void(SeasonRecord&)> change;
};

void PrintTo(const RecordCase& row, std::ostream* os)
{
    *os << row.name;
}

class BrokenRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BrokenRecord, isNoWeek)
{
    SeasonRecord record = recordOf(fullWeek());
    GetParam().change(record);
    // A record with any such damage is refused outright; no partly filled week comes back.
    EXPECT_EQ(weekFromRecord(record), std::nullopt);
}

// Some cases need a count. 48 characters of signs are twelve matches instead of thirteen. 80 rows
// contradict signs that make 480, and 481 winning rows are more than those 480. "0100 0 0" adds up
// to 100 but its first figure has four digits, and 0226 is a year below 1000.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecord,
    ::testing::Values(
        RecordCase{"momentWithoutSeconds", [](SeasonRecord& r) { r.moment = "2026-09-12 09:05"; }},
        RecordCase{"yearOfThreeDigits", [](SeasonRecord& r) { r.moment = "0226-09-12 09:05:07"; }},
        RecordCase{"monthThirteen", [](SeasonRecord& r) { r.moment = "2026-13-12 09:05:07"; }},
        RecordCase{"letterInTheMoment", [](SeasonRecord& r) { r.moment = "2026-09-1x 09:05:07"; }},
        RecordCase{"signsCutShort", [](SeasonRecord& r) { r.signCodes.resize(48); }},
        RecordCase{"signNoCode", [](SeasonRecord& r) { r.signCodes[0] = 'Q'; }},
        // Five secure matches: no system of the program's.
        RecordCase{"signsNoSystem", [](SeasonRecord& r) { r.signCodes.replace(4, 4, "S X "); }},
        RecordCase{"rowsNotTheSystems", [](SeasonRecord& r) { r.rows = 80; }},
        RecordCase{"stakeNotTheSystems", [](SeasonRecord& r) { r.stakeOre = 1; }},
        RecordCase{"drawNumberZero", [](SeasonRecord& r) { r.drawNumber = 0; }},
        RecordCase{"expectedWithoutTurnover", [](SeasonRecord& r) { r.turnoverKronor.reset(); }},
        RecordCase{"expectedNotANumber", [](SeasonRecord& r) { r.expectedKronor = std::nan(""); }},
        RecordCase{"expectedBelowZero", [](SeasonRecord& r) { r.expectedKronor = -1; }},
        RecordCase{"jackpotWithoutExpected",
                   [](SeasonRecord& r) {
                       // Value, turnover and percentages all go, so only the jackpot is left of
                       // the forecast. Clearing the value alone would not tell which leftover
                       // caused the refusal.
                       r.expectedKronor.reset();
                       r.turnoverKronor.reset();
                       r.ownPercent.reset();
                   }},
        RecordCase{"ownPercentTwelveMatches",
                   [](SeasonRecord& r) { r.ownPercent = ";;;;;;;;;;;"; }},
        RecordCase{"ownPercentFourteenMatches",
                   [](SeasonRecord& r) { r.ownPercent = ";;;;;;;;;;;;;"; }},
        RecordCase{"ownPercentNot100",
                   [](SeasonRecord& r) { r.ownPercent = "50 30 21;;;;;;;;;;;;"; }},
        RecordCase{"ownPercentTwoFigures",
                   [](SeasonRecord& r) { r.ownPercent = "50 50;;;;;;;;;;;;"; }},
        RecordCase{"ownPercentLongFigure",
                   [](SeasonRecord& r) { r.ownPercent = "0100 0 0;;;;;;;;;;;;"; }},
        RecordCase{"resultRowLetter", [](SeasonRecord& r) { r.resultRow = "11X211XX22XXA"; }},
        RecordCase{"resultRowShort", [](SeasonRecord& r) { r.resultRow = "11X211XX22XX"; }},
        RecordCase{"settlementInPart", [](SeasonRecord& r) { r.payoutOre.reset(); }},
        RecordCase{"settlementWithoutResult", [](SeasonRecord& r) { r.resultRow.reset(); }},
        RecordCase{"winnersBeyondTheRows", [](SeasonRecord& r) { r.winningRows[3] = 481; }},
        RecordCase{"winnersBelowZero", [](SeasonRecord& r) { r.winningRows[0] = -1; }},
        RecordCase{"amountBelowZero", [](SeasonRecord& r) { r.amountOre[1] = -1; }},
        RecordCase{"bestRightFourteen", [](SeasonRecord& r) { r.bestRight = 14; }},
        RecordCase{"onlyAWinnerCount",
                   [](SeasonRecord& r) {
                       // Starts again from a week that was never settled, so the count set below
                       // is the only trace of a settlement.
                       r = recordOf(reportedWeek(test::startUpCodes(), {2026, 1, 1, 0, 0, 0}, ""));
                       r.winningRows[2] = 3;
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace trivane
