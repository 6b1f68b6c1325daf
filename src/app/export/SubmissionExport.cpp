#include "export/SubmissionExport.h"

#include "export/Submission.h"
#include "files/FileSaver.h"
#include "text/Windows1252.h"
#include "window/Clock.h"
#include "window/MessageBox.h"

namespace SubmissionExport {

void run(QWidget* parent, const Clock& clock, const trivane::CouponMatrix& coupons)
{
    const trivane::SubmissionFiles files = trivane::submissionFiles(coupons);

    // Each name takes the date at its own moment; the M file's before its message.
    const QString mName = QString::fromStdString(trivane::mFileName(clock.now()));
    MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system"));
    if (!FileSaver::save(parent, mName,
                         [&files] { return trivane::encodeWindows1252Lines(files.mLines); })) {
        return;
    }
    if (files.eLines.empty()) {
        return;
    }
    MessageBox::show(parent, QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader"));
    const QString eName = QString::fromStdString(trivane::eFileName(clock.now()));
    FileSaver::save(parent, eName,
                    [&files] { return trivane::encodeWindows1252Lines(files.eLines); });
}

} // namespace SubmissionExport
