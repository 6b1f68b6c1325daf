// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/weekfiles/WeekFiles.h"

#include "app/files/FileSaver.h"
#include "app/files/SmallFileReader.h"
#include "app/messages/Reasons.h"
#include "app/platform/Settings.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/MessageBox.h"
#include "core/model/Limits.h"

#include <QDir>
#include <QFileInfo>

namespace WeekFiles {

// Keeps the week's folder in the settings and puts the questions that guard the files in it. Each
// call here goes through a fresh Settings object, so no folder is cached and a newly chosen one is
// found by the next call. The questions return a plain yes or no, and the caller does the writing
// or removing itself.
QString folder()
{
    return QDir(Settings().weekFolder()).absolutePath();
}

bool chooseFolder(QWidget* parent)
{
    const auto chosen =
        FileDialog::chooseFolder(parent, QStringLiteral("weekFolderDialog"),
                                 QStringLiteral("Mapp för veckans filer"), folder());
    if (!chosen) {
        return false;
    }
    Settings().setWeekFolder(*chosen);
    return true;
}

bool mayChange(QWidget* parent, const QString& folder, const QString& name, Change change,
               const std::function<bool(std::string_view bytes)>& holdsAnotherSystem)
{
    // The program's files are a few kilobytes; a larger file is none of them.
    const SmallFileReader::Result existing =
        SmallFileReader::read(QDir(folder).absoluteFilePath(name), trivane::kReportFileLimit.bytes);
    // The bytes are tested first, so the predicate is never run on a missing value.
    if (!existing.bytes ||
        !holdsAnotherSystem(std::string_view(existing.bytes->constData(),
                                             static_cast<std::size_t>(existing.bytes->size())))) {
        return true;
    }
    return change == Change::Replace ? MessageBox::ask(parent, Reasons::replaceOtherSystem(name),
                                                       QStringLiteral("Ersätt"))
                                     : MessageBox::ask(parent, Reasons::removeOtherSystem(name),
                                                       QStringLiteral("Ta bort"));
}

bool offerAnotherFolder(QWidget* parent, const SaveResult& failed)
{
    // Taking absolutePath() of the file's path drops the file name: "/a/b.txt" gives the reason
    // "/a".
    const QString reason = Reasons::writeFailure(
        failed.problem, QFileInfo(failed.absolutePath).absolutePath(), failed.systemText);
    // The folder dialog opens only after a yes. Declining the box or cancelling the dialog gives
    // false, which ends a caller's retry loop.
    return MessageBox::ask(parent, Reasons::notSaved(failed.fileName, reason),
                           QStringLiteral("Välj en annan mapp…")) &&
           chooseFolder(parent);
}

} // namespace WeekFiles
