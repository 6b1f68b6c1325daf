// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/system/CouponGenerator.h"
#include "core/text/LocalDateTime.h"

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

// The report as it goes to disk: those lines in Windows-1252, each ending with CR LF.
std::string systemReportBytes(const GeneratedSystem& system, const LocalDateTime& when);

} // namespace trivane
