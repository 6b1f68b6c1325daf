// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/platform/ConsoleOutput.h"
#include "app/platform/FormFont.h"
#include "app/platform/ProgramStyle.h"
#include "app/platform/SwedishTranslations.h"
#include "app/season/SeasonExport.h"
#include "app/season/SeasonStore.h"
#include "app/window/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine line = parseCommandLine(arguments);
    if (line.action == CommandLine::Action::ExportWeeks) {
        // No window and no display: the core application alone finds the data folder.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Trivane"));
        SeasonStore store;
        const SeasonExport::CommandResult result = SeasonExport::fromCommandLine(store, *line.file);
        if (!result.errorText.isEmpty()) {
            printToConsole(result.errorText, ConsoleStream::Error);
        }
        return result.exitCode;
    }
    if (line.action != CommandLine::Action::Run) {
        const bool failed = line.action == CommandLine::Action::FailAndExit;
        printToConsole(line.output, failed ? ConsoleStream::Error : ConsoleStream::Output);
        return failed ? 2 : 0;
    }

    QApplication app(argc, argv);
    // One style on every desktop, so the form measures alike everywhere: Windows' own style and
    // some desktops' pad the rows of a list, and the guarantee list would need scroll bars.
    QApplication::setStyle(new ProgramStyle);
    loadFormFontBesideProgram();
    installSwedishTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Trivane"));
    // No display name: Qt would add it to every title, and the title is the caption alone.
    // The class of the window (WM_CLASS) is "Trivane" from the name, as the desktop entry's
    // StartupWMClass says; Wayland matches the entry by its file name.
    QGuiApplication::setDesktopFileName(QStringLiteral("se.trivane.Trivane"));
    MainWindow window;
    window.show();
    if (line.file) {
        window.openReportOnceShown(*line.file);
    }
    return QApplication::exec();
}
