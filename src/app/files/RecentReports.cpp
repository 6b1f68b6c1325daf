// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/RecentReports.h"

RecentReports::RecentReports(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!path.isEmpty() && !m_paths.contains(path) && m_paths.size() < kMost) {
            m_paths.append(path);
        }
    }
}

void RecentReports::add(const QString& path)
{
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
