// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonExport.h"

#include "app/messages/Reasons.h"
#include "app/season/SeasonStore.h"
#include "core/season/SeasonTable.h"

#include <QDir>
#include <QFileInfo>

namespace SeasonExport {

// Turns the season's weeks into a CSV file, either from weeks the caller already has or for the
// command line. The command path loads every week from the store and passes them to write, which
// hands the text to FileSaver as a function. Failures come back as an exit code and text.
SaveResult write(const QString& path, const std::vector<trivane::SeasonWeek>& weeks)
{
    const QFileInfo file(path);
    return FileSaver::save(file.absolutePath(), file.fileName(),
                           [&weeks] { return trivane::seasonCsv(weeks); });
}

// A file set aside is only reported: the exit code stays 0 when the load and the save both
// succeed.
CommandResult fromCommandLine(SeasonStore& store, const QString& path)
{
    CommandResult out;
    const SeasonStore::Loaded loaded = store.load();
    // Taken before the load is judged, so it is told even when an error follows.
    if (const auto message = store.takeSetAsideMessage()) {
        out.errorText += QStringLiteral("trivane: %1\n").arg(*message);
    }
    if (!loaded.done) {
        out.exitCode = 1;
        out.errorText +=
            QStringLiteral("trivane: Mina veckor kunde inte läsas: %1\n").arg(loaded.reason);
        return out;
    }
    const SaveResult saved = write(path, loaded.weeks);
    if (!saved.saved) {
        out.exitCode = 1;
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        out.errorText +=
            QStringLiteral("trivane: %1\n")
                .arg(Reasons::notSaved(
                    saved.fileName.isEmpty() ? QFileInfo(path).fileName() : saved.fileName,
                    Reasons::writeFailure(saved.problem, folder, saved.systemText)));
    }
    return out;
}

} // namespace SeasonExport
