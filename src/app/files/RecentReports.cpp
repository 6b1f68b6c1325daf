// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/RecentReports.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder as the player knows it: within the home folder from "~".
QString shownFolder(const QString& folder, const QString& homeFolder)
{
    const QString home = QDir::cleanPath(homeFolder);
    if (home.isEmpty()) {
        return folder;
    }
    if (folder == home) {
        return QStringLiteral("~");
    }
    // The slash keeps a neighbouring folder out: with home "/home/a", the folder "/home/ab/x" does
    // not start with "/home/a/" and is returned whole. A home of "/" already ends in one and gets
    // no second.
    const QString within = home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
    return folder.startsWith(within) ? QStringLiteral("~/") + folder.mid(within.size()) : folder;
}

} // namespace

RecentReports::RecentReports(const QStringList& paths)
{
    for (const QString& path : paths) {
        // Of two equal entries the first keeps its place, and whatever follows the fifth kept is
        // dropped, so m_paths keeps the class's rules from the start.
        if (!path.isEmpty() && !m_paths.contains(path) && m_paths.size() < kMost) {
            m_paths.append(path);
        }
    }
}

void RecentReports::add(const QString& path)
{
    // Taken out before it is put first, so adding a listed path moves it and pushes no other
    // report out.
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > kMost) {
        m_paths.removeLast();
    }
}

void RecentReports::remove(const QString& path)
{
    m_paths.removeAll(path);
}

QStringList RecentReports::menuTexts(const QString& homeFolder) const
{
    QStringList names;
    for (const QString& path : m_paths) {
        names << QFileInfo(path).fileName();
    }
    QStringList texts;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        // The count includes the entry itself, so 1 means no other report shares the name.
        if (names.count(names[i]) == 1) {
            texts << names[i];
        } else {
            texts << names[i] + QStringLiteral(" – ") +
                         shownFolder(QFileInfo(m_paths[i]).path(), homeFolder);
        }
    }
    return texts;
}
