// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Why writing or removing a file in a folder failed, in the player's words. The common causes
// are diagnosed from the file system itself, because Qt's error strings are English and
// sometimes say nothing ("Unknown error" after a short write).
enum class WriteProblem { FolderInTheWay, FolderMissing, NoRoom, NoPermission, ReadOnly, Other };

// `stoppedShort`: a write came back with fewer bytes than asked, which only a full disk or a
// size limit does. `bytesNeeded`: how much the file would have taken.
WriteProblem diagnoseWriteFailure(const QString& path, bool stoppedShort, qint64 bytesNeeded);
