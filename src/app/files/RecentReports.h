// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The reports last opened or written, newest first, each once, by its whole path; five at
// most.
class RecentReports {
public:
    static constexpr qsizetype kMost = 5;

    RecentReports() = default;
    // A list read back from the settings: empty entries and repeats left out, five at most.
    explicit RecentReports(const QStringList& paths);

    const QStringList& paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }

    // How the menu names each report, in the same order: by its file name, followed, where
    // another report of the list has the same name, by " – " and its folder, the home folder
    // `homeFolder` written "~" ("Trivane-261224.txt – ~/Stryktips").
    QStringList menuTexts(const QString& homeFolder) const;

    // `path` first, wherever it stood before; the oldest goes beyond five.
    void add(const QString& path);
    void remove(const QString& path);

    bool operator==(const RecentReports&) const = default;

private:
    QStringList m_paths;
};
