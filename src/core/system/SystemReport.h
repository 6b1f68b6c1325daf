#pragma once

#include "system/CouponGenerator.h"
#include "text/LocalDateTime.h"

#include <string>
#include <vector>

namespace trivane {

// "Trivane-yymmdd.txt": one report a day, a later system of the same day replaces it.
std::string systemReportFileName(const LocalDateTime& when);

// The 71 lines of the report: when it was made, the secure matches, how to read the guarantee
// table, the 24 coupons side by side, and the table itself. `when` is the moment the report
// is written, so it may differ from the reading that named the file.
std::vector<std::string> systemReportLines(const GeneratedSystem& system,
                                           const LocalDateTime& when);

} // namespace trivane
