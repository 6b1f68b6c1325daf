// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the season's records: the database file is the player's, so any value
// may stand in any column. The input is the record's columns one a line, in the order of
// SeasonRecord; a line "!" is a null column and a number that does not read is null too.
// Whatever becomes a week must make the same record again, and its table row, sums and
// spreadsheet line must be written without fault.
#include "core/season/SeasonRecord.h"
#include "core/season/SeasonSums.h"
#include "core/season/SeasonTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace trivane;

std::vector<std::string_view> lines(std::string_view bytes)
{
    std::vector<std::string_view> out;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        out.push_back(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return out;
}

template <typename Number> std::optional<Number> number(std::string_view line)
{
    Number value{};
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> text(std::string_view line)
{
    if (line == "!") {
        return std::nullopt;
    }
    return std::string(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string_view> column =
        lines(std::string_view(reinterpret_cast<const char*>(data), size));
    column.resize(23);
    SeasonRecord record;
    record.key = number<std::int64_t>(column[0]).value_or(0);
    record.moment = std::string(column[1]);
    record.reportPath = std::string(column[2]);
    record.signCodes = std::string(column[3]);
    record.rows = number<long long>(column[4]).value_or(0);
    record.stakeOre = number<std::int64_t>(column[5]).value_or(0);
    record.drawNumber = number<long long>(column[6]);
    record.closeOfPlay = text(column[7]);
    record.expectedKronor = number<double>(column[8]);
    record.turnoverKronor = number<std::int64_t>(column[9]);
    record.jackpotKronor = number<std::int64_t>(column[10]);
    record.ownPercent = text(column[11]);
    record.resultRow = text(column[12]);
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        record.winningRows[k] = number<long long>(column[13 + k]);
        record.amountOre[k] = number<std::int64_t>(column[17 + k]);
    }
    record.payoutOre = number<std::int64_t>(column[21]);
    record.bestRight = number<long long>(column[22]);
    const auto week = weekFromRecord(record);
    if (!week) {
        return 0;
    }
    if (weekFromRecord(recordOf(*week)) != week) {
        std::abort();
    }
    const std::vector<SeasonWeek> weeks(3, *week);
    const SeasonRowTexts cells = seasonRowTexts(*week);
    const std::string totals = seasonTotalsText(seasonTotals(weeks));
    const std::string chart = seasonChartDescription(seasonSeries(weeks));
    const std::string csv = seasonCsv(weeks);
    if (cells[0].empty() || totals.empty() || chart.empty() || csv.empty()) {
        std::abort();
    }
    return 0;
}
