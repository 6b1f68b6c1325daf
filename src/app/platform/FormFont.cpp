// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/FormFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Registers each matching font file in the program's own folder with Qt, in name order; without a
// match nothing happens.
void loadFormFontBesideProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& name :
         folder.entryList({QStringLiteral("LiberationSans-*.ttf")}, QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}
