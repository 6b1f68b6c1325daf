// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/FolderPermission.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool folderDeniesWriting(const QString& folder)
{
    // The effective user's rights, as the failed write had them.
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM);
}
