// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LocalDateTime.h"

#include <optional>
#include <vector>

namespace trivane {

// A draw and when it closes, in local time.
struct DrawClose {
    long long drawNumber = 0;
    LocalDateTime close;
};

// The draw of a week made at `moment`: the first whose close is at or after it in the result
// calendar (`calendar`, the month of the moment and the next), else the lowest-numbered draw of
// the draw list (`draws`) that closes at or after it.
std::optional<int> drawOfTheWeek(const LocalDateTime& moment,
                                 const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws);

} // namespace trivane
