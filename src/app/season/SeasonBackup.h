// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// A season's file that cannot be used, renamed out of the way with what belongs to it.
namespace SeasonBackup {

// Renames the file at `path` to "<path>.bak", or "<path>.2.bak" … when that is taken, so that
// no earlier copy is written over; its log and journal go with it and its shared index is
// dropped, as SQLite rebuilds it. The name of the copy, or nullopt when it could not be made.
std::optional<QString> setAside(const QString& path);

} // namespace SeasonBackup
