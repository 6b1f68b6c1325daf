// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/OperatorTime.h"

#include <optional>
#include <vector>

namespace trivane {

// A draw and its close of play, on the operator's clock.
struct DrawClose {
    long long drawNumber = 0;
    OperatorTime close;
};

// The draw of a week made at `moment`, from the draws of the result calendar (`calendar`) and
// the draw list (`draws`) together, by Swedish weeks (Monday to Sunday). Of the draws that
// close in the moment's week, the first whose close is still ahead, else the last to have
// closed: from its close of play until the end of Sunday a draw stays the week's, for the
// operator lists no open draw from Saturday's close until Monday. In a week where none closes,
// the first draw whose close is ahead.
std::optional<int> drawOfTheWeek(const OperatorTime& moment, const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws);

} // namespace trivane
