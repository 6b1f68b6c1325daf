// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonWeek.h"

#include "core/grading/Payout.h"
#include "core/operator/DrawWeek.h"
#include "core/system/CouponGenerator.h"
#include "core/week/Week.h"

#include <algorithm>

namespace trivane {

namespace {

// A row costs one krona.
constexpr std::int64_t kRowPriceOre = 100;

} // namespace

// Builds on reportedWeek, so a week kept now and the same week read back from its report get equal
// rows and stake. The key stays 0 and the settlement empty.
std::optional<SeasonWeek> keptWeek(const Week& week, const std::string& reportPath,
                                   const std::optional<SeasonForecast>& expected)
{
    if (!week.system() || !week.moment()) {
        return std::nullopt;
    }
    SeasonWeek kept = reportedWeek(week.signCodes(), *week.moment(), reportPath);
    if (week.draw()) {
        kept.drawNumber = week.draw()->drawNumber;
        kept.closeOfPlay = week.draw()->regCloseTime;
    }
    kept.expected = expected;
    return kept;
}

SeasonWeek reportedWeek(const SignCodeRow& codes, const LocalDateTime& moment,
                        const std::string& reportPath)
{
    SeasonWeek week;
    week.moment = moment;
    week.reportPath = reportPath;
    week.signCodes = codes;
    // The rows are counted from a freshly generated system, which throws std::invalid_argument for
    // a row that validation would reject. 480 rows give a stake of 48000 öre.
    week.rows = totalRowCount(generateSystem(codes).coupons);
    week.stakeOre = week.rows * kRowPriceOre;
    return week;
}

SeasonSettlement settlementOf(const SignCodeRow& codes, const DrawResult& result)
{
    // The system is generated again from the signs, since a week stores no coupons.
    const GeneratedSystem system = generateSystem(codes);
    SeasonSettlement settled;
    settled.resultRow = result.outcomes;
    settled.winningRows = winningRows(system.coupons, result.outcomes);
    const Payout paid = payout(result, settled.winningRows, totalRowCount(system.coupons));
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        settled.amountOre[k] = paid.classes[k].amountOre;
    }
    settled.payoutOre = paid.totalOre;
    const CorrectCounts counts = correctCounts(system.coupons, result.outcomes);
    // The counts are one per coupon, so this is the best single coupon, not a sum.
    settled.bestRight = *std::max_element(counts.begin(), counts.end());
    return settled;
}

bool settledBy(const SeasonWeek& week, int drawNumber, const std::optional<Draw>& draw,
               int offsetMinutes)
{
    // A week's own draw number decides alone: a week naming 4973 is not settled by 4974, even if
    // its moment lies in that draw's week.
    if (week.drawNumber) {
        return *week.drawNumber == drawNumber;
    }
    // Without a number, `draw` must be the very draw the result belongs to before its week is
    // compared with the moment.
    return draw && draw->drawNumber == drawNumber && inTheWeekOf(*draw, week.moment, offsetMinutes);
}

} // namespace trivane
