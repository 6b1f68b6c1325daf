// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trivane {

// The shape of the U 9-0-80 system: 13 matches, four of them secure and nine U-matches,
// spread over 24 coupons.
inline constexpr int kMatchCount = 13;
inline constexpr int kCouponCount = 24;
inline constexpr int kUMatchCount = 9;
inline constexpr int kSecureMatchCount = 4;

} // namespace trivane
