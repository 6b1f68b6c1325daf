// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/SubmissionExport.h"

#include "app/platform/Clock.h"
#include "app/widgets/MessageBox.h"
#include "core/export/Submission.h"

namespace SubmissionExport {

Outcome run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons)
{
    const trivane::SubmissionBytes files = trivane::submissionBytes(coupons);

    // Each name takes the date at its own moment; the M file's before its message.
    const QString mName = QString::fromStdString(trivane::mFileName(clock.now()));
    MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system"));
    Outcome outcome{FileSaver::save(mName, [&files] { return files.mFile; }), std::nullopt,
                    std::nullopt};
    if (!outcome.mFile.saved) {
        return outcome;
    }
    if (!files.eFile) {
        outcome.staleEFile =
            FileSaver::removeIfPresent(QString::fromStdString(trivane::eFileName(clock.now())));
        return outcome;
    }
    MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader"));
    const QString eName = QString::fromStdString(trivane::eFileName(clock.now()));
    outcome.eFile = FileSaver::save(eName, [&files] { return *files.eFile; });
    return outcome;
}

} // namespace SubmissionExport
