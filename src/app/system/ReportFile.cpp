// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system/ReportFile.h"

#include "app/files/SmallFileReader.h"
#include "app/messages/Reasons.h"
#include "app/platform/Clock.h"
#include "app/weekfiles/WeekFiles.h"
#include "core/model/Limits.h"
#include "core/system/SystemReport.h"
#include "core/week/OtherSystem.h"

#include <QFileInfo>

namespace ReportFile {

// Saves the day's system report and reads reports back. write goes round once per folder tried: it
// asks about a file in the way, saves, and after a failure offers another folder, until the file
// is saved or the player declines. read first gets the bytes within the size limit and then parses
// them; the first step to fail gives the reason, and week stays empty.
Outcome write(QWidget* parent, const Clock& clock, const trivane::GeneratedSystem& system,
              const std::function<void()>& failed)
{
    Outcome outcome;
    const QString name = QString::fromStdString(trivane::systemReportFileName(clock.now()));
    const auto holdsAnotherSystem = [&system](std::string_view bytes) {
        return trivane::reportHoldsAnotherSystem(bytes, system);
    };
    for (;;) {
        // Read anew each round, since offerAnotherFolder may have changed it; the new folder's
        // file gets its own question.
        const QString folder = WeekFiles::folder();
        if (!WeekFiles::mayChange(parent, folder, name, WeekFiles::Change::Replace,
                                  holdsAnotherSystem)) {
            outcome.withdrawn = true;
            return outcome;
        }
        outcome.file = FileSaver::save(folder, name, [&clock, &system, &outcome] {
            // Kept as the bytes are made, so that the outcome and the report carry the same
            // moment, also after a retry.
            outcome.moment = clock.now();
            return trivane::systemReportBytes(system, outcome.moment);
        });
        if (outcome.file.saved) {
            return outcome;
        }
        failed();
        if (!WeekFiles::offerAnotherFolder(parent, outcome.file)) {
            return outcome;
        }
    }
}

Reading read(const QString& path)
{
    Reading reading;
    reading.absolutePath = QFileInfo(path).absoluteFilePath();
    const SmallFileReader::Result file =
        SmallFileReader::read(reading.absolutePath, trivane::kReportFileLimit.bytes);
    if (!file.bytes) {
        reading.reason = Reasons::fileRefusal(file, trivane::kReportFileLimit);
        return reading;
    }
    // The view borrows the bytes in file, which must live until the parsing is done.
    const trivane::ReportReading report = trivane::readSystemReport(
        std::string_view(file.bytes->constData(), static_cast<std::size_t>(file.bytes->size())));
    if (!report.week) {
        reading.reason = Reasons::reportRefusal(report);
        return reading;
    }
    reading.week = report.week;
    return reading;
}

} // namespace ReportFile
