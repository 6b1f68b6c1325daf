// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ForecastTexts.h"

#include "core/forecast/SystemChance.h"

#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"
#include "core/system/Validation.h"
#include "core/text/SwedishNumber.h"

#include <cmath>
#include <vector>

namespace trivane {

namespace {

constexpr std::string_view kAbsent = "\xE2\x80\x93"; // an en dash
constexpr std::string_view kExpectedHeading = "Förväntad utdelning enligt oddsen och folket";

std::string kronorText(std::int64_t kronor)
{
    // The no-break space keeps the amount and its unit together when the panel wraps the line.
    return groupedNumber(kronor) + std::string(kNoBreakSpace) + "kr";
}

// The matches short of odds for the forecast (neither odds, own percentages nor an end), or
// of the public's shares.
std::vector<int> matchesWithout(const ForecastInputs& inputs, bool odds)
{
    std::vector<int> out;
    for (std::size_t m = 0; m < inputs.draw.matches.size(); ++m) {
        const DrawMatch& match = inputs.draw.matches[m];
        const bool shortOf =
            odds ? !match.oddsHundredths && !inputs.ownPercent[m] && !hasEnded(match)
                 : !match.publicPercent;
        if (shortOf) {
            // Players count matches from 1, so index 6 is listed as match 7.
            out.push_back(static_cast<int>(m) + 1);
        }
    }
    return out;
}

std::string classLine(std::size_t k, const std::string& value)
{
    return std::string(kPrizeClassNames[k]) + ": " + value;
}

} // namespace

std::optional<std::string> forecastShortfall(const ForecastInputs& inputs)
{
    // The order decides what the player is told, since only the first shortfall is returned: odds,
    // then the public's shares, then the turnover. The shares are not mentioned until every match
    // has its chances.
    if (const auto withoutOdds = matchesWithout(inputs, true); !withoutOdds.empty()) {
        return missingForMatches("odds", withoutOdds);
    }
    if (const auto withoutShares = matchesWithout(inputs, false); !withoutShares.empty()) {
        return missingForMatches("folkets streck", withoutShares);
    }
    if (inputs.turnoverKronor <= 0) {
        return std::string("ange omsättningen vid spelstopp");
    }
    return std::nullopt;
}

bool expectedPayoutWanted(const SignCodeRow& codes, const ForecastInputs& inputs)
{
    return !forecastShortfall(inputs) && validateSignCodes(codes) == Validation::Accepted;
}

std::string expectedPayoutHeading(const ForecastInputs& inputs)
{
    if (const auto shortfall = forecastShortfall(inputs)) {
        return "Förväntad utdelning: " + *shortfall;
    }
    const int ended = liveCounts(inputs.draw).ended;
    // One ended match gives "(1 match slut)", four give "(4 matcher slut)"; with none ended the
    // plain heading is used.
    std::string out = ended > 0 ? "Förväntad utdelning just nu (" + std::to_string(ended) +
                                      (ended == 1 ? " match slut)" : " matcher slut)")
                                : std::string(kExpectedHeading);
    // A jackpot of 0 or less is left out of the heading, just as if there were none.
    if (inputs.jackpotKronor && *inputs.jackpotKronor > 0) {
        out += ", med jackpott " + kronorText(*inputs.jackpotKronor);
    }
    return out;
}

ExpectedPayoutLines expectedPayoutLines(const ForecastInputs& inputs,
                                        const std::optional<PayoutForecast>& figures)
{
    ExpectedPayoutLines out;
    out.heading = expectedPayoutHeading(inputs);
    // The inputs are tested again although figures were passed in, so that figures never stand
    // under a heading that says something is missing. A stake of 0 is refused as well, since a
    // worth per krona has no meaning then.
    const bool shown = figures && !forecastShortfall(inputs) && figures->stakeKronor > 0;
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        // Expected amounts are rounded to the nearest krona, unlike the prognosis and the settled
        // payout, which drop the fraction.
        out.lines[k] = classLine(k, shown ? kronorText(std::llround(figures->perClass[k]))
                                          : std::string(kAbsent));
    }
    if (!shown) {
        // The last slot lies beyond the prize classes, so the loop above has not filled it; both
        // ways out of the method must set it.
        out.lines.back() = "Totalt: " + std::string(kAbsent);
        return out;
    }
    out.lines.back() = "Totalt: " + worthText(*figures);
    return out;
}

std::string worthText(const PayoutForecast& forecast)
{
    // The ratio is rounded once, to whole hundredths: 2739 kr back on a stake of 4320 kr is 63.4,
    // so 63. A stake of 0 gives 0 instead of a division by zero.
    const std::int64_t hundredths =
        forecast.stakeKronor > 0 ? std::llround(forecast.total * 100.0 / forecast.stakeKronor) : 0;
    // The two decimals are written digit by digit so that a leading zero survives: 63 becomes
    // "0,63" and 105 becomes "1,05".
    const std::string perKrona = groupedNumber(hundredths / 100) + "," +
                                 std::to_string(hundredths % 100 / 10) +
                                 std::to_string(hundredths % 10);
    return kronorText(std::llround(forecast.total)) + " av " +
           kronorText(std::llround(forecast.stakeKronor)) + " insats, " + perKrona +
           std::string(kNoBreakSpace) + "kr per krona";
}

ClassLines prognosisLines(const std::optional<ClassAmounts>& amounts)
{
    ClassLines out;
    out.heading = "Prognos för resultatraden";
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        if (!amounts) {
            out.lines[k] = classLine(k, std::string(kAbsent));
            continue;
        }
        // Rounding down comes before the test for a payout, so 0.99 kr reads "ingen utdelning" and
        // not "0 kr".
        const auto kronor = static_cast<std::int64_t>(std::floor((*amounts)[k]));
        out.lines[k] = classLine(k, kronor > 0 ? kronorText(kronor) : "ingen utdelning");
    }
    return out;
}

ClassLines prognosisAwaitingLines()
{
    // Passing nullopt fills every class with the dash, and only the heading has to be extended.
    ClassLines out = prognosisLines(std::nullopt);
    out.heading += ": när alla " + std::to_string(kMatchCount) + " matcher har ett tecken";
    return out;
}

ClassLines settledPayoutLines(const DrawResult& result)
{
    ClassLines out;
    out.heading = "Utdelning";
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        // The division drops any part of a krona: 12 345 öre is shown as 123 kr, and less than 100
        // öre as "ingen utdelning".
        const std::int64_t kronor = result.classes[k].amountOre / 100;
        out.lines[k] = classLine(k, kronor > 0 ? kronorText(kronor) : "ingen utdelning");
    }
    return out;
}

ChanceLines chanceLines(const SignCodeRow& codes, const std::optional<Draw>& draw,
                        const OwnPercentRow& ownPercent)
{
    static constexpr std::array<std::string_view, 4> classes = {"13 rätt", "minst 12 rätt",
                                                                "minst 11 rätt", "minst 10 rätt"};
    ChanceLines out;
    out.heading = "Chans enligt oddsen";
    // This stays empty without a draw or when a match lacks chances, and the last loop then writes
    // the dash on all four lines.
    std::optional<SystemChance> chance;
    if (draw) {
        DrawProbabilities probabilities{};
        std::vector<int> withoutOdds;
        for (std::size_t m = 0; m < draw->matches.size(); ++m) {
            // Own percentages go before the odds as in matchChances, but an ended match is not
            // made certain here: the chance stays the one its percentages or odds give.
            if (const auto& own = ownPercent[m]) {
                for (std::size_t s = 0; s < own->size(); ++s) {
                    // The divisor must be a floating one; 50 / 100 in whole numbers would be 0.
                    probabilities[m][s] = (*own)[s] / 100.0;
                }
            } else if (const auto odds = oddsProbabilities(draw->matches[m])) {
                probabilities[m] = *odds;
            } else {
                // The loop goes on after a missing match so that the heading can name all of them
                // at once.
                withoutOdds.push_back(static_cast<int>(m) + 1);
            }
        }
        // Only now is every row of probabilities filled; a missing match would still hold zeros
        // and make the chance wrong.
        if (withoutOdds.empty()) {
            chance = systemChance(codes, probabilities);
        } else {
            out.heading += ": " + missingForMatches("odds", withoutOdds);
        }
    }
    for (std::size_t k = 0; k < classes.size(); ++k) {
        out.lines[k] = std::string(classes[k]) + ": " +
                       (chance ? probabilityText((*chance)[k]) : std::string(kAbsent));
    }
    return out;
}

} // namespace trivane
