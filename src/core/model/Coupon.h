// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/SignCell.h"

#include <array>

namespace trivane {

// One coupon: a cell per match, match 1 first.
using Coupon = std::array<SignCell, kMatchCount>;
using CouponMatrix = std::array<Coupon, kCouponCount>;

// How many single rows a coupon stands for: the product of its cells' sign counts.
int rowCount(const Coupon& coupon);

} // namespace trivane
