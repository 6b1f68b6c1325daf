#pragma once

#include <string>
#include <vector>

namespace trivane {

// The system's published guarantee table: what the 80 rows yield when the four secure matches
// are right with single signs, by the number of correct U-tips. It is fixed text, the same for
// every system, and is never recomputed.

// The 39 lines that end the system report.
const std::vector<std::string>& guaranteeFileLines();

// The 32 items of the guarantee list beside the coupons; their spacing is as published.
const std::vector<std::string>& guaranteeListItems();

} // namespace trivane
