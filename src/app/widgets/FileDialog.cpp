// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/FileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace FileDialog {

namespace {
struct NextAnswer {
    bool set = false;
    std::optional<QString> path;
};

NextAnswer& nextAnswer()
{
    static NextAnswer next;
    return next;
}
} // namespace

std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& name, const QString& title,
                                        const QString& filters)
{
    if (nextAnswer().set) {
        return std::exchange(nextAnswer(), {}).path;
    }
    QFileDialog dialog(parent, title, QDir::currentPath(), filters);
    dialog.setObjectName(name);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, where the desktop has none, takes the window's font.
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

} // namespace FileDialog
