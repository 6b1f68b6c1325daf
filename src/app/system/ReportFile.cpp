// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system/ReportFile.h"

#include "app/window/Clock.h"
#include "core/system/SystemReport.h"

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

} // namespace ReportFile
