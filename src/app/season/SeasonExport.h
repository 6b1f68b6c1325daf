// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/FileSaver.h"
#include "core/season/SeasonWeek.h"

#include <QString>

#include <vector>

class SeasonStore;

namespace SeasonExport {

// Writes the weeks as CSV at `path`, whole or not at all.
SaveResult write(const QString& path, const std::vector<trivane::SeasonWeek>& weeks);

// `trivane --export-weeks FIL`: every kept week into FIL. The exit code, and what goes to
// standard error (a file set aside, or why nothing was written).
struct CommandResult {
    int exitCode = 0;
    QString errorText;
};
CommandResult fromCommandLine(SeasonStore& store, const QString& path);

} // namespace SeasonExport
