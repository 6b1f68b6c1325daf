// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonSums.h"

#include "core/grading/Payout.h"
#include "core/operator/OperatorTime.h"
#include "core/text/SwedishNumber.h"

#include <algorithm>
#include <cmath>

namespace trivane {

namespace {

// Reckons a season from its kept weeks and words the result in Swedish. weeksOfYear selects and
// sorts newest first, and weeksAwaitingResult and seasonSeries reverse that order to go from the
// oldest. seasonTotals and seasonSeries both take the full stake off for a week without a
// settlement and add no win. Stakes and wins stay in whole öre, while forecasts are kronor in
// double and are rounded when turned into text.
constexpr std::string_view kMinus = "\xE2\x88\x92";  // U+2212
constexpr std::string_view kAbsent = "\xE2\x80\x93"; // an en dash

std::int64_t floorDiv(std::int64_t value, std::int64_t by)
{
    // Division in C++ cuts towards zero, so a negative value with a remainder needs one less: -150
    // by 100 gives -1, then -2. `by` must be above 0.
    const std::int64_t quotient = value / by;
    return (value % by != 0 && value < 0) ? quotient - 1 : quotient;
}

std::string signedGrouped(std::int64_t value)
{
    // The sign is written here and groupedNumber gets the value without it, so the minus is U+2212
    // and not a hyphen.
    return value < 0 ? std::string(kMinus) + groupedNumber(-value) : groupedNumber(value);
}

std::string weeksText(int weeks)
{
    return std::to_string(weeks) + (weeks == 1 ? " vecka" : " veckor");
}

// "0,72": hundredths with a decimal comma.
std::string perKronaText(std::int64_t hundredths)
{
    // Meant for 0 and up. 72 gives "0,72"; 105 leaves a rest of 5, which needs the extra zero to
    // read "1,05".
    const std::int64_t rest = hundredths % 100;
    return groupedNumber(hundredths / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

bool newerFirst(const SeasonWeek& a, const SeasonWeek& b)
{
    // Two weeks of the same moment are ordered by key, the higher first, so their order does not
    // hang on how the list came in.
    if (a.moment == b.moment) {
        return a.key > b.key;
    }
    return b.moment < a.moment;
}

} // namespace

std::vector<int> seasonYears(const std::vector<SeasonWeek>& weeks)
{
    std::vector<int> years;
    for (const SeasonWeek& week : weeks) {
        years.push_back(week.moment.year);
    }
    std::sort(years.begin(), years.end(), std::greater<>());
    // unique drops equal neighbours only, so the years have to be sorted first.
    years.erase(std::unique(years.begin(), years.end()), years.end());
    return years;
}

std::vector<SeasonWeek> weeksOfYear(const std::vector<SeasonWeek>& weeks, std::optional<int> year)
{
    std::vector<SeasonWeek> out;
    // No year given means all weeks.
    std::copy_if(weeks.begin(), weeks.end(), std::back_inserter(out),
                 [year](const SeasonWeek& week) { return !year || week.moment.year == *year; });
    std::stable_sort(out.begin(), out.end(), newerFirst);
    return out;
}

std::vector<SeasonWeek> weeksAwaitingResult(const std::vector<SeasonWeek>& weeks,
                                            long long nowUtcSeconds)
{
    std::vector<SeasonWeek> out;
    for (const SeasonWeek& week : weeksOfYear(weeks, std::nullopt)) {
        // Without a draw number there is no draw to ask about, and a settled week waits for
        // nothing.
        if (!week.drawNumber || week.settlement) {
            continue;
        }
        const auto close = week.closeOfPlay ? parseOperatorTime(*week.closeOfPlay) : std::nullopt;
        // A close that is missing or does not read counts as passed, so the week is listed rather
        // than left out for good. A close at exactly this second has passed too.
        if (!close || utcSeconds(close->local, close->offsetMinutes) <= nowUtcSeconds) {
            out.push_back(week);
        }
    }
    // weeksOfYear gives the newest first; turned round, the week that has waited longest leads.
    std::reverse(out.begin(), out.end());
    return out;
}

SeasonTotals seasonTotals(const std::vector<SeasonWeek>& weeks)
{
    SeasonTotals totals;
    for (const SeasonWeek& week : weeks) {
        ++totals.weeks;
        totals.stakeOre += week.stakeOre;
        if (week.settlement) {
            totals.winOre += week.settlement->payoutOre;
        } else {
            ++totals.unsettled;
        }
        if (week.expected) {
            totals.expectedKronor += week.expected->expectedKronor;
            // Summed apart from stakeOre, so that the expected return is divided by the stakes of
            // the weeks with a forecast and not by the whole season's.
            totals.expectedStakeOre += week.stakeOre;
        }
    }
    totals.netOre = totals.winOre - totals.stakeOre;
    return totals;
}

std::string seasonTotalsText(const SeasonTotals& totals)
{
    if (totals.weeks == 0) {
        return "Säsongen: inga veckor";
    }
    std::string text = "Säsongen: " + weeksText(totals.weeks) + ", insats " +
                       signedWholeKronorText(totals.stakeOre) + ", vinst " +
                       signedWholeKronorText(totals.winOre) + ", netto " +
                       signedWholeKronorText(totals.netOre) + ", ";
    // Also keeps the division below from a stake of 0.
    if (totals.stakeOre > 0) {
        // Rounded half up: both amounts are whole öre and neither is below 0.
        const std::int64_t hundredths =
            (totals.winOre * 200 + totals.stakeOre) / (2 * totals.stakeOre);
        text += perKronaText(hundredths) + " kr per krona";
    } else {
        text += std::string(kAbsent) + " kr per krona";
    }
    text += "; förväntat ";
    if (totals.expectedStakeOre > 0) {
        const double stakeKronor = static_cast<double>(totals.expectedStakeOre) / 100.0;
        // The factor 100 gives hundredths: 691.2 kronor expected on a stake of 960 is 72, shown as
        // "0,72".
        text += perKronaText(std::llround(totals.expectedKronor * 100.0 / stakeKronor)) +
                " kr per krona";
    } else {
        text += std::string(kAbsent);
    }
    if (totals.unsettled > 0) {
        text += "; " + weeksText(totals.unsettled) + " utan resultat";
    }
    return text;
}

std::vector<SeasonPoint> seasonSeries(const std::vector<SeasonWeek>& weeks)
{
    std::vector<SeasonWeek> oldestFirst = weeksOfYear(weeks, std::nullopt);
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    std::vector<SeasonPoint> points;
    // One point is carried through the loop and not reset, so each copy pushed holds the sums up
    // to and including its week.
    SeasonPoint point;
    for (const SeasonWeek& week : oldestFirst) {
        point.moment = week.moment;
        point.netOre += (week.settlement ? week.settlement->payoutOre : 0) - week.stakeOre;
        // A week without a forecast leaves the worth where it was, though its stake still lowers
        // the net.
        if (week.expected) {
            point.worthKronor +=
                week.expected->expectedKronor - static_cast<double>(week.stakeOre) / 100.0;
        }
        points.push_back(point);
    }
    return points;
}

std::string seasonChartDescription(const std::vector<SeasonPoint>& points)
{
    if (points.empty()) {
        return "Inga veckor";
    }
    const SeasonPoint& last = points.back();
    // The two amounts round differently: the net goes down to a whole krona, the worth to the
    // nearest one.
    return "Netto hittills " + signedWholeKronorText(last.netOre) + ", värt hittills " +
           signedGrouped(std::llround(last.worthKronor)) + " kr";
}

std::string signedWholeKronorText(std::int64_t ore)
{
    // Rounds down on both sides of zero: 150 öre gives "1 kr", -150 gives "−2 kr".
    return signedGrouped(floorDiv(ore, 100)) + " kr";
}

std::string signedKronorAndOreText(std::int64_t ore)
{
    // Nothing is rounded here; a negative amount is turned positive for kronorAndOre and the minus
    // set in front.
    return (ore < 0 ? std::string(kMinus) + kronorAndOre(-ore) : kronorAndOre(ore)) + " kr";
}

std::string axisKronorText(std::int64_t kronor)
{
    // Takes kronor, not öre as the two functions above do, so nothing is divided.
    return signedGrouped(kronor);
}

} // namespace trivane
