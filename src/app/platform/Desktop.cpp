// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Desktop.h"

#include <QMimeData>
#include <QUrl>

namespace Desktop {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/trivane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

std::optional<QString> singleLocalFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    return data->urls().front().toLocalFile();
}

} // namespace Desktop
