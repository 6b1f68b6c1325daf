// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawOfTheWeek.h"

#include "core/model/Limits.h"

namespace trivane {

// Runs one filter over two lists: the calendar, where the earliest close wins, and the draw list,
// where the lowest number wins and which is consulted only if the calendar yields nothing.
std::optional<int> drawOfTheWeek(const LocalDateTime& moment,
                                 const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws)
{
    const auto pick = [&moment](const std::vector<DrawClose>& candidates, auto better) {
        std::optional<DrawClose> best;
        for (const DrawClose& draw : candidates) {
            // A number outside 1 to kMaxDrawNumber is passed over, and a draw closing exactly at
            // the moment still counts.
            if (draw.drawNumber > 0 && draw.drawNumber <= kMaxDrawNumber && draw.close >= moment &&
                (!best || better(draw, *best))) {
                best = draw;
            }
        }
        return best ? std::optional<int>(static_cast<int>(best->drawNumber)) : std::nullopt;
    };
    // Equal closes fall back to the lower number, so the calendar's order does not matter.
    if (const auto first = pick(calendar, [](const DrawClose& a, const DrawClose& b) {
            return a.close < b.close || (a.close == b.close && a.drawNumber < b.drawNumber);
        })) {
        return first;
    }
    return pick(draws,
                [](const DrawClose& a, const DrawClose& b) { return a.drawNumber < b.drawNumber; });
}

} // namespace trivane
