// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/ReadFailure.h"
#include "app/files/SmallFileReader.h"
#include "app/files/WriteFailure.h"
#include "core/model/Limits.h"
#include "core/operator/DrawCheck.h"
#include "core/operator/DrawResult.h"
#include "core/system/ReportReader.h"

#include <QNetworkReply>
#include <QString>

#include <optional>

// Every reason the program gives the player for what did not happen, and the boxes that carry
// them, in Swedish. One table: each text is written here and nowhere else.
namespace Reasons {

// Why a file could not be read or written; the system's own text when no cause is told apart.
// `folder` is the one written in, named where it is the reason.
QString readFailure(ReadProblem problem, const QString& systemText);
QString writeFailure(WriteProblem problem, const QString& folder, const QString& systemText);
// Why a file the player named is not read at all.
QString fileRefusal(const SmallFileReader::Result& read, const trivane::ByteLimit& limit);
// A file with no bytes at all.
QString emptyFile();
// Why a file saved from the operator is not read as the operator's answer.
QString notJsonFile();
QString notAnAnswer();
// Why a file is not a report the program wrote.
QString reportRefusal(const trivane::ReportReading& reading);
// Why the operator's answer for `asked` (a file names its own draw: nullopt) does not hold;
// said of the file for a file.
QString drawRefusal(trivane::DrawRefusal refusal, const trivane::RawDrawResult& raw,
                    std::optional<int> asked);
// Why the operator's draw for `asked` (a file names its own draw: nullopt) does not hold; the
// core words the facts.
QString drawFault(const trivane::DrawCheck& check, std::optional<int> asked);
// The operator knows no draw of that number.
QString noSuchDraw(int draw);
// Why a request to the operator failed.
QString networkFailure(QNetworkReply::NetworkError error, int httpStatus, bool timedOut);
QString answerTooLarge();
// The operator names no draw for the week asked about.
QString noDrawOfTheWeek();
QString notJson();
// Why TRIVANE_API_URL is not used.
QString invalidApiUrl();
QString insecureApiUrl();

// The boxes.
QString notOpened(const QString& path, const QString& reason);
// A file saved from the operator that is not read.
QString notRead(const QString& path, const QString& reason);
QString notSaved(const QString& fileName, const QString& reason);
QString notRemoved(const QString& fileName, const QString& reason);
// The questions before a file of another system of the program's is replaced or removed.
QString replaceOtherSystem(const QString& fileName);
QString removeOtherSystem(const QString& fileName);
QString resultNotFetched(const QString& reason);
QString drawNotFetched(const QString& reason);
// Beneath the draw number, when the draw of the week was not found.
QString lookUpFailed(const QString& reason);
// A draw whose result is not settled yet; 0 when the answer named no draw.
QString notSettled(int draw);
// A draw the operator does not know at all.
QString drawDoesNotExist(int draw);
// A report of the recent list that is no longer there.
QString recentReportGone(const QString& path);

} // namespace Reasons
