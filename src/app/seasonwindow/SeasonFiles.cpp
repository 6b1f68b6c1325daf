// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonFiles.h"

#include "app/messages/Reasons.h"
#include "app/season/SeasonExport.h"
#include "app/season/SeasonStore.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/MessageBox.h"
#include "core/season/SeasonTable.h"

#include <QDir>
#include <QFileInfo>

using namespace trivane;

namespace SeasonFiles {

// Carries out the season window's two file actions, each as a dialog, the work itself and then a
// report of how it went. Cancelling the dialog ends either one before a week is written or a
// report read. Failures are told in a message box here, so the caller is left with the text of a
// successful export, or with whether an import was run.
std::optional<QString> exportWeeks(QWidget* parent, const std::vector<SeasonWeek>& weeks)
{
    const auto path = FileDialog::chooseFileToSave(
        parent, QStringLiteral("exportWeeksDialog"), QStringLiteral("Exportera Mina veckor"),
        QStringLiteral("Kalkylblad (*.csv);;Alla filer (*)"), QStringLiteral("Mina veckor.csv"));
    if (!path) {
        return std::nullopt;
    }
    const QFileInfo file(*path);
    const SaveResult saved = SeasonExport::write(*path, weeks);
    if (!saved.saved) {
        MessageBox::show(parent,
                         Reasons::notSaved(saved.fileName,
                                           Reasons::writeFailure(saved.problem, file.absolutePath(),
                                                                 saved.systemText)));
        // The same answer as for a cancelled dialog: the caller cannot tell the two apart.
        return std::nullopt;
    }
    return QStringLiteral("Sparat: ") + saved.absolutePath;
}

bool importReports(QWidget* parent, SeasonStore& store, const std::function<void()>& readIn)
{
    const auto folder =
        FileDialog::chooseFolder(parent, QStringLiteral("importReportsDialog"),
                                 QStringLiteral("Läs in rapporter"), QDir::currentPath());
    if (!folder) {
        return false;
    }
    const SeasonStore::Imported imported = store.importReports(*folder);
    // Called after a failed import too, and true is returned then as well: the result says that a
    // folder was picked, not that reports were added.
    readIn();
    MessageBox::show(parent, imported.done ? QString::fromStdString(importSummaryText(
                                                 imported.added, imported.notReports))
                                           : imported.reason);
    return true;
}

} // namespace SeasonFiles
