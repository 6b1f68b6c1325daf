// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/WriteFailure.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

WriteProblem diagnoseWriteFailure(const QString& path, bool stoppedShort, qint64 bytesNeeded)
{
    if (stoppedShort) {
        return WriteProblem::NoRoom;
    }
    const QFileInfo file(path);
    if (file.isDir()) {
        return WriteProblem::FolderInTheWay;
    }
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    struct statvfs disk {};
    const bool known = statvfs(folder.constData(), &disk) == 0;
    if (known && (disk.f_flag & ST_RDONLY) != 0) {
        return WriteProblem::ReadOnly;
    }
    // Files are replaced and removed through their folder, so its permission is what counts.
    if (faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM)) {
        return WriteProblem::NoPermission;
    }
    if (known && static_cast<qint64>(disk.f_bavail * disk.f_frsize) <= bytesNeeded) {
        return WriteProblem::NoRoom;
    }
    return WriteProblem::Other;
}

QString writeFailureReason(WriteProblem problem, const QString& systemText)
{
    switch (problem) {
    case WriteProblem::FolderInTheWay:
        return QStringLiteral("det finns en mapp med det namnet");
    case WriteProblem::NoRoom:
        return QStringLiteral("det finns inte plats kvar på disken");
    case WriteProblem::NoPermission:
        return QStringLiteral("du har inte behörighet att skriva i mappen");
    case WriteProblem::ReadOnly:
        return QStringLiteral("filsystemet är skrivskyddat");
    case WriteProblem::Other:
        break;
    }
    return systemText;
}
