// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Coupon.h"
#include "core/text/LocalDateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace trivane {

// The operator's upload line for one coupon: "E,1,X,..." for a single row, "M8,1,X2,..." with
// the row count for a system coupon.
std::string submissionLine(const Coupon& coupon);

// The operator's upload files, each starting with "Stryktipset". The M file is always written;
// the E file only when some coupon is a single row, else `eLines` is empty.
struct SubmissionFiles {
    std::vector<std::string> mLines;
    std::vector<std::string> eLines;
};

SubmissionFiles submissionFiles(const CouponMatrix& coupons);

// The same files as they go to disk, in Windows-1252 with CR LF; no E file without single rows.
struct SubmissionBytes {
    std::string mFile;
    std::optional<std::string> eFile;
};

SubmissionBytes submissionBytes(const CouponMatrix& coupons);

std::string mFileName(const LocalDateTime& when); // Trivane-SvSpM-yymmdd.txt
std::string eFileName(const LocalDateTime& when); // Trivane-SvSpEyymmdd.txt, no hyphen

} // namespace trivane
