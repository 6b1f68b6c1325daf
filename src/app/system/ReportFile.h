// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/FileSaver.h"
#include "core/system/CouponGenerator.h"
#include "core/system/ReportReader.h"
#include "core/text/LocalDateTime.h"

#include <optional>

class Clock;

namespace ReportFile {

struct Outcome {
    SaveResult file;
    trivane::LocalDateTime moment; // what line 1 says: when the file was written
};

// Writes the day's system report into the working directory. The clock names the file first
// and is read again for line 1 once the file is open.
Outcome write(const Clock& clock, const trivane::GeneratedSystem& system);

struct Reading {
    QString absolutePath;
    std::optional<trivane::ReportWeek> week; // set when the file is a report of ours
    QString reason;                          // why not, in Swedish
};

// Reads a file the player names as one of the program's reports; anything else is refused.
Reading read(const QString& path);

} // namespace ReportFile
