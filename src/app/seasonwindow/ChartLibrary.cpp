// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/ChartLibrary.h"

#include "app/seasonchart/SeasonChartPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// Finds the chart library on disk, loads it on the first call of plugin() and answers later calls
// from what that first attempt left in function statics. A failed attempt is kept as well, with
// its reason, and is not repeated. The folder set for tests is read during that one attempt, so
// setFolder() has an effect only when called before it.
QString& testFolder()
{
    static QString folder;
    return folder;
}

} // namespace

SeasonChartPlugin* ChartLibrary::plugin(QString* reason)
{
    // Never unloaded: the charts made live as long as their windows.
    static QPluginLoader* loader = nullptr;
    static SeasonChartPlugin* loaded = nullptr;
    static QString failure;
    if (loader == nullptr) {
        const QString program = QCoreApplication::applicationDirPath();
        QStringList folders{
            program, QDir(program).filePath(QStringLiteral(TRIVANE_CHART_FOLDER_FROM_PROGRAM))};
        if (!testFolder().isEmpty()) {
            folders.prepend(testFolder());
        }
        QString file;
        // The first folder that holds the file wins, even if that file then fails to load: the
        // later folders are not tried.
        for (const QString& folder : folders) {
            const QString candidate =
                QDir(folder).filePath(QStringLiteral(TRIVANE_CHART_PLUGIN_FILE));
            if (QFileInfo::exists(candidate)) {
                file = QDir::cleanPath(candidate);
                break;
            }
        }
        // Made even when no file was found, because a loader that is not null is what marks the
        // attempt as made.
        loader = new QPluginLoader(file, qApp);
        if (file.isEmpty()) {
            failure = QStringLiteral("%1 finns inte bredvid programmet")
                          .arg(QStringLiteral(TRIVANE_CHART_PLUGIN_FILE));
        } else if (QObject* instance = loader->instance()) {
            loaded = qobject_cast<SeasonChartPlugin*>(instance);
        }
        if (loaded == nullptr && failure.isEmpty()) {
            failure = loader->errorString();
        }
    }
    if (loaded == nullptr && reason != nullptr) {
        *reason = failure;
    }
    return loaded;
}

void ChartLibrary::setFolder(const QString& folder)
{
    testFolder() = folder;
}
