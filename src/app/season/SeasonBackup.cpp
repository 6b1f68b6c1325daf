// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonBackup.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace SeasonBackup {

// Moves a database file to the first free backup name and its log and journal to matching names,
// so that SQLite still finds them beside the copy.
std::optional<QString> setAside(const QString& path)
{
    QString backup = path + QStringLiteral(".bak");
    // A leftover log also makes a name taken, as SQLite would pair it with the copy.
    for (int n = 2; QFileInfo::exists(backup) || QFileInfo::exists(backup + "-wal"); ++n) {
        backup = path + QStringLiteral(".%1.bak").arg(n);
    }
    if (!QFile::rename(path, backup)) {
        return std::nullopt;
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, backup + suffix)) {
            return std::nullopt;
        }
    }
    QFile::remove(path + QStringLiteral("-shm"));
    return backup;
}

} // namespace SeasonBackup
