// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the folder's permissions keep the program from creating, replacing or removing files
// in it. FolderPermission.cpp is the POSIX side, FolderPermission_win.cpp the Windows one.
bool folderDeniesWriting(const QString& folder);
