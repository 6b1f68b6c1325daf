#include "system/ReportFile.h"

#include "files/FileSaver.h"
#include "system/SystemReport.h"
#include "text/Windows1252.h"
#include "window/Clock.h"

namespace ReportFile {

bool write(QWidget* parent, const Clock& clock, const trivane::GeneratedSystem& system)
{
    const QString name = QString::fromStdString(trivane::systemReportFileName(clock.now()));
    // The first line says when the report was written: the clock is read again once the file
    // is open.
    return FileSaver::save(parent, name, [&clock, &system] {
        return trivane::encodeWindows1252Lines(trivane::systemReportLines(system, clock.now()));
    });
}

} // namespace ReportFile
