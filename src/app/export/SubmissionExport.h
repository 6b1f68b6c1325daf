#pragma once

#include "app/files/FileSaver.h"
#include "core/model/Coupon.h"

#include <optional>

class Clock;
class QWidget;

namespace SubmissionExport {

struct Outcome {
    SaveResult mFile;
    std::optional<SaveResult> eFile; // tried only when the M file was saved and single rows exist
};

// Writes the operator's upload files: always the M file of system coupons, then the E file of
// single rows when there are any. Each file is announced first in a box on `parent`; a failed
// M file ends the export, so there is then no E file.
Outcome run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons);

} // namespace SubmissionExport
