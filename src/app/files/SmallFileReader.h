// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/ReadFailure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a file the player names, which may be anything: only a regular file of at most
// `maxBytes` is read at all, and nothing on the way can block (a FIFO or a device is refused
// before a byte is read). SmallFileReader.cpp is the POSIX side, SmallFileReader_win.cpp the
// Windows one.
namespace SmallFileReader {

enum class Refusal { None, NotRegularFile, TooLarge, CannotRead };

struct Result {
    std::optional<QByteArray> bytes;
    Refusal refusal = Refusal::None;
    // For CannotRead: the cause, and the system's own text for a cause not told apart.
    ReadProblem problem = ReadProblem::Other;
    QString systemText;
};

Result read(const QString& path, qint64 maxBytes);

} // namespace SmallFileReader
