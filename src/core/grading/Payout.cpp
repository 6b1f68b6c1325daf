// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/Payout.h"

#include "core/text/SwedishNumber.h"

#include <algorithm>

namespace trivane {

namespace {

// Multiplies winning rows by a draw's amounts and writes the outcome as Swedish text. payout works
// out the figures, which payoutStatusText and payoutBoxText then format through the small helpers.
// Amounts stay in whole öre until they are written, so no rounding builds up in the total.
std::string rowsText(long long rows)
{
    return groupedNumber(rows) + (rows == 1 ? " rad" : " rader");
}

} // namespace

Payout payout(const DrawResult& result, const WinningRows& rows, long long stakeRows)
{
    Payout out;
    out.drawNumber = result.drawNumber;
    out.stakeRows = stakeRows;
    for (std::size_t i = 0; i < out.classes.size(); ++i) {
        const std::int64_t amount = result.classes[i].amountOre;
        // Both arrays are read with the same index, so they must list the classes in the same
        // order; 3 rows at 1250 öre give 3750.
        out.classes[i] = ClassPayout{rows[i], amount, rows[i] * amount};
        out.totalOre += rows[i] * amount;
    }
    return out;
}

std::string wholeKronor(std::int64_t ore)
{
    // Integer division drops the öre: 6147450 gives 61474.
    return groupedNumber(ore / 100);
}

std::string kronorAndOre(std::int64_t ore)
{
    const std::int64_t rest = ore % 100;
    // The padding zero keeps two decimals: 1205 öre ends in "12,05", not "12,5".
    return groupedNumber(ore / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string payoutStatusText(const Payout& payout)
{
    return "Omgång " + std::to_string(payout.drawNumber) + ": " + wholeKronor(payout.totalOre) +
           " kr i vinst";
}

std::string payoutBoxText(const Payout& payout)
{
    std::string text = "Omgång " + std::to_string(payout.drawNumber) + "\n\n";
    for (std::size_t i = 0; i < payout.classes.size(); ++i) {
        const ClassPayout& c = payout.classes[i];
        text += std::string(kPrizeClassNames[i]) + ": " + rowsText(c.rows) + " × " +
                kronorAndOre(c.amountOre) + " kr = " + kronorAndOre(c.productOre) + " kr\n";
    }
    text += "\nVinst: " + kronorAndOre(payout.totalOre) + " kr\n";
    // The row count is printed directly as kronor, which holds only while a row costs one krona.
    text +=
        "Insats: " + groupedNumber(payout.stakeRows) + " kr (" + rowsText(payout.stakeRows) + ")";
    return text;
}

} // namespace trivane
