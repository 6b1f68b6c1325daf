// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"
#include "core/text/LocalDateTime.h"

namespace trivane {

// Whether a report made at `moment`, on a clock `offsetMinutes` ahead of UTC, lies in the
// draw's week: from its opening to its close of play, both included. A draw that gives no
// opening claims no report.
bool inTheWeekOf(const Draw& draw, const LocalDateTime& moment, int offsetMinutes);

} // namespace trivane
