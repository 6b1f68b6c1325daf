// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Coupon.h"

namespace trivane {

// Multiplies the cells' sign counts, so a single empty cell makes the result 0.
int rowCount(const Coupon& coupon)
{
    int rows = 1;
    for (const SignCell& cell : coupon) {
        rows *= cell.signCount();
    }
    return rows;
}

} // namespace trivane
