// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/WriteFailure.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

// What became of one file the program wrote.
struct SaveResult {
    QString fileName;     // the bare name, in the working directory
    QString absolutePath; // where it went
    bool saved = false;
    // Why not, when not saved: the cause, and the system's own text for a cause not told apart.
    WriteProblem problem = WriteProblem::Other;
    QString systemText;
};

// What became of a file the program removed.
struct RemovalResult {
    QString fileName; // the bare name, in the working directory
    bool removed = false;
    // Why not, when not removed, as for saving.
    WriteProblem problem = WriteProblem::Other;
    QString systemText;
};

namespace FileSaver {

// Writes a whole file in the working directory, or nothing: until the new bytes are safely on
// disk the old file of that name stays as it was. The contents are made once the file is
// open, so a time written into them is the moment of writing.
SaveResult save(const QString& name, const std::function<std::string()>& contents);

// Removes the file of that name in the working directory when there is one; nullopt when
// there is none. A folder of that name is no file of ours and stays.
std::optional<RemovalResult> removeIfPresent(const QString& name);

} // namespace FileSaver
