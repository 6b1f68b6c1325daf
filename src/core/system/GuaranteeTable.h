// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace trivane {

// The system's published guarantee table: what the 80 rows yield when the four secure matches
// are right with single signs, by the number of correct U-tips. It is fixed text, the same for
// every system, and is never recomputed. Two of its lines differ from what the 80 rows
// actually give: with 7 right U-tips the first line (the rows give 1/1/6/20 at 1:9), and with
// 4 right the line "1 3 64:126" (the rows give "1 3" at 48:126 and "1 6" at 16:126).

// The 39 lines that end the system report.
const std::vector<std::string>& guaranteeFileLines();

// The 32 items of the guarantee list beside the coupons; their spacing is as published.
const std::vector<std::string>& guaranteeListItems();

} // namespace trivane
