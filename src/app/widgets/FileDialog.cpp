// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FileDialog.h"

#include "app/platform/Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace FileDialog {

namespace {
// Asks for a file or folder in a modal dialog and returns the picked path, or nullopt on cancel.
// Each chooser first looks in one shared slot: an answer waiting there is taken and no dialog is
// made. File paths, picked or preset, go through chosen(), which keeps their folder as the start
// of the next file dialog. A chosen folder is returned directly and leaves that setting alone.
struct NextAnswer {
    bool set = false;
    // With `set` true, nullopt is a preset cancel; `set` is what tells that apart from no answer
    // waiting.
    std::optional<QString> path;
};

// The slot holds one answer for files and folders alike, so a second preset replaces one not yet
// taken.
NextAnswer& nextAnswer()
{
    static NextAnswer next;
    return next;
}

// The folder the last file was chosen in, while it is there; else the working directory.
QString startFolder(const Settings& settings)
{
    const QString kept = settings.openFolder();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::currentPath();
}

// Returns `path` unchanged; a cancel writes nothing, so the folder kept earlier survives it.
std::optional<QString> chosen(Settings& settings, const std::optional<QString>& path)
{
    if (path) {
        // "/a/b/c.txt" keeps "/a/b"; a relative path is resolved against the working directory
        // first.
        settings.setOpenFolder(QFileInfo(*path).absolutePath());
    }
    return path;
}
} // namespace

std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& name, const QString& title,
                                        const QString& filters)
{
    Settings settings;
    if (nextAnswer().set) {
        // The exchange empties the slot as it reads it, so one preset answers one call and the
        // next call shows a dialog again.
        return chosen(settings, std::exchange(nextAnswer(), {}).path);
    }
    QFileDialog dialog(parent, title, startFolder(settings), filters);
    dialog.setObjectName(name);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, where the desktop has none, takes the window's font.
    if (parent != nullptr) {
        dialog.setFont(parent->window()->font());
    }
    // The second test guards front() below, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chosen(settings, dialog.selectedFiles().front());
}

std::optional<QString> chooseFileToSave(QWidget* parent, const QString& name, const QString& title,
                                        const QString& filters, const QString& suggested)
{
    Settings settings;
    if (nextAnswer().set) {
        return chosen(settings, std::exchange(nextAnswer(), {}).path);
    }
    // Folder "/a" and suggestion "x.txt" give "/a/x.txt", which sets both the starting folder and
    // the offered name.
    QFileDialog dialog(parent, title, QDir(startFolder(settings)).filePath(suggested), filters);
    dialog.setObjectName(name);
    // Unlike ExistingFile, this accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (parent != nullptr) {
        dialog.setFont(parent->window()->font());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chosen(settings, dialog.selectedFiles().front());
}

std::optional<QString> chooseFolder(QWidget* parent, const QString& name, const QString& title,
                                    const QString& start)
{
    if (nextAnswer().set) {
        return std::exchange(nextAnswer(), {}).path;
    }
    QFileDialog dialog(parent, title, start);
    dialog.setObjectName(name);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (parent != nullptr) {
        dialog.setFont(parent->window()->font());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

void setNextFileName(const std::optional<QString>& path)
{
    nextAnswer() = NextAnswer{true, path};
}

void setNextFolder(const std::optional<QString>& folder)
{
    nextAnswer() = NextAnswer{true, folder};
}

} // namespace FileDialog
