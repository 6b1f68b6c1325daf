// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawWeek.h"

#include "core/operator/OperatorTime.h"

namespace trivane {

// Places a moment within a draw's week by turning three clock readings into UTC seconds, so that
// differing offsets compare; an opening or close that does not parse gives false.
bool inTheWeekOf(const Draw& draw, const LocalDateTime& moment, int offsetMinutes)
{
    const auto open = parseOperatorTime(draw.regOpenTime);
    const auto close = parseOperatorTime(draw.regCloseTime);
    if (!open || !close) {
        return false;
    }
    const long long at = utcSeconds(moment, offsetMinutes);
    return utcSeconds(open->local, open->offsetMinutes) <= at &&
           at <= utcSeconds(close->local, close->offsetMinutes);
}

} // namespace trivane
