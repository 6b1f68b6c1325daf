// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messages/Reasons.h"

using namespace trivane;

namespace Reasons {

namespace {
// Turns refusals and failures into Swedish text for the player. The functions down to
// insecureApiUrl give bare reasons without a full stop; those from notOpened on give whole
// sentences or questions, several of which end in such a reason: "Filen a.txt kunde inte läsas:
// filen är tom". Nothing is stored or shown here, so a caller picks the reason first and then
// wraps it. Where a switch has no words for a case, control falls to the return after it.
QString limitText(const ByteLimit& limit)
{
    // The size goes along, so the text needs no terminating null.
    return QString::fromUtf8(limit.text.data(), static_cast<qsizetype>(limit.text.size()));
}
} // namespace

// Only a problem without words of its own uses systemText, passed on just as it came, so an empty
// one gives an empty reason.
QString readFailure(ReadProblem problem, const QString& systemText)
{
    // With no default label, a compiler that checks switches can point out an enumerator added
    // later.
    switch (problem) {
    case ReadProblem::Missing:
        return QStringLiteral("filen finns inte");
    case ReadProblem::NoPermission:
        return QStringLiteral("du har inte behörighet att läsa filen");
    case ReadProblem::Other:
        break;
    }
    return systemText;
}

// The folder is named only where the fault lies with it: no permission, missing or read-only. For
// the other problems the argument goes unused, and systemText counts only for Other.
QString writeFailure(WriteProblem problem, const QString& folder, const QString& systemText)
{
    switch (problem) {
    case WriteProblem::FolderInTheWay:
        return QStringLiteral("det finns en mapp med det namnet");
    case WriteProblem::NoRoom:
        return QStringLiteral("det finns inte plats kvar på disken");
    case WriteProblem::NoPermission:
        return QStringLiteral("du har inte behörighet att skriva i mappen %1").arg(folder);
    case WriteProblem::FolderMissing:
        return QStringLiteral("mappen %1 finns inte").arg(folder);
    case WriteProblem::ReadOnly:
        return QStringLiteral("mappen %1 ligger på ett skrivskyddat filsystem").arg(folder);
    case WriteProblem::Other:
        break;
    }
    return systemText;
}

// The limit must be the one the file was read with, or the text names the wrong size. The problem
// and systemText in the result matter only for CannotRead. None gives an empty string.
QString fileRefusal(const SmallFileReader::Result& read, const ByteLimit& limit)
{
    switch (read.refusal) {
    case SmallFileReader::Refusal::NotRegularFile:
        return QStringLiteral("det är ingen vanlig fil");
    case SmallFileReader::Refusal::TooLarge:
        return QStringLiteral("filen är större än %1").arg(limitText(limit));
    case SmallFileReader::Refusal::CannotRead:
        return readFailure(read.problem, read.systemText);
    case SmallFileReader::Refusal::None:
        break;
    }
    return {};
}

QString emptyFile()
{
    return QStringLiteral("filen är tom");
}

// Speaks of a file; notJson() says the same of a server's answer.
QString notJsonFile()
{
    return QStringLiteral("filen är ingen giltig JSON");
}

QString notAnAnswer()
{
    return QStringLiteral("det är inget svar om en omgång");
}

// Meant for a reading that was refused: there is no empty result, and whatever the switch does not
// return for is told as a line that differs.
QString reportRefusal(const ReportReading& reading)
{
    switch (reading.refusal) {
    case ReportRefusal::Empty:
        return emptyFile();
    case ReportRefusal::NotText:
        return QStringLiteral("det är ingen textfil");
    case ReportRefusal::SavedAsUtf8:
        return QStringLiteral("filen är sparad som UTF-8, inte som Windows-1252");
    case ReportRefusal::CutOffInLine:
        return QStringLiteral("filen slutar mitt i en rad");
    case ReportRefusal::NotWindows1252CrLf:
        return QStringLiteral("det är ingen Windows-1252-text med CR LF");
    case ReportRefusal::WrongLineCount:
        // Each arg() fills the lowest marker left, so the order is count, noun, expected count.
        // One line gives "den har 1 rad", two give "den har 2 rader".
        return QStringLiteral("den har %1 %2, en rapport har %3")
            .arg(reading.lineCount)
            .arg(reading.lineCount == 1 ? QStringLiteral("rad") : QStringLiteral("rader"))
            .arg(kReportLineCount);
    case ReportRefusal::LineDiffers:
        break;
    }
    return QStringLiteral("rad %1 stämmer inte med vad systemet ger för dessa tecken")
        .arg(reading.line);
}

// Without an asked number the result came from a file, and the texts that name their source say
// "filen" instead of "svaret".
QString drawRefusal(DrawRefusal refusal, const RawDrawResult& raw, std::optional<int> asked)
{
    // A file names its own draw, and is no answer: what is wrong is said of the file.
    const QString source = asked ? QStringLiteral("svaret") : QStringLiteral("filen");
    switch (refusal) {
    case DrawRefusal::NoResult:
        return QStringLiteral("det är inget resultat av en omgång");
    case DrawRefusal::Cancelled:
        return QStringLiteral("omgången är inställd");
    case DrawRefusal::NoDrawNumber:
        return source + QStringLiteral(" anger ingen omgång");
    case DrawRefusal::WrongDraw:
        // An answer for 4711 when 4712 was asked gives "svaret gäller omgång 4711, inte 4712". A
        // number that is lacking is written as 0 rather than throwing.
        return QStringLiteral("svaret gäller omgång %1, inte %2")
            .arg(raw.drawNumber.value_or(0))
            .arg(asked.value_or(0));
    case DrawRefusal::BadEvents:
        return source + QStringLiteral(" har inte matcherna 1 till 13, var och en en gång");
    case DrawRefusal::BadOutcome:
        return QStringLiteral("ett utfall är inte 1, X eller 2");
    case DrawRefusal::BadClasses:
        return source + QStringLiteral(" har inte de fyra vinstgrupperna 13, 12, 11 och 10 rätt, "
                                       "var och en en gång");
    case DrawRefusal::BadAmount:
        return QStringLiteral("ett belopp eller ett antal vinnare går inte att läsa");
    // Both give an empty string, so a caller must tell NotSettled apart by itself; notSettled()
    // has the sentence for it.
    case DrawRefusal::NotSettled:
    case DrawRefusal::None:
        break;
    }
    return {};
}

QString drawFault(const DrawCheck& check, std::optional<int> asked)
{
    // fromStdString reads the bytes as UTF-8, so the reason must be encoded so.
    return QString::fromStdString(drawFaultReason(check, asked));
}

QString noSuchDraw(int draw)
{
    return QStringLiteral("omgång %1 finns inte").arg(draw);
}

// Tries the most telling source first: the caller's own timeout, then the HTTP status, then Qt's
// error code.
QString networkFailure(QNetworkReply::NetworkError error, int httpStatus, bool timedOut)
{
    // Must come first: a request that is aborted ends in Qt as OperationCanceledError, which the
    // switch would turn into "nätverksfel 5".
    if (timedOut) {
        return QStringLiteral("servern svarade inte i tid");
    }
    // Qt also sets an error code for such answers, but the status says more: 503 gives "servern
    // svarade med HTTP-status 503". A lower status, or 0 for none, goes on to the switch, so a
    // connection lost after a 200 is still told as closed.
    if (httpStatus >= 400) {
        return QStringLiteral("servern svarade med HTTP-status %1").arg(httpStatus);
    }
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("servern tog inte emot anslutningen");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("servern stängde anslutningen");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("servern hittades inte");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("servern svarade inte i tid");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("den säkra anslutningen (TLS) kunde inte upprättas: servern "
                              "kunde inte styrkas");
    // Qt's unknown network error is told as a missing connection too, not as a bare number.
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("det finns ingen nätverksanslutning");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("proxyservern gick inte att nå");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("servern skickade vidare till en annan adress");
    // Qt has many more codes than those above. They end as a number that can be looked up, so
    // ProtocolUnknownError gives "nätverksfel 301".
    default:
        break;
    }
    return QStringLiteral("nätverksfel %1").arg(static_cast<int>(error));
}

QString answerTooLarge()
{
    // The limit is fixed here, while fileRefusal() is given its own.
    return QStringLiteral("svaret är större än %1").arg(limitText(kOperatorAnswerLimit));
}

QString noDrawOfTheWeek()
{
    return QStringLiteral("Svenska Spel anger ingen omgång för veckan");
}

QString notJson()
{
    return QStringLiteral("svaret är ingen giltig JSON");
}

QString invalidApiUrl()
{
    return QStringLiteral("adressen i TRIVANE_API_URL är ingen giltig https-adress");
}

QString insecureApiUrl()
{
    return QStringLiteral("adressen i TRIVANE_API_URL måste börja med https:// (http:// bara mot "
                          "den egna datorn)");
}

QString notOpened(const QString& path, const QString& reason)
{
    // Both values go into one arg() call, which fills the markers at once. Chained calls would
    // search the path as well, and a file named "a%2.txt" would get the reason inside its name.
    // The same holds for the three functions below.
    return QStringLiteral("Filen %1 kunde inte öppnas: %2").arg(path, reason);
}

QString notRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Filen %1 kunde inte läsas: %2").arg(path, reason);
}

QString notSaved(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Filen %1 kunde inte sparas: %2").arg(fileName, reason);
}

QString notRemoved(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Filen %1 kunde inte tas bort: %2").arg(fileName, reason);
}

// A yes-or-no question, so the caller has to offer the choice and act on it. removeOtherSystem()
// differs only in asking about removal.
QString replaceOtherSystem(const QString& fileName)
{
    return QStringLiteral("%1 finns redan och har ett annat system. Vill du ersätta den?")
        .arg(fileName);
}

QString removeOtherSystem(const QString& fileName)
{
    return QStringLiteral("%1 finns redan och har ett annat system. Vill du ta bort den?")
        .arg(fileName);
}

QString resultNotFetched(const QString& reason)
{
    return QStringLiteral("Resultatet kunde inte hämtas: %1").arg(reason);
}

// Used for the matches of a draw, where resultNotFetched() speaks of its result.
QString drawNotFetched(const QString& reason)
{
    return QStringLiteral("Matcherna kunde inte hämtas: %1").arg(reason);
}

QString lookUpFailed(const QString& reason)
{
    return QStringLiteral("Veckans omgång kunde inte letas upp: %1").arg(reason);
}

QString notSettled(int draw)
{
    // 0 or less stands for an unknown number, and the sentence then leaves it out instead of
    // saying "Omgång 0".
    return draw > 0 ? QStringLiteral("Omgång %1 är inte avgjord än").arg(draw)
                    : QStringLiteral("Omgången är inte avgjord än");
}

// The same fact as noSuchDraw(), but with a capital, to stand alone rather than after a colon.
QString drawDoesNotExist(int draw)
{
    return QStringLiteral("Omgång %1 finns inte").arg(draw);
}

// Only announces that the entry leaves the list; taking it out is up to the caller.
QString recentReportGone(const QString& path)
{
    return QStringLiteral("Filen %1 finns inte längre och tas bort ur listan").arg(path);
}

} // namespace Reasons
