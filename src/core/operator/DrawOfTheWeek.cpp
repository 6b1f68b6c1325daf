// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawOfTheWeek.h"

#include "core/model/Limits.h"

namespace trivane {

namespace {

// Puts the closes of both lists on one UTC scale and keeps three running bests in a single pass:
// the nearest still ahead this week, the latest already past this week, and the nearest ahead in
// any week. The choice falls through them in that order, so a later week's draw is taken only when
// this week has none. With all three empty the result is nullopt.
struct Candidate {
    long long close = 0; // UTC seconds
    long long drawNumber = 0;
};

// Whether `a` closes before `b`; of two at the same moment, the lower number.
bool closesBefore(const Candidate& a, const Candidate& b)
{
    return a.close < b.close || (a.close == b.close && a.drawNumber < b.drawNumber);
}

} // namespace

std::optional<int> drawOfTheWeek(const OperatorTime& moment, const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws)
{
    const long long now = utcSeconds(moment.local, moment.offsetMinutes);
    const long long weekEnd = swedishWeekEnd(now);
    std::optional<Candidate> aheadThisWeek;
    std::optional<Candidate> closedThisWeek;
    std::optional<Candidate> ahead;
    // A true `first` keeps the earliest close, false the latest. An equal candidate, such as a
    // draw found in both lists, replaces nothing.
    const auto keep = [](std::optional<Candidate>& best, const Candidate& draw, bool first) {
        if (!best || (first ? closesBefore(draw, *best) : closesBefore(*best, draw))) {
            best = draw;
        }
    };
    for (const auto* list : {&calendar, &draws}) {
        for (const DrawClose& draw : *list) {
            // This bound also makes the narrowing to int at the end lossless.
            if (draw.drawNumber <= 0 || draw.drawNumber > kMaxDrawNumber) {
                continue;
            }
            const Candidate candidate{utcSeconds(draw.close.local, draw.close.offsetMinutes),
                                      draw.drawNumber};
            const bool thisWeek = swedishWeekEnd(candidate.close) == weekEnd;
            // Strict, so a draw closing at this very second counts as closed.
            if (candidate.close > now) {
                keep(ahead, candidate, true);
                if (thisWeek) {
                    keep(aheadThisWeek, candidate, true);
                }
            } else if (thisWeek) {
                keep(closedThisWeek, candidate, false);
            }
        }
    }
    const auto chosen = aheadThisWeek ? aheadThisWeek : closedThisWeek ? closedThisWeek : ahead;
    return chosen ? std::optional<int>(static_cast<int>(chosen->drawNumber)) : std::nullopt;
}

} // namespace trivane
