// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/WriteFailure.h"

#include "app/files/FolderPermission.h"

#include <QFileInfo>
#include <QStorageInfo>

WriteProblem diagnoseWriteFailure(const QString& path, bool stoppedShort, qint64 bytesNeeded)
{
    if (stoppedShort) {
        return WriteProblem::NoRoom;
    }
    const QFileInfo file(path);
    if (file.isDir()) {
        return WriteProblem::FolderInTheWay;
    }
    const QString folder = file.absolutePath();
    // A folder kept from an earlier run may be gone, with the disk it was on.
    if (!QFileInfo(folder).isDir()) {
        return WriteProblem::FolderMissing;
    }
    const QStorageInfo disk(folder);
    const bool known = disk.isValid() && disk.isReady();
    if (known && disk.isReadOnly()) {
        return WriteProblem::ReadOnly;
    }
    // Files are replaced and removed through their folder, so its permission is what counts.
    if (folderDeniesWriting(folder)) {
        return WriteProblem::NoPermission;
    }
    if (known && disk.bytesAvailable() <= bytesNeeded) {
        return WriteProblem::NoRoom;
    }
    return WriteProblem::Other;
}
