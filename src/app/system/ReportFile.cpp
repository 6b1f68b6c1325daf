// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system/ReportFile.h"

#include "app/files/SmallFileReader.h"
#include "app/messages/Reasons.h"
#include "app/platform/Clock.h"
#include "core/model/Limits.h"
#include "core/system/SystemReport.h"

#include <QFileInfo>

namespace ReportFile {

Outcome write(const Clock& clock, const trivane::GeneratedSystem& system)
{
    Outcome outcome;
    const QString name = QString::fromStdString(trivane::systemReportFileName(clock.now()));
    outcome.file = FileSaver::save(name, [&clock, &system, &outcome] {
        outcome.moment = clock.now();
        return trivane::systemReportBytes(system, outcome.moment);
    });
    return outcome;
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
