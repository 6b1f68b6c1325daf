// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;
class SeasonStore;

// The season window's files: the weeks written out for a spreadsheet, and a folder of old
// reports read in.
namespace SeasonFiles {

// "Exportera…": the file the player names gets the weeks as CSV; a box when it cannot be
// written. The status line's "Sparat: …" when written, nullopt otherwise.
std::optional<QString> exportWeeks(QWidget* parent, const std::vector<trivane::SeasonWeek>& weeks);

// "Läs in rapporter…": the reports of the folder the player picks are kept, `readIn` runs, and
// the summary is shown in a box over what it showed. False when the player cancelled.
bool importReports(QWidget* parent, SeasonStore& store, const std::function<void()>& readIn);

} // namespace SeasonFiles
