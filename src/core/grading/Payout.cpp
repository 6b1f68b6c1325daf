// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/grading/Payout.h"

#include <algorithm>

namespace trivane {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

std::string grouped(std::int64_t value)
{
    std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += kNoBreakSpace;
        }
        out += digits[i];
    }
    return out;
}

std::string rowsText(long long rows)
{
    return grouped(rows) + (rows == 1 ? " rad" : " rader");
}

} // namespace

Payout payout(const DrawResult& result, const WinningRows& rows, long long stakeRows)
{
    Payout out;
    out.drawNumber = result.drawNumber;
    out.stakeRows = stakeRows;
    const std::array<long long, kPrizeClassCount> won = {rows.thirteen, rows.twelve, rows.eleven,
                                                         rows.ten};
    for (std::size_t i = 0; i < out.classes.size(); ++i) {
        const std::int64_t amount = result.classes[i].amountOre;
        out.classes[i] = ClassPayout{won[i], amount, won[i] * amount};
        out.totalOre += won[i] * amount;
    }
    return out;
}

std::string wholeKronor(std::int64_t ore)
{
    return grouped(ore / 100);
}

std::string kronorAndOre(std::int64_t ore)
{
    const std::int64_t rest = ore % 100;
    return grouped(ore / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string payoutStatusText(const Payout& payout)
{
    return "Omgång " + std::to_string(payout.drawNumber) + ": " + wholeKronor(payout.totalOre) +
           " kr i vinst";
}

std::string payoutBoxText(const Payout& payout)
{
    static constexpr std::array<std::string_view, kPrizeClassCount> names = {"13 rätt", "12 rätt",
                                                                             "11 rätt", "10 rätt"};
    std::string text = "Omgång " + std::to_string(payout.drawNumber) + "\n\n";
    for (std::size_t i = 0; i < payout.classes.size(); ++i) {
        const ClassPayout& c = payout.classes[i];
        text += std::string(names[i]) + ": " + rowsText(c.rows) + " × " +
                kronorAndOre(c.amountOre) + " kr = " + kronorAndOre(c.productOre) + " kr\n";
    }
    text += "\nVinst: " + kronorAndOre(payout.totalOre) + " kr\n";
    text += "Insats: " + kronorAndOre(payout.stakeRows * 100) + " kr (" +
            rowsText(payout.stakeRows) + ")";
    return text;
}

std::optional<int> drawOfTheWeek(const LocalDateTime& moment,
                                 const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws)
{
    const auto pick = [&moment](const std::vector<DrawClose>& candidates, auto better) {
        std::optional<DrawClose> best;
        for (const DrawClose& draw : candidates) {
            if (draw.drawNumber > 0 && draw.drawNumber <= 999999 && draw.close >= moment &&
                (!best || better(draw, *best))) {
                best = draw;
            }
        }
        return best ? std::optional<int>(static_cast<int>(best->drawNumber)) : std::nullopt;
    };
    if (const auto first = pick(calendar, [](const DrawClose& a, const DrawClose& b) {
            return a.close < b.close || (a.close == b.close && a.drawNumber < b.drawNumber);
        })) {
        return first;
    }
    return pick(draws,
                [](const DrawClose& a, const DrawClose& b) { return a.drawNumber < b.drawNumber; });
}

} // namespace trivane
