// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/FileSaver.h"
#include "core/system/CouponGenerator.h"
#include "core/system/ReportReader.h"
#include "core/text/LocalDateTime.h"

#include <functional>
#include <optional>

class Clock;
class QWidget;

namespace ReportFile {

struct Outcome {
    SaveResult file;
    trivane::LocalDateTime moment; // what line 1 says: when the file was written
    // The player kept a report of another system: nothing was written.
    bool withdrawn = false;
};

// Writes the day's system report into the week's folder. The clock names the file first and
// is read again for line 1 once the file is open. A report of another system under that name
// is replaced only when the player says so; a report that cannot be saved gets its box on
// `parent`, from which the player may choose another folder to write it in. `failed` runs as
// each save fails, before its box, so that the window says nothing of an earlier save under it.
Outcome write(QWidget* parent, const Clock& clock, const trivane::GeneratedSystem& system,
              const std::function<void()>& failed);

struct Reading {
    QString absolutePath;
    std::optional<trivane::ReportWeek> week; // set when the file is a report of ours
    QString reason;                          // why not, in Swedish
};

// Reads a file the player names as one of the program's reports; anything else is refused.
Reading read(const QString& path);

} // namespace ReportFile
