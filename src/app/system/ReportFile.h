#pragma once

#include "system/CouponGenerator.h"

class Clock;
class QWidget;

namespace ReportFile {

// Writes the day's system report into the working directory. False, after telling the player,
// when the file could not be written; the earlier report of that name is then left as it was.
bool write(QWidget* parent, const Clock& clock, const trivane::GeneratedSystem& system);

} // namespace ReportFile
