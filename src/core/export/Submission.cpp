// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/Submission.h"

#include "core/text/Windows1252.h"

namespace trivane {

namespace {

// Turns coupons into the operator's upload text in three stages: a line for each coupon, the lines
// split by row count into an M and an E list, and the lists encoded as bytes. Within each list the
// coupons keep their order from the matrix. An empty eLines means no E file and becomes nullopt in
// the bytes.
const std::string kFileHeading = "Stryktipset";

} // namespace

// Two cells of two signs and one of three, the rest single, make 2 × 2 × 3 = 12 rows, so the line
// starts "M12,".
std::string submissionLine(const Coupon& coupon)
{
    const int rows = rowCount(coupon);
    // An M line carries its row count right after the letter; an E line has none.
    std::string line(1, rows == 1 ? 'E' : 'M');
    if (rows != 1) {
        line += std::to_string(rows);
    }
    for (const SignCell& cell : coupon) {
        line += ',';
        line += cell.token();
    }
    return line;
}

SubmissionFiles submissionFiles(const CouponMatrix& coupons)
{
    SubmissionFiles files;
    files.mLines.push_back(kFileHeading);
    for (const Coupon& coupon : coupons) {
        if (rowCount(coupon) == 1) {
            // The heading waits for the first single row; added up front it would leave eLines
            // never empty and give an E file without coupons.
            if (files.eLines.empty()) {
                files.eLines.push_back(kFileHeading);
            }
            files.eLines.push_back(submissionLine(coupon));
        } else {
            files.mLines.push_back(submissionLine(coupon));
        }
    }
    return files;
}

SubmissionBytes submissionBytes(const CouponMatrix& coupons)
{
    const SubmissionFiles files = submissionFiles(coupons);
    SubmissionBytes bytes{encodeWindows1252Lines(files.mLines), std::nullopt};
    if (!files.eLines.empty()) {
        bytes.eFile = encodeWindows1252Lines(files.eLines);
    }
    return bytes;
}

std::string mFileName(const LocalDateTime& when)
{
    return "Trivane-SvSpM-" + dateStamp(when) + ".txt";
}

std::string eFileName(const LocalDateTime& when)
{
    return "Trivane-SvSpE" + dateStamp(when) + ".txt";
}

} // namespace trivane
