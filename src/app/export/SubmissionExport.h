// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/FileSaver.h"
#include "core/model/Coupon.h"

#include <optional>

class Clock;
class QWidget;

namespace SubmissionExport {

struct Outcome {
    // The player kept a file of another system: nothing was written or removed.
    bool withdrawn = false;
    SaveResult mFile;
    std::optional<SaveResult> eFile; // tried only when the M file was saved and single rows exist
    // Today's E file of an earlier system, removed when this system has no single rows.
    std::optional<RemovalResult> staleEFile;
};

// Writes the operator's upload files into the week's folder: always the M file of system
// coupons, then the E file of single rows when there are any. Each file is announced first in
// a box on `parent`; a failed M file ends the export, so there is then no E file. A system
// without single rows removes an E file of today's name once its M file is saved: the folder
// then holds only rows of this system, ready to upload. A file of another system is replaced
// or removed only when the player says so; a file that cannot be saved gets its box, from
// which the player may choose another folder for both files.
Outcome run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons);

} // namespace SubmissionExport
