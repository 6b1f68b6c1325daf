// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

// Qt's own options that take a value, and those that do not.
const QStringList kQtValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("geometry"),        QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("qmljsdebugger"),
    QStringLiteral("title"),           QStringLiteral("visual"),
};
// Names are given without dashes, as the parser wants them. A flag listed here takes no value, so
// a word after it counts as a file.
const QStringList kQtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

// Kept by hand, so an option added to the parser below has to be added here too. Qt's own options
// are accepted but not listed.
const QString kHelp =
    QStringLiteral("Användning: trivane [flaggor] [FIL]\n"
                   "Trivane spelar U 9-0-80-systemet för Stryktipset.\n"
                   "\n"
                   "Flaggor:\n"
                   "  -h, --help            Visa den här hjälpen.\n"
                   "  -v, --version         Visa versionen.\n"
                   "  --export-weeks FIL    Skriv Mina veckor som CSV till FIL, utan fönster.\n"
                   "\n"
                   "Argument:\n"
                   "  FIL                   En rapport (Trivane-ååmmdd.txt) att öppna igen.\n");

// The parser names an unknown option without its dashes; the message gives it as typed.
QString typedOption(const QStringList& arguments, const QString& name)
{
    // Starts at 1 to pass over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Cuts off an attached value: for the name "foo", the argument "-foo=3" becomes "-foo",
        // matches after one dash and is returned with it.
        const QString option = arguments[i].section(QLatin1Char('='), 0, 0);
        // Everything after a bare "--" is a file, even if it begins with a dash.
        if (option == QLatin1String("--")) {
            break;
        }
        const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : 1;
        if (option.startsWith(QLatin1Char('-')) && QStringView(option).mid(dashes) == name) {
            return option;
        }
    }
    return name;
}

} // namespace

// Turns the arguments into an action, a file and a text for the caller, and neither prints nor
// exits itself. The order decides which wins: a parse error, then help, version, the export and
// last a report to open.
CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets Qt's options be typed with one dash: "-style" is one name, not a cluster of short
    // options. It also means that "-hv" is an unknown option, not -h and -v together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption exportWeeks(QStringLiteral("export-weeks"), QString(),
                                         QStringLiteral("FIL"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(exportWeeks);
    // Without these declarations Qt's options would be refused as unknown. Declaring the value
    // also keeps it out of the files: "-style fusion a.txt" leaves only a.txt.
    for (const QString& name : kQtValueOptions) {
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }
    for (const QString& name : kQtFlags) {
        parser.addOption(QCommandLineOption(name));
    }

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::FailAndExit;
        const QStringList unknown = parser.unknownOptionNames();
        // The list is empty when parsing failed for another reason, such as --export-weeks without
        // its value. Otherwise only the first unknown option is named.
        line.output = unknown.isEmpty() ? QStringLiteral("trivane: fel på kommandoraden\n")
                                        : QStringLiteral("trivane: okänd flagga: %1\n")
                                              .arg(typedOption(arguments, unknown.front()));
        line.output += QStringLiteral("Se trivane --help.\n");
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::PrintAndExit;
        line.output = kHelp;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::PrintAndExit;
        line.output = QStringLiteral("trivane " TRIVANE_VERSION "\n");
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(exportWeeks)) {
        // The export's own path is the option's value, so any file left here is an extra one, as
        // rapport.txt is in "--export-weeks ut.csv rapport.txt".
        if (!files.isEmpty()) {
            line.action = CommandLine::Action::FailAndExit;
            line.output = QStringLiteral("trivane: --export-weeks öppnar ingen rapport\n"
                                         "Se trivane --help.\n");
            return line;
        }
        line.action = CommandLine::Action::ExportWeeks;
        // Here the file is the one to write; with the default action it is the report to open.
        line.file = parser.value(exportWeeks);
        return line;
    }
    if (files.size() > 1) {
        line.action = CommandLine::Action::FailAndExit;
        line.output = QStringLiteral("trivane: högst en fil åt gången\nSe trivane --help.\n");
        return line;
    }
    // With no file given, both the action and the file keep their defaults.
    if (!files.isEmpty()) {
        line.file = files.front();
    }
    return line;
}
