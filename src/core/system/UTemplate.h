// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/SignCell.h"

#include <array>

namespace trivane {

// The U 9-0-80 system: 24 coupons over the nine U-positions, written as if every U-sign were
// 1. Coupons 1-8 hedge three positions each (8 rows), coupons 9-24 are single rows: 80 rows.
using UTemplate = std::array<std::array<SignCell, kUMatchCount>, kCouponCount>;

const UTemplate& uSystemTemplate();

} // namespace trivane
