#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace FileSaver {

// Writes a whole file in the working directory, or nothing: until the new bytes are safely on
// disk the old file of that name stays as it was. On failure the player is told which file and
// why, and false comes back so the operation can stop there. The contents are made once the
// file is open, so a time written into them is the moment of writing.
bool save(QWidget* parent, const QString& name, const std::function<std::string()>& contents);

} // namespace FileSaver
