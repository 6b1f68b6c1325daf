#pragma once

#include "system/CouponGenerator.h"

class Clock;
class QWidget;

namespace SubmissionExport {

// Writes the operator's upload files: always the M file of system coupons, then the E file of
// single rows when there are any. Each file is announced first; a file that cannot be written
// is reported and ends the export, so a failed M file means no E file.
void run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons);

} // namespace SubmissionExport
