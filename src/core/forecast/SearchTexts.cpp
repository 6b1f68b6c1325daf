// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SearchTexts.h"

#include "core/forecast/ForecastTexts.h"
#include "core/text/SwedishNumber.h"

#include <cmath>

namespace trivane {

namespace {

constexpr std::string_view kAbsent = "\xE2\x80\x93"; // an en dash

// The number of rows serves directly as an amount because a row costs one krona
// (kPoolRules.rowPriceKronor). Two half hedges make 80 × 2 × 2 = 320 rows, hence 320 kr.
std::string stakeKronor(const Stake& stake)
{
    return groupedNumber(stake.rows()) + std::string(kNoBreakSpace) + "kr";
}

} // namespace

std::string searchGoalText(SearchGoal goal)
{
    // The literal is split after the dash because a hex escape takes in every hex digit that
    // follows it; joined up, the 1 and 2 of "12" would become part of \x93.
    return goal == SearchGoal::AllClasses ? "störst förväntad utdelning"
                                          : "störst förväntad utdelning på 10\xE2\x80\x93"
                                            "12 rätt";
}

std::optional<std::string> suggestionShortfall(const std::optional<ForecastInputs>& inputs)
{
    // The missing draw has to be dealt with first, since forecastShortfall is given the inputs
    // themselves and not the optional.
    if (!inputs) {
        return std::string("hämta matcher först");
    }
    return forecastShortfall(*inputs);
}

std::string impossibleStakeText(const Stake& stake)
{
    return "Med de matcher du behåller kan insatsen inte bli " + stakeKronor(stake);
}

std::string bestSoFarText(const PayoutForecast& forecast)
{
    return "Bästa hittills: " + worthText(forecast);
}

std::string nothingBetterText(const Stake& stake)
{
    return "Dina tecken är redan det bästa som hittades för " + stakeKronor(stake) + ".";
}

WorthLines worthLines(std::string_view whose, const std::optional<PayoutForecast>& forecast)
{
    WorthLines out;
    out.summary =
        std::string(whose) + ": " + (forecast ? worthText(*forecast) : std::string(kAbsent));
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        // Each class is rounded to the nearest krona on its own, so 81.6 shows as 82, and the four
        // lines need not add up exactly to a rounded total.
        out.classes[k] = std::string(kPrizeClassNames[k]) + ": " +
                         (forecast ? groupedNumber(std::llround(forecast->perClass[k])) +
                                         std::string(kNoBreakSpace) + "kr"
                                   : std::string(kAbsent));
    }
    return out;
}

} // namespace trivane
