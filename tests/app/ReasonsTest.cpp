// SPDX-License-Identifier: GPL-3.0-or-later
// Every reason the program gives the player, and the boxes that carry them, as one table: each
// row builds the text from the program's own value and compares it with the literal Swedish.
#include "app/messages/Reasons.h"

#include <QTest>

using namespace trivane;

// Checks the player-facing texts in two stages. The data function calls the Reasons functions and
// stores each finished string beside the wording expected of it; the test function then runs once
// per stored row and only compares the two. The small builders in the unnamed namespace make the
// refusal values that the Reasons functions take as input, so no file is read and no network is
// used. The two stages share nothing but Qt Test's row table, whose columns are found by name, so
// the column names must agree in both.
class ReasonsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with reasonsInSwedish() by the _data suffix and runs it first; if one is
    // renamed without the other, the test has no rows to fetch.
    void reasonsInSwedish_data();
    void reasonsInSwedish();
};

namespace {

// The system text stays empty unless a row gives one. Only the CannotRead row does, because its
// expected text is that very string; the other refusals have a wording of their own.
SmallFileReader::Result fileRefused(SmallFileReader::Refusal refusal, const QString& system = {})
{
    SmallFileReader::Result read;
    read.refusal = refusal;
    read.systemText = system;
    return read;
}

// Both numbers are plain ints, so swapping them would compile: the count of lines comes first,
// then the number of the line that differs. Rows whose text shows neither pass 0 for both.
ReportReading reportRefused(ReportRefusal refusal, int lineCount, int line)
{
    ReportReading reading;
    reading.refusal = refusal;
    reading.lineCount = lineCount;
    reading.line = line;
    return reading;
}

// The defaults describe a failure with no HTTP status and without the program's own timeout, so
// most network rows need to name only the error.
QString network(QNetworkReply::NetworkError error, int httpStatus = 0, bool timedOut = false)
{
    return Reasons::networkFailure(error, httpStatus, timedOut);
}

// Sets only the draw number, which is the one thing from the answer that the wrong-draw text
// quotes.
RawDrawResult answerFor(long long draw)
{
    RawDrawResult raw;
    raw.drawNumber = draw;
    return raw;
}

} // namespace

// The texts are made here, while the table is being filled, and not when a row is checked. A crash
// inside a Reasons function therefore stops the whole table and not just its own row. The row's
// name is what a failure is reported under.
void ReasonsTest::reasonsInSwedish_data()
{
    // Both columns are QString, and the columns must exist before the first row. The expected
    // literals are streamed as char pointers, which Qt Test decodes as UTF-8, so this source has
    // to stay UTF-8 for å, ä and ö to match.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");
    // An answer with nothing filled in, for refusals whose text quotes nothing from the answer.
    const RawDrawResult raw;
    // What the system says when the program tells no cause apart.
    const QString system = QStringLiteral("Input/output error");

    // A file the player names.
    QTest::newRow("file: not a regular file")
        << Reasons::fileRefusal(fileRefused(SmallFileReader::Refusal::NotRegularFile),
                                kReportFileLimit)
        << "det är ingen vanlig fil";
    // The size in the text follows the limit passed in: the same refusal reads 64 KiB with the
    // report's limit and 1 MiB with the operator answer's limit in the next row. Changing either
    // constant changes the expected text here.
    QTest::newRow("file: report too large")
        << Reasons::fileRefusal(fileRefused(SmallFileReader::Refusal::TooLarge), kReportFileLimit)
        << "filen är större än 64 KiB";
    QTest::newRow("file: result too large")
        << Reasons::fileRefusal(fileRefused(SmallFileReader::Refusal::TooLarge),
                                kOperatorAnswerLimit)
        << "filen är större än 1 MiB";
    QTest::newRow("file: the system's reason")
        << Reasons::fileRefusal(
               fileRefused(SmallFileReader::Refusal::CannotRead, QStringLiteral("åtkomst nekas")),
               kReportFileLimit)
        << "åtkomst nekas";

    // A file saved from the operator.
    QTest::newRow("answer file: empty") << Reasons::emptyFile() << "filen är tom";
    QTest::newRow("answer file: not JSON")
        << Reasons::notJsonFile() << "filen är ingen giltig JSON";
    QTest::newRow("answer file: no object")
        << Reasons::notAnAnswer() << "det är inget svar om en omgång";

    // A file that is not a report.
    QTest::newRow("report: empty")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::Empty, 0, 0)) << "filen är tom";
    QTest::newRow("report: no text")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::NotText, 0, 0))
        << "det är ingen textfil";
    QTest::newRow("report: saved as UTF-8")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::SavedAsUtf8, 0, 0))
        << "filen är sparad som UTF-8, inte som Windows-1252";
    QTest::newRow("report: cut off")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::CutOffInLine, 0, 0))
        << "filen slutar mitt i en rad";
    QTest::newRow("report: not Windows-1252")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::NotWindows1252CrLf, 0, 0))
        << "det är ingen Windows-1252-text med CR LF";
    // A count of 1 takes the singular "rad"; the next row, with 72, takes the plural "rader". 72
    // is also one more than the 71 lines a report has, so it covers a report that is too long.
    QTest::newRow("report: one line")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::WrongLineCount, 1, 0))
        << "den har 1 rad, en rapport har 71";
    QTest::newRow("report: many lines")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::WrongLineCount, 72, 0))
        << "den har 72 rader, en rapport har 71";
    QTest::newRow("report: a line differs")
        << Reasons::reportRefusal(reportRefused(ReportRefusal::LineDiffers, 71, 8))
        << "rad 8 stämmer inte med vad systemet ger för dessa tecken";

    // The operator's answer.
    QTest::newRow("draw: no result at all")
        << Reasons::drawRefusal(DrawRefusal::NoResult, raw, std::nullopt)
        << "det är inget resultat av en omgång";
    QTest::newRow("draw: cancelled")
        << Reasons::drawRefusal(DrawRefusal::Cancelled, raw, 4973) << "omgången är inställd";
    // With a draw asked for, the text speaks of "svaret", the answer. The file rows further down
    // pass std::nullopt for the same refusals and get "filen" instead.
    QTest::newRow("draw: no number") << Reasons::drawRefusal(DrawRefusal::NoDrawNumber, raw, 4973)
                                     << "svaret anger ingen omgång";
    // The two numbers differ so that a mix-up shows: 4972 comes from the answer and is named
    // first, 4973 is the draw that was asked for.
    QTest::newRow("draw: another draw")
        << Reasons::drawRefusal(DrawRefusal::WrongDraw, answerFor(4972), 4973)
        << "svaret gäller omgång 4972, inte 4973";
    QTest::newRow("draw: events") << Reasons::drawRefusal(DrawRefusal::BadEvents, raw, 4973)
                                  << "svaret har inte matcherna 1 till 13, var och en en gång";
    QTest::newRow("draw: outcome") << Reasons::drawRefusal(DrawRefusal::BadOutcome, raw, 4973)
                                   << "ett utfall är inte 1, X eller 2";
    QTest::newRow("draw: classes")
        << Reasons::drawRefusal(DrawRefusal::BadClasses, raw, 4973)
        << "svaret har inte de fyra vinstgrupperna 13, 12, 11 och 10 rätt, var och en en gång";
    QTest::newRow("draw: amount") << Reasons::drawRefusal(DrawRefusal::BadAmount, raw, 4973)
                                  << "ett belopp eller ett antal vinnare går inte att läsa";
    // A file saved from the operator is no answer.
    QTest::newRow("file: no number")
        << Reasons::drawRefusal(DrawRefusal::NoDrawNumber, raw, std::nullopt)
        << "filen anger ingen omgång";
    QTest::newRow("file: events") << Reasons::drawRefusal(DrawRefusal::BadEvents, raw, std::nullopt)
                                  << "filen har inte matcherna 1 till 13, var och en en gång";
    QTest::newRow("file: classes")
        << Reasons::drawRefusal(DrawRefusal::BadClasses, raw, std::nullopt)
        << "filen har inte de fyra vinstgrupperna 13, 12, 11 och 10 rätt, var och en en gång";
    // The last two fields of DrawCheck are the match number and the draw number found. They are 0
    // where the fault's text uses neither; the odds rows set the first to 3, and the wrong-draw
    // row sets the second to 4971.
    QTest::newRow("file: no draw")
        << Reasons::drawFault(DrawCheck{std::nullopt, DrawFault::NoDraw, 0, 0}, std::nullopt)
        << "filen har ingen omgång";
    QTest::newRow("file: close of play")
        << Reasons::drawFault(DrawCheck{std::nullopt, DrawFault::BadCloseTime, 0, 0}, std::nullopt)
        << "filen anger inget giltigt spelstopp";
    QTest::newRow("file: odds of a match")
        << Reasons::drawFault(DrawCheck{std::nullopt, DrawFault::BadOdds, 3, 0}, std::nullopt)
        << "match 3 har ogiltiga odds";
    QTest::newRow("draw: no such draw") << Reasons::noSuchDraw(4970) << "omgång 4970 finns inte";
    // The odds text names the match alone, so it reads the same with a draw asked for as it does
    // for a file.
    QTest::newRow("draw: odds of a match")
        << Reasons::drawFault(DrawCheck{std::nullopt, DrawFault::BadOdds, 3, 0}, 4970)
        << "match 3 har ogiltiga odds";
    QTest::newRow("draw: another week's")
        << Reasons::drawFault(DrawCheck{std::nullopt, DrawFault::WrongDraw, 0, 4971}, 4970)
        << "svaret gäller omgång 4971, inte 4970";
    QTest::newRow("draw: none that week")
        << Reasons::noDrawOfTheWeek() << "Svenska Spel anger ingen omgång för veckan";
    QTest::newRow("answer: too large") << Reasons::answerTooLarge() << "svaret är större än 1 MiB";
    QTest::newRow("answer: not JSON") << Reasons::notJson() << "svaret är ingen giltig JSON";
    QTest::newRow("address: invalid")
        << Reasons::invalidApiUrl() << "adressen i TRIVANE_API_URL är ingen giltig https-adress";
    // The expected text is two adjacent literals that the compiler joins; the space before the
    // break belongs to the sentence.
    QTest::newRow("address: insecure")
        << Reasons::insecureApiUrl()
        << "adressen i TRIVANE_API_URL måste börja med https:// (http:// bara mot den egna "
           "datorn)";

    // The network.
    QTest::newRow("network: refused")
        << network(QNetworkReply::ConnectionRefusedError) << "servern tog inte emot anslutningen";
    QTest::newRow("network: closed")
        << network(QNetworkReply::RemoteHostClosedError) << "servern stängde anslutningen";
    QTest::newRow("network: no such name")
        << network(QNetworkReply::HostNotFoundError) << "servern hittades inte";
    // The program's own timeout arrives as a cancelled operation, and the third argument marks it
    // as a timeout. It must read the same as the socket timeout in the next row.
    QTest::newRow("network: own timeout")
        << network(QNetworkReply::OperationCanceledError, 0, true) << "servern svarade inte i tid";
    QTest::newRow("network: socket timeout")
        << network(QNetworkReply::TimeoutError) << "servern svarade inte i tid";
    QTest::newRow("network: tls")
        << network(QNetworkReply::SslHandshakeFailedError)
        << "den säkra anslutningen (TLS) kunde inte upprättas: servern kunde inte styrkas";
    QTest::newRow("network: none") << network(QNetworkReply::NetworkSessionFailedError)
                                   << "det finns ingen nätverksanslutning";
    QTest::newRow("network: proxy")
        << network(QNetworkReply::ProxyConnectionRefusedError) << "proxyservern gick inte att nå";
    QTest::newRow("network: insecure redirect") << network(QNetworkReply::InsecureRedirectError)
                                                << "servern skickade vidare till en annan adress";
    // Once there is an HTTP status, the text gives the status and not the Qt error. This row and
    // the next use different errors, 403 and 400, to show that the wording follows the number.
    QTest::newRow("network: forbidden") << network(QNetworkReply::ContentAccessDenied, 403)
                                        << "servern svarade med HTTP-status 403";
    QTest::newRow("network: bad request")
        << network(QNetworkReply::ProtocolInvalidOperationError, 400)
        << "servern svarade med HTTP-status 400";
    // An error without a wording of its own falls back to its number in Qt's enum; ProtocolFailure
    // is 399 there.
    QTest::newRow("network: other") << network(QNetworkReply::ProtocolFailure) << "nätverksfel 399";

    // The system's text is passed in for each problem but must appear only for Other; a known
    // cause replaces it.
    QTest::newRow("read: missing")
        << Reasons::readFailure(ReadProblem::Missing, system) << "filen finns inte";
    QTest::newRow("read: no permission") << Reasons::readFailure(ReadProblem::NoPermission, system)
                                         << "du har inte behörighet att läsa filen";
    QTest::newRow("read: other") << Reasons::readFailure(ReadProblem::Other, system)
                                 << "Input/output error";
    // Passed to each write row, but the text names it only where the folder itself is the trouble:
    // missing, not writable or on a read-only file system.
    const QString folder = QStringLiteral("/srv/tips");
    QTest::newRow("write: folder in the way")
        << Reasons::writeFailure(WriteProblem::FolderInTheWay, folder, system)
        << "det finns en mapp med det namnet";
    QTest::newRow("write: folder missing")
        << Reasons::writeFailure(WriteProblem::FolderMissing, folder, system)
        << "mappen /srv/tips finns inte";
    QTest::newRow("write: no room") << Reasons::writeFailure(WriteProblem::NoRoom, folder, system)
                                    << "det finns inte plats kvar på disken";
    QTest::newRow("write: no permission")
        << Reasons::writeFailure(WriteProblem::NoPermission, folder, system)
        << "du har inte behörighet att skriva i mappen /srv/tips";
    QTest::newRow("write: read-only")
        << Reasons::writeFailure(WriteProblem::ReadOnly, folder, system)
        << "mappen /srv/tips ligger på ett skrivskyddat filsystem";
    QTest::newRow("write: other") << Reasons::writeFailure(WriteProblem::Other, folder, system)
                                  << "Input/output error";

    // The boxes.
    QTest::newRow("box: not opened")
        << Reasons::notOpened(QStringLiteral("/hem/a.txt"), QStringLiteral("skälet"))
        << "Filen /hem/a.txt kunde inte öppnas: skälet";
    // The path holds an "ö", so the row also shows that a name outside ASCII comes through
    // unchanged.
    QTest::newRow("box: not read")
        << Reasons::notRead(QStringLiteral("/hem/omgång.json"), QStringLiteral("skälet"))
        << "Filen /hem/omgång.json kunde inte läsas: skälet";
    QTest::newRow("box: not saved")
        << Reasons::notSaved(QStringLiteral("Trivane-261222.txt"), QStringLiteral("skälet"))
        << "Filen Trivane-261222.txt kunde inte sparas: skälet";
    QTest::newRow("box: not removed")
        << Reasons::notRemoved(QStringLiteral("Trivane-SvSpE261222.txt"), QStringLiteral("skälet"))
        << "Filen Trivane-SvSpE261222.txt kunde inte tas bort: skälet";
    // This question and the next differ only in the verb, "ersätta" or "ta bort", so swapped
    // wording would ask the player to agree to the wrong action.
    QTest::newRow("box: another system replaced")
        << Reasons::replaceOtherSystem(QStringLiteral("Trivane-261224.txt"))
        << "Trivane-261224.txt finns redan och har ett annat system. Vill du ersätta den?";
    QTest::newRow("box: another system removed")
        << Reasons::removeOtherSystem(QStringLiteral("Trivane-SvSpE261224.txt"))
        << "Trivane-SvSpE261224.txt finns redan och har ett annat system. Vill du ta bort den?";
    QTest::newRow("box: not fetched") << Reasons::resultNotFetched(QStringLiteral("skälet"))
                                      << "Resultatet kunde inte hämtas: skälet";
    QTest::newRow("box: matches not fetched") << Reasons::drawNotFetched(QStringLiteral("skälet"))
                                              << "Matcherna kunde inte hämtas: skälet";
    QTest::newRow("dialog: look-up failed") << Reasons::lookUpFailed(QStringLiteral("skälet"))
                                            << "Veckans omgång kunde inte letas upp: skälet";
    QTest::newRow("box: draw not settled")
        << Reasons::notSettled(4973) << "Omgång 4973 är inte avgjord än";
    // Draw number 0 means that no number is known: the text says "Omgången" and does not print
    // "Omgång 0".
    QTest::newRow("box: unnamed draw not settled")
        << Reasons::notSettled(0) << "Omgången är inte avgjord än";
    // A whole sentence for a box, with a capital letter. The noSuchDraw row has the same statement
    // in lower case, as a reason that can follow a colon.
    QTest::newRow("box: no such draw")
        << Reasons::drawDoesNotExist(4999) << "Omgång 4999 finns inte";
    QTest::newRow("box: recent report gone")
        << Reasons::recentReportGone(QStringLiteral("/hem/Trivane-261222.txt"))
        << "Filen /hem/Trivane-261222.txt finns inte längre och tas bort ur listan";
}

// Runs once for each row, and a mismatch ends only that row, so one run lists every text that
// differs.
void ReasonsTest::reasonsInSwedish()
{
    // The variable's name is the column's name, and its type must be the type the column was added
    // with; otherwise Qt Test aborts the run.
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    QCOMPARE(reason, expected);
}

// Runs with a QCoreApplication, so the test needs no display; a row that needed widgets would need
// another main macro. The moc include below it is required because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_GUILESS_MAIN(ReasonsTest)
#include "ReasonsTest.moc"
