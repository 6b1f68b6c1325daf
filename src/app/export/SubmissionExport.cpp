// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/SubmissionExport.h"

#include "app/platform/Clock.h"
#include "app/weekfiles/WeekFiles.h"
#include "app/widgets/MessageBox.h"
#include "core/export/Submission.h"
#include "core/week/OtherSystem.h"

namespace SubmissionExport {

namespace {
// Whether both of today's files may give way to this system's in `folder`: the M file
// replaced, the E file replaced or, without single rows, removed.
bool mayChangeBoth(QWidget* parent, const QString& folder, const QString& mName,
                   const QString& eName, const trivane::SubmissionBytes& files)
{
    const auto other = [](const std::optional<std::string>& ours) {
        return [ours](std::string_view bytes) {
            return trivane::uploadHoldsAnotherSystem(
                bytes, ours ? std::optional<std::string_view>(*ours) : std::nullopt);
        };
    };
    return WeekFiles::mayChange(parent, folder, mName, WeekFiles::Change::Replace,
                                other(files.mFile)) &&
           WeekFiles::mayChange(parent, folder, eName,
                                files.eFile ? WeekFiles::Change::Replace
                                            : WeekFiles::Change::Remove,
                                other(files.eFile));
}
} // namespace

Outcome run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons)
{
    const trivane::SubmissionBytes files = trivane::submissionBytes(coupons);

    // Each name takes the date at its own moment: the M file's before its message, the E
    // file's after it.
    const QString mName = QString::fromStdString(trivane::mFileName(clock.now()));
    MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system"));
    const QString eName = QString::fromStdString(trivane::eFileName(clock.now()));
    Outcome outcome;
    bool announced = false;
    while (true) {
        // Every question comes before any file is written, so that "Avbryt" leaves them all.
        const QString folder = WeekFiles::folder();
        if (!mayChangeBoth(parent, folder, mName, eName, files)) {
            outcome.withdrawn = true;
            return outcome;
        }
        outcome.mFile = FileSaver::save(folder, mName, [&files] { return files.mFile; });
        if (!outcome.mFile.saved) {
            if (WeekFiles::offerAnotherFolder(parent, outcome.mFile)) {
                continue;
            }
            return outcome;
        }
        if (!files.eFile) {
            outcome.staleEFile = FileSaver::removeIfPresent(folder, eName);
            return outcome;
        }
        if (!std::exchange(announced, true)) {
            MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader"));
        }
        outcome.eFile = FileSaver::save(folder, eName, [&files] { return *files.eFile; });
        // Both files again in the folder the player chooses, so that they stay together.
        if (outcome.eFile->saved || !WeekFiles::offerAnotherFolder(parent, *outcome.eFile)) {
            return outcome;
        }
    }
}

} // namespace SubmissionExport
