// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/FolderPermission.h"

#include <QFileInfo>

// Qt looks at a file's access control list only while this counter is above zero; otherwise
// every folder passes for writable on Windows.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;

bool folderDeniesWriting(const QString& folder)
{
    ++qt_ntfs_permission_lookup;
    const bool writable = QFileInfo(folder).isWritable();
    --qt_ntfs_permission_lookup;
    return !writable;
}
