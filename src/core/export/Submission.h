#pragma once

#include "system/CouponGenerator.h"
#include "text/LocalDateTime.h"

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

std::string mFileName(const LocalDateTime& when); // Trivane-SvSpM-yymmdd.txt
std::string eFileName(const LocalDateTime& when); // Trivane-SvSpEyymmdd.txt, no hyphen

} // namespace trivane
