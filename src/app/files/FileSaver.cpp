// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/FileSaver.h"

#include "app/files/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileSaver {

SaveResult save(const QString& folder, const QString& name,
                const std::function<std::string()>& contents)
{
    SaveResult result{name, QDir(folder).absoluteFilePath(name), false, {}, {}};
    QSaveFile file(result.absolutePath);
    bool stoppedShort = false;
    qint64 size = 0;
    // Unbuffered, so the write itself fails on a full disk and its short count is seen here:
    // Qt 6.4's buffered QSaveFile can lose that failure and commit a truncated file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const std::string bytes = contents();
        size = static_cast<qint64>(bytes.size());
        const qint64 written = file.write(bytes.data(), size);
        stoppedShort = written >= 0 && written < size;
        result.saved = written == size && file.error() == QFileDevice::NoError && file.commit();
    }
    if (!result.saved) {
        const QString systemText = file.errorString();
        file.cancelWriting();
        result.problem = diagnoseWriteFailure(result.absolutePath, stoppedShort, size);
        result.systemText = systemText;
    }
    return result;
}

std::optional<RemovalResult> removeIfPresent(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).absoluteFilePath(name);
    const QFileInfo info(path);
    if (!info.isSymLink() && (!info.exists() || info.isDir())) {
        return std::nullopt;
    }
    QFile file(path);
    RemovalResult result{name, path, file.remove(), {}, {}};
    if (!result.removed) {
        // A removal needs no room, so a full disk is never its reason.
        result.problem = diagnoseWriteFailure(path, false, -1);
        result.systemText = file.errorString();
    }
    return result;
}

} // namespace FileSaver
