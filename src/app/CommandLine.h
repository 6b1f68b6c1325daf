// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for: `trivane [FIL]`, `--help`, `--version` or
// `--export-weeks FIL`. Parsed before the application object exists, so help and version need
// no display; Qt's own options (-platform, -display, -style and the like) are let through for
// QApplication to take.
struct CommandLine {
    enum class Action { Run, PrintAndExit, FailAndExit, ExportWeeks };
    Action action = Action::Run;
    std::optional<QString> file; // a report to open, for Run; the file to write, for ExportWeeks
    QString output;              // for standard output or standard error, ending in a newline
};

CommandLine parseCommandLine(const QStringList& arguments);
