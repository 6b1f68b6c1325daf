// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawResult.h"
#include "core/grading/Payout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace trivane {
namespace {

// Draw 4973 as the operator's JSON gives it, field by field.
RawDrawResult draw4973()
{
    // This answer must stay acceptable as it stands. The refusal and acceptance cases below each
    // start from a fresh copy and change it, so an error added here would show up in place of the
    // one a case is about.
    RawDrawResult raw;
    // The state of the result field is held apart from the values, so a case can make it absent or
    // null while the matches and classes stay filled in. The two states are refused differently,
    // as NoResult and NotSettled.
    raw.resultField = RawDrawResult::ResultField::Object;
    raw.drawNumber = 4973;
    raw.cancelled = false;
    raw.regCloseTime = "2026-10-03T15:59:00+02:00";
    const char* outcomes[] = {"2", "2", "1", "2", "2", "X", "1", "1", "1", "X", "2", "1", "1"};
    // The list of matches is optional, so it has to be given an empty vector before the loop can
    // push into it through the arrow.
    raw.events.emplace();
    // Event numbers run from 1 to 13 while the outcomes array starts at 0, hence n - 1: match 6
    // takes outcomes[5], the first X.
    for (int n = 1; n <= 13; ++n) {
        raw.events->push_back({n, n == 1 ? "Kroatien - England" : "Match " + std::to_string(n),
                               RawDrawEvent::Outcome::Text, outcomes[n - 1]});
    }
    // The first value is the class number, counted down from 13 right: class 0 is 13 right and
    // class 3 is 10 right. Amounts stay text with a decimal comma here, because turning them into
    // öre is part of what is tested.
    raw.distribution = std::vector<RawPrizeClass>{{0, "13 rätt", 77, "59266,00"},
                                                  {1, "12 rätt", 2323, "736,00"},
                                                  {2, "11 rätt", 27557, "49,00"},
                                                  {3, "10 rätt", 177671, "16,00"}};
    return raw;
}

TEST(DrawResult, readsTheWorkedExample)
{
    // The second argument is the draw that was asked for. It matches the number in the answer
    // here; the anotherDraw case below shows the refusal when the two differ.
    const DrawReading reading = checkDrawResult(draw4973(), 4973);
    // An assertion that stops the test is needed because the next line dereferences the result. On
    // failure the refusal is printed as its number, which tells which check turned the answer
    // down.
    ASSERT_TRUE(reading.result) << static_cast<int>(reading.refusal);
    const DrawResult& r = *reading.result;
    EXPECT_EQ(r.drawNumber, 4973);
    const Sign O = Sign::One, X = Sign::X, T = Sign::Two;
    EXPECT_EQ(r.outcomes, (std::array<Sign, 13>{T, T, O, T, T, X, O, O, O, X, T, O, O}));
    EXPECT_EQ(r.descriptions[0], "Kroatien - England");
    // Amounts come out as whole öre: "59266,00" becomes 59266 x 100 + 0 = 5926600. The classes
    // stand in the order 13, 12, 11 and 10 right.
    EXPECT_EQ(r.classes, (std::array<PrizeClass, 4>{
                             {{77, 5926600}, {2323, 73600}, {27557, 4900}, {177671, 1600}}}));
    // A file names its own draw.
    EXPECT_EQ(checkDrawResult(draw4973(), std::nullopt).result, r);
}

// One way to spoil the good answer and the refusal it must lead to. The change edits the copy in
// place, and apart from it the answer is still draw 4973, so the refusal can be traced to that
// edit.
struct RawCase {
    const char* name;
    std::function<void(RawDrawResult&)> change;
    DrawRefusal refusal;
};

void PrintTo(const RawCase& row, std::ostream* os)
{
    *os << row.name;
}

class DrawRefusals : public ::testing::TestWithParam<RawCase> {};

// Both halves of the reading are checked: no result may come along with a refusal, and the reason
// must be the exact one, not just some refusal.
TEST_P(DrawRefusals, refuseWhatDoesNotHold)
{
    RawDrawResult raw = draw4973();
    GetParam().change(raw);
    const DrawReading reading = checkDrawResult(raw, 4973);
    EXPECT_FALSE(reading.result);
    EXPECT_EQ(reading.refusal, GetParam().refusal);
}

// Gives access to a match by its place in the vector, which starts at 0, so event(12) is match 13.
// The inner lambda must declare its reference return type: a deduced one would hand back a copy,
// and the change would never reach the answer under test.
const auto event = [](int n) {
    return
        [n](RawDrawResult& r) -> RawDrawEvent& { return (*r.events)[static_cast<std::size_t>(n)]; };
};

// The cases separate answers that are not ready from answers that are wrong. An absent or empty
// outcome is NotSettled, but a lower case "x" or an outcome that is not text is BadOutcome.
// Counting is not enough either: matchTwice keeps thirteen matches but has number 1 twice and no
// 13, and classTwice keeps four classes but has class 2 twice and no 3.
INSTANTIATE_TEST_SUITE_P(
    Answers, DrawRefusals,
    ::testing::Values(
        RawCase{"noResultAtAll",
                [](RawDrawResult& r) { r.resultField = RawDrawResult::ResultField::Absent; },
                DrawRefusal::NoResult},
        RawCase{"resultNull",
                [](RawDrawResult& r) { r.resultField = RawDrawResult::ResultField::Null; },
                DrawRefusal::NotSettled},
        RawCase{"outcomeMissing",
                [](RawDrawResult& r) { event(4)(r).outcomeKind = RawDrawEvent::Outcome::Absent; },
                DrawRefusal::NotSettled},
        RawCase{"outcomeEmpty", [](RawDrawResult& r) { event(12)(r).outcome.clear(); },
                DrawRefusal::NotSettled},
        RawCase{"nothingPaidYet",
                [](RawDrawResult& r) {
                    // The outcomes are complete here, yet zero winners and zero amounts in all
                    // four classes mean NotSettled. The loop variable must be a reference, or only
                    // copies would be zeroed and the answer would be accepted.
                    for (RawPrizeClass& c : *r.distribution) {
                        c.winners = 0;
                        c.amount = "0,00";
                    }
                },
                DrawRefusal::NotSettled},
        RawCase{"cancelled", [](RawDrawResult& r) { r.cancelled = true; }, DrawRefusal::Cancelled},
        RawCase{"noDrawNumber", [](RawDrawResult& r) { r.drawNumber.reset(); },
                DrawRefusal::NoDrawNumber},
        RawCase{"anotherDraw", [](RawDrawResult& r) { r.drawNumber = 4972; },
                DrawRefusal::WrongDraw},
        RawCase{"twelveMatches", [](RawDrawResult& r) { r.events->pop_back(); },
                DrawRefusal::BadEvents},
        RawCase{"matchTwice", [](RawDrawResult& r) { event(12)(r).eventNumber = 1; },
                DrawRefusal::BadEvents},
        RawCase{"matchFourteen", [](RawDrawResult& r) { event(12)(r).eventNumber = 14; },
                DrawRefusal::BadEvents},
        RawCase{"matchZero", [](RawDrawResult& r) { event(0)(r).eventNumber = 0; },
                DrawRefusal::BadEvents},
        RawCase{"matchNumberMissing", [](RawDrawResult& r) { event(7)(r).eventNumber.reset(); },
                DrawRefusal::BadEvents},
        RawCase{"outcomeLowerCaseX", [](RawDrawResult& r) { event(5)(r).outcome = "x"; },
                DrawRefusal::BadOutcome},
        RawCase{"outcomeNumber",
                [](RawDrawResult& r) { event(0)(r).outcomeKind = RawDrawEvent::Outcome::NotText; },
                DrawRefusal::BadOutcome},
        RawCase{"threeClasses", [](RawDrawResult& r) { r.distribution->pop_back(); },
                DrawRefusal::BadClasses},
        RawCase{"classTwice", [](RawDrawResult& r) { (*r.distribution)[3].winDiv = 2; },
                DrawRefusal::BadClasses},
        RawCase{"classFour", [](RawDrawResult& r) { (*r.distribution)[3].winDiv = 4; },
                DrawRefusal::BadClasses},
        RawCase{"classMinusOne", [](RawDrawResult& r) { (*r.distribution)[0].winDiv = -1; },
                DrawRefusal::BadClasses},
        RawCase{"nameDisagrees", [](RawDrawResult& r) { (*r.distribution)[1].name = "11 rätt"; },
                DrawRefusal::BadClasses},
        RawCase{"amountWithDot", [](RawDrawResult& r) { (*r.distribution)[0].amount = "59266.00"; },
                DrawRefusal::BadAmount},
        RawCase{"winnersMissing", [](RawDrawResult& r) { (*r.distribution)[2].winners.reset(); },
                DrawRefusal::BadAmount},
        RawCase{"winnersNegative", [](RawDrawResult& r) { (*r.distribution)[2].winners = -1; },
                DrawRefusal::BadAmount}),
    [](const auto& p) { return std::string(p.param.name); });

// Answers that hold although they look unusual, and the classes read from them.
struct AcceptedCase {
    // The name doubles as the test's suffix, and GoogleTest takes only letters, digits and
    // underscores there, without repeats within one table.
    const char* name;
    std::function<void(RawDrawResult&)> change;
    // The classes expected after the change, with 13 right first whatever order the answer lists
    // them in, and amounts in öre.
    std::array<PrizeClass, kPrizeClassCount> classes;
};

void PrintTo(const AcceptedCase& row, std::ostream* os)
{
    *os << row.name;
}

class DrawAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(DrawAccepted, readTheClassesAsPaid)
{
    RawDrawResult raw = draw4973();
    GetParam().change(raw);
    const DrawReading reading = checkDrawResult(raw, 4973);
    ASSERT_TRUE(reading.result) << static_cast<int>(reading.refusal);
    // A reading with a result must also carry None, so a caller may look at either member and
    // reach the same conclusion.
    EXPECT_EQ(reading.refusal, DrawRefusal::None);
    EXPECT_EQ(reading.result->classes, GetParam().classes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DrawAccepted,
    ::testing::Values(AcceptedCase{"asGiven",
                                   [](RawDrawResult&) {},
                                   {{{77, 5926600}, {2323, 73600}, {27557, 4900}, {177671, 1600}}}},
                      // A week in which nobody got 13 right is settled all the same.
                      AcceptedCase{"nobodyWithThirteen",
                                   [](RawDrawResult& r) {
                                       (*r.distribution)[0].winners = 0;
                                       (*r.distribution)[0].amount = "0,00";
                                   },
                                   {{{0, 0}, {2323, 73600}, {27557, 4900}, {177671, 1600}}}},
                      AcceptedCase{"nobodyWithThirteenOrTwelve",
                                   [](RawDrawResult& r) {
                                       // Two empty classes are still a settled draw as long as
                                       // another class has winners. Compare nothingPaidYet above,
                                       // where all four are zero and the answer is refused.
                                       for (const std::size_t i : {0U, 1U}) {
                                           (*r.distribution)[i].winners = 0;
                                           (*r.distribution)[i].amount = "0,00";
                                       }
                                   },
                                   {{{0, 0}, {0, 0}, {27557, 4900}, {177671, 1600}}}},
                      AcceptedCase{"noCancelledField",
                                   [](RawDrawResult& r) { r.cancelled.reset(); },
                                   {{{77, 5926600}, {2323, 73600}, {27557, 4900}, {177671, 1600}}}},
                      AcceptedCase{
                          "classesInAnotherOrder",
                          [](RawDrawResult& r) {
                              // Whole records change places, so each class number still agrees
                              // with its name. The expected order is unchanged, which shows that a
                              // class is placed by its number and not by its position in the list.
                              std::swap((*r.distribution)[0], (*r.distribution)[3]);
                          },
                          {{{77, 5926600}, {2323, 73600}, {27557, 4900}, {177671, 1600}}}}),
    [](const auto& p) { return std::string(p.param.name); });

struct KronorCase {
    const char* name;
    const char* text;
    // The amount in öre, or nothing where the text must be refused. Zero is an amount of its own:
    // "0,00" gives 0, while an empty text gives no value.
    std::optional<std::int64_t> ore;
};

void PrintTo(const KronorCase& row, std::ostream* os)
{
    *os << row.name;
}

class Kronor : public ::testing::TestWithParam<KronorCase> {};

TEST_P(Kronor, parseAsWholeOre)
{
    EXPECT_EQ(parseKronor(GetParam().text), GetParam().ore);
}

// An accepted amount has a comma and exactly two öre digits. Kronor are either ungrouped or split
// into threes by one space, no-break space or narrow no-break space, with one to three digits in
// the first group. Twelve kronor digits are the most taken, and separators do not count towards
// them. The literals are broken after the escapes because a hex escape swallows any hex digits
// that follow, so the 6 of 625 would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Kronor,
    ::testing::Values(
        KronorCase{"plain", "59266,00", 5926600}, KronorCase{"zero", "0,00", 0},
        KronorCase{"ore", "49,05", 4905}, KronorCase{"groupedBySpace", "29 625 572,00", 2962557200},
        KronorCase{"groupedByNoBreakSpace",
                   "29\xC2\xA0"
                   "625\xC2\xA0"
                   "572,00",
                   2962557200},
        KronorCase{"groupedByNarrowNoBreakSpace",
                   "1\xE2\x80\xAF"
                   "000,50",
                   100050},
        KronorCase{"noOre", "59266", std::nullopt},
        KronorCase{"oneOreDigit", "59266,0", std::nullopt},
        KronorCase{"dot", "59266.00", std::nullopt}, KronorCase{"empty", "", std::nullopt},
        KronorCase{"noKronor", ",00", std::nullopt},
        KronorCase{"shortGroup", "1 234 56,00", std::nullopt},
        KronorCase{"longFirstGroup", "1234 567,00", std::nullopt},
        KronorCase{"twoSeparators", "1  234,00", std::nullopt},
        KronorCase{"minus", "-1,00", std::nullopt}, KronorCase{"tab", "1\t234,00", std::nullopt},
        KronorCase{"trailing", "1,00 ", std::nullopt},
        KronorCase{"letterAsFirstOreDigit", "736,x0", std::nullopt},
        KronorCase{"letterAsSecondOreDigit", "736,0x", std::nullopt},
        KronorCase{"twelveDigits", "123456789012,34", 12345678901234},
        KronorCase{"thirteenDigits", "1234567890123,00", std::nullopt},
        KronorCase{"twelveDigitsGrouped", "123 456 789 012,00", 12345678901200},
        KronorCase{"thirteenDigitsGrouped", "1 234 567 890 123,00", std::nullopt},
        KronorCase{"shortInnerGroup", "1 23 456,00", std::nullopt},
        KronorCase{"longInnerGroup", "1 2345 678,00", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

// Rows chosen by hand: 1 with 13 right, 3 with 12, 10 with 11 and 30 with 10, at draw 4973's
// amounts: 59 266 + 3 x 736 + 10 x 49 + 30 x 16 = 62 444 kr.
TEST(Payout, multipliesRowsByAmountsPerClass)
{
    const DrawResult result = *checkDrawResult(draw4973(), 4973).result;
    // The winning rows go from 13 right down to 10, and 80 is the number of rows played, which the
    // box writes as a stake of 80,00 kr.
    const Payout p = payout(result, WinningRows{1, 3, 10, 30}, 80);
    // Index 1 is the class with 12 right: rows, amount per row and their product, 3 x 73600 =
    // 220800 öre.
    EXPECT_EQ(p.classes[1], (ClassPayout{3, 73600, 220800}));
    EXPECT_EQ(p.totalOre, 6244400);
    // The status line gives whole kronor, while the box below keeps the öre. The box also has to
    // choose between "rad" for one row and "rader" for more.
    EXPECT_EQ(payoutStatusText(p), "Omgång 4973: 62\xC2\xA0"
                                   "444 kr i vinst");
    EXPECT_EQ(payoutBoxText(p), "Omgång 4973\n\n"
                                "13 rätt: 1 rad × 59\xC2\xA0"
                                "266,00 kr = 59\xC2\xA0"
                                "266,00 kr\n"
                                "12 rätt: 3 rader × 736,00 kr = 2\xC2\xA0"
                                "208,00 kr\n"
                                "11 rätt: 10 rader × 49,00 kr = 490,00 kr\n"
                                "10 rätt: 30 rader × 16,00 kr = 480,00 kr\n\n"
                                "Vinst: 62\xC2\xA0"
                                "444,00 kr\n"
                                "Insats: 80,00 kr (80 rader)");
}

// Four fully hedged secure matches: 81 times the 80 rows, and a stake of four digits.
TEST(Payout, boxWritesTheStakeAsAnAmount)
{
    const DrawResult result = *checkDrawResult(draw4973(), 4973).result;
    // No winning rows at all, since only the stake matters here.
    const std::string box = payoutBoxText(payout(result, WinningRows{}, 6480));
    // Takes the text after the last line break, so the test does not depend on the lines above it.
    // Both the amount and the number of rows get the no-break space from four digits up.
    EXPECT_EQ(box.substr(box.rfind('\n') + 1), "Insats: 6\xC2\xA0"
                                               "480,00 kr (6\xC2\xA0"
                                               "480 rader)");
}

struct AmountCase {
    const char* name;
    std::int64_t ore;
    const char* text;
};

void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << c.name;
}

class KronorAndOre : public ::testing::TestWithParam<AmountCase> {};

// Writing is the reverse of what parseKronor reads, but with one fixed separator, the no-break
// space.
TEST_P(KronorAndOre, groupsKronorAndKeepsTwoOreDigits)
{
    EXPECT_EQ(kronorAndOre(GetParam().ore), GetParam().text);
}

// Öre below ten need a leading zero: 4905 is 49 kr and 5 öre, so "49,05", not "49,5". Amounts
// under one krona keep a 0 before the comma, and grouping starts at the fourth kronor digit.
INSTANTIATE_TEST_SUITE_P(
    Amounts, KronorAndOre,
    ::testing::Values(AmountCase{"nothing", 0, "0,00"}, AmountCase{"fiveOre", 5, "0,05"},
                      AmountCase{"tenOre", 10, "0,10"}, AmountCase{"oreBelowTen", 4905, "49,05"},
                      AmountCase{"tensOfOre", 4950, "49,50"},
                      AmountCase{"wholeKronor", 4900, "49,00"}, AmountCase{"oneKrona", 100, "1,00"},
                      AmountCase{"threeDigits", 73600, "736,00"},
                      AmountCase{"fourDigits", 102400,
                                 "1\xC2\xA0"
                                 "024,00"},
                      AmountCase{"sevenDigits", 123456789,
                                 "1\xC2\xA0"
                                 "234\xC2\xA0"
                                 "567,89"}),
    [](const auto& p) { return std::string(p.param.name); });

// Öre are cut off, not rounded: 99999 öre is 999,99 kr and gives "999", so the text never promises
// more than the amount holds.
TEST(Payout, wholeKronorRoundDownAndGroup)
{
    EXPECT_EQ(wholeKronor(0), "0");
    EXPECT_EQ(wholeKronor(99), "0");
    EXPECT_EQ(wholeKronor(99999), "999");
    EXPECT_EQ(wholeKronor(123456789), "1\xC2\xA0"
                                      "234\xC2\xA0"
                                      "567");
}

} // namespace
} // namespace trivane
