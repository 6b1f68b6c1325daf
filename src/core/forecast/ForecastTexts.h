// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastInputs.h"
#include "core/forecast/TurnoverTexts.h"
#include "core/model/PrizeClasses.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trivane {

// The turnover field's texts are in TurnoverTexts.h, which this header brings in for its callers.

// What the panel writes of the system's worth, in Swedish. Amounts are whole kronor with
// "kr" after U+00A0, grouped as the rest of the panel groups them.

// The chance heading and its four lines, 13 right first, for the signs on screen.
struct ChanceLines {
    std::string heading;
    std::array<std::string, 4> lines;
    bool operator==(const ChanceLines&) const = default;
};

// "Chans enligt oddsen" and "13 rätt: 1 på 2 433", "minst 12 rätt: …"; "–" for the values
// without a draw, while the signs are not four secure matches and nine U-matches, or while a
// match has no odds (the heading then says which). The player's own percentages stand for the
// odds of their matches, and a match with them needs no odds.
ChanceLines chanceLines(const SignCodeRow& codes, const std::optional<Draw>& draw,
                        const OwnPercentRow& ownPercent = {});

// A block of the panel: its heading and a line per prize class; the expected payout's block
// has its total as a fifth line.
struct ExpectedPayoutLines {
    std::string heading;
    std::array<std::string, kPrizeClassCount + 1> lines;
    bool operator==(const ExpectedPayoutLines&) const = default;
};

struct ClassLines {
    std::string heading;
    std::array<std::string, kPrizeClassCount> lines;
    bool operator==(const ClassLines&) const = default;
};

// What the expected payout lacks, as its heading and the suggestion's menu item say it:
// "odds saknas för match 7" for a match with neither odds, own percentages nor its end,
// "folkets streck saknas för …", or "ange omsättningen vid spelstopp" for a turnover of 0;
// nullopt when it can be worked out for a system.
std::optional<std::string> forecastShortfall(const ForecastInputs& inputs);

// Whether the expected payout can be worked out: nothing short, and the signs four secure
// matches and nine U-matches.
bool expectedPayoutWanted(const SignCodeRow& codes, const ForecastInputs& inputs);

// The expected payout's heading: "Förväntad utdelning enligt oddsen och folket", on Saturday
// "Förväntad utdelning just nu (4 matcher slut)" once a match has ended, each with
// ", med jackpott 15 000 000 kr" when the week has a jackpot; "Förväntad utdelning: " and
// what is short while something is.
std::string expectedPayoutHeading(const ForecastInputs& inputs);

// The heading with "13 rätt: 1 200 kr" … and "Totalt: 2 739 kr av 4 320 kr insats, 0,63 kr
// per krona" for `figures`; "–" for the figures while there are none.
ExpectedPayoutLines expectedPayoutLines(const ForecastInputs& inputs,
                                        const std::optional<PayoutForecast>& figures);

// "2 739 kr av 4 320 kr insats, 0,63 kr per krona": what the system pays back on average
// against what it costs, as the payout's last line and the suggestion's lines say it.
std::string worthText(const PayoutForecast& forecast);

// "Prognos för resultatraden": what a row in each class would get for the result row, rounded
// down, "ingen utdelning" for a class that pays nothing; "–" while it cannot be worked out.
ClassLines prognosisLines(const std::optional<ClassAmounts>& amounts);
// "Prognos för resultatraden: när alla 13 matcher har ett tecken", with "–" for every class:
// while some match has no result yet there is no row to make a prognosis for.
ClassLines prognosisAwaitingLines();
// "Utdelning": what the operator paid a row in each class.
ClassLines settledPayoutLines(const DrawResult& result);

} // namespace trivane
