// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chart/KronorTicks.h"

#include <algorithm>

namespace trivane {

namespace {

// Rounded towards minus infinity, and towards plus infinity: an axis must reach past a negative
// value as well as a positive one.
std::int64_t floorDiv(std::int64_t value, std::int64_t by)
{
    const std::int64_t q = value / by;
    // Division in C++ drops the fraction towards zero, so just a negative value with a remainder
    // needs the step down: -150 by 100 gives -1 and then -2. The divisor must be positive.
    return (value % by != 0 && value < 0) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t value, std::int64_t by)
{
    const std::int64_t q = value / by;
    return (value % by != 0 && value > 0) ? q + 1 : q;
}

} // namespace

std::vector<std::int64_t> kronorTicks(std::int64_t lowestOre, std::int64_t highestOre, int maxTicks)
{
    const std::int64_t low = std::min<std::int64_t>(0, floorDiv(lowestOre, 100));
    std::int64_t high = std::max<std::int64_t>(0, ceilDiv(highestOre, 100));
    if (high == low) {
        high = low + 100;
    }
    const std::int64_t intervals = std::max(2, maxTicks) - 1;
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t candidates[] = {power, 2 * power, 5 * power};
        const auto fits =
            std::find_if(std::begin(candidates), std::end(candidates), [&](std::int64_t s) {
                // From -150 to 420 kr with 6 marks there may be 5 intervals: a step of 100 needs 5
                // + 2 = 7, a step of 200 needs 3 + 1 = 4 and is taken, giving -200, 0, 200, 400
                // and 600.
                return ceilDiv(high, s) - floorDiv(low, s) <= intervals;
            });
        if (fits != std::end(candidates)) {
            step = *fits;
            break;
        }
    }
    std::vector<std::int64_t> ticks;
    // Counts in whole steps, so zero is itself a mark.
    for (std::int64_t at = floorDiv(low, step); at <= ceilDiv(high, step); ++at) {
        ticks.push_back(at * step);
    }
    return ticks;
}

} // namespace trivane
