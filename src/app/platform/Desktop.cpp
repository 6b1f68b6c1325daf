// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Desktop.h"

#include <QImageReader>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

namespace Desktop {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Read as the PNG it is: to guess a file's format, Qt first loads every image plugin
        // it finds, and their libraries, at start-up.
        QImageReader reader(QStringLiteral(":/icons/trivane-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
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
