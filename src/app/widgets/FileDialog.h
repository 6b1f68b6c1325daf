// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace FileDialog {

// A file the player picks to open, in the desktop's file dialog (or Qt's own), starting in the
// folder the last one was picked in (kept in the settings), else in the working directory;
// nullopt when cancelled. `name` is the dialog's object name.
std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& name, const QString& title,
                                        const QString& filters);

// A file the player names to write, in the desktop's save dialog (or Qt's own), offering
// `suggested` in the folder the last file was picked in; nullopt when cancelled. The dialog
// asks before a file of that name is replaced.
std::optional<QString> chooseFileToSave(QWidget* parent, const QString& name, const QString& title,
                                        const QString& filters, const QString& suggested);

// A folder the player picks, in the desktop's folder dialog (or Qt's own), starting in `start`;
// nullopt when cancelled. `name` is the dialog's object name.
std::optional<QString> chooseFolder(QWidget* parent, const QString& name, const QString& title,
                                    const QString& start);

// For tests: the next file dialog, to open or to save, is not shown and answers `path` (nullopt:
// cancelled) at once, as the player would: its folder is kept too.
void setNextFileName(const std::optional<QString>& path);
// The same for a folder: the next dialog answers `folder` (nullopt: cancelled) at once.
void setNextFolder(const std::optional<QString>& folder);

} // namespace FileDialog
