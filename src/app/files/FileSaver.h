// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/WriteFailure.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

// What became of one file the program wrote.
struct SaveResult {
    QString fileName;     // the bare name, in the folder it was written to
    QString absolutePath; // where it went
    bool saved = false;
    // Why not, when not saved: the cause, and the system's own text for a cause not told apart.
    WriteProblem problem = WriteProblem::Other;
    QString systemText;
};

// What became of a file the program removed.
struct RemovalResult {
    QString fileName;     // the bare name, in the folder it was removed from
    QString absolutePath; // where it was
    bool removed = false;
    // Why not, when not removed, as for saving.
    WriteProblem problem = WriteProblem::Other;
    QString systemText;
};

namespace FileSaver {

// Writes a whole file `name` in `folder`, or nothing: until the new bytes are safely on disk
// the old file of that name stays as it was. The contents are made once the file is open, so
// a time written into them is the moment of writing.
SaveResult save(const QString& folder, const QString& name,
                const std::function<std::string()>& contents);

// Removes the file `name` in `folder` when there is one; nullopt when there is none. A folder
// of that name is no file of ours and stays.
std::optional<RemovalResult> removeIfPresent(const QString& folder, const QString& name);

} // namespace FileSaver
