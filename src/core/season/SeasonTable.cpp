// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonTable.h"

#include "core/grading/Payout.h"
#include "core/season/SeasonSums.h"
#include "core/text/SwedishNumber.h"

#include <algorithm>
#include <cmath>

namespace trivane {

namespace {

// Writes the season's weeks as text in two forms that share the column order of
// kSeasonColumnNames: rows for the table on screen and a CSV file for a spreadsheet. The table's
// texts group their digits, carry "kr" and show a dash for an unknown value, while the CSV's stay
// bare and leave the field empty. Both work out the net on the spot as payout less stake, so it
// exists only for a settled week.
constexpr std::string_view kAbsent = "\xE2\x80\x93"; // an en dash
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal added before a
// temporary string, and MinGW builds with warnings as errors.
std::string twoDigits(int value)
{
    std::string digits(value < 10 ? 1 : 0, '0');
    digits += std::to_string(value);
    return digits;
}

// "-320,00": for a spreadsheet, no grouping and the minus it reads.
std::string csvMoney(std::int64_t ore)
{
    // The sign is taken off before dividing, because -50 / 100 is 0 and would lose the minus; -50
    // öre comes out as "-0,50".
    const std::int64_t size = ore < 0 ? -ore : ore;
    std::string text(ore < 0 ? 1 : 0, '-');
    text += std::to_string(size / 100);
    text += ',';
    text += twoDigits(static_cast<int>(size % 100));
    return text;
}

// Fields are joined as they are, without quoting, so none may hold ";" or a line break.
std::string csvLine(const std::array<std::string, kSeasonColumnCount>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i > 0 ? ";" : "") + fields[i];
    }
    return line + "\r\n";
}

} // namespace

std::string isoDate(const LocalDateTime& when)
{
    return std::to_string(when.year) + "-" + twoDigits(when.month) + "-" + twoDigits(when.day);
}

SeasonRowTexts seasonRowTexts(const SeasonWeek& week)
{
    const std::string absent(kAbsent);
    const auto& settled = week.settlement;
    // The order here must follow kSeasonColumnNames. A settled week without a win still shows
    // figures: with a stake of 480 kr its payout is 0 and its net −480,00 kr.
    return {
        isoDate(week.moment),
        week.drawNumber ? std::to_string(*week.drawNumber) : absent,
        groupedNumber(week.rows),
        wholeKronor(week.stakeOre) + " kr",
        week.expected ? groupedNumber(std::llround(week.expected->expectedKronor)) + " kr" : absent,
        settled ? std::to_string(settled->bestRight) : absent,
        settled ? signedKronorAndOreText(settled->payoutOre) : absent,
        settled ? signedKronorAndOreText(settled->payoutOre - week.stakeOre) : absent,
    };
}

std::string seasonCsv(const std::vector<SeasonWeek>& weeks)
{
    std::array<std::string, kSeasonColumnCount> header;
    std::copy(kSeasonColumnNames.begin(), kSeasonColumnNames.end(), header.begin());
    std::string bytes = std::string(kByteOrderMark) + csvLine(header);
    // weeksOfYear gives newest first, so its copy is turned round; the caller's list keeps its
    // order.
    std::vector<SeasonWeek> oldestFirst = weeksOfYear(weeks, std::nullopt);
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    for (const SeasonWeek& week : oldestFirst) {
        const auto& settled = week.settlement;
        bytes += csvLine({
            isoDate(week.moment),
            week.drawNumber ? std::to_string(*week.drawNumber) : "",
            std::to_string(week.rows),
            csvMoney(week.stakeOre),
            week.expected ? csvMoney(std::llround(week.expected->expectedKronor * 100.0)) : "",
            settled ? std::to_string(settled->bestRight) : "",
            settled ? csvMoney(settled->payoutOre) : "",
            settled ? csvMoney(settled->payoutOre - week.stakeOre) : "",
        });
    }
    return bytes;
}

std::string importSummaryText(int added, int notReports)
{
    // Only 1 takes the singular, so 0 reads "0 veckor inlästa".
    std::string text = std::to_string(added) + (added == 1 ? " vecka inläst" : " veckor inlästa");
    if (notReports > 0) {
        text += ", " + std::to_string(notReports) +
                (notReports == 1 ? " fil var ingen rapport" : " filer var inga rapporter");
    }
    return text;
}

} // namespace trivane
