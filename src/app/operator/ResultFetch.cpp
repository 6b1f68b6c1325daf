// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/ResultFetch.h"

#include "app/files/SmallFileReader.h"
#include "app/messages/Reasons.h"
#include "app/operator/DrawLookUp.h"
#include "app/operator/FetchResultDialog.h"
#include "app/operator/OperatorJson.h"
#include "core/model/Limits.h"

#include <QFileInfo>
#include <QProgressDialog>

using namespace trivane;

namespace {

ResultAnswer refused(const QString& reason)
{
    return ResultAnswer{ResultAnswer::Kind::Refused, std::nullopt,
                        Reasons::resultNotFetched(reason)};
}

ResultAnswer notSettled(int draw)
{
    return ResultAnswer{ResultAnswer::Kind::NotSettled, std::nullopt, Reasons::notSettled(draw)};
}

} // namespace

ResultFetch::ResultFetch(QWidget* parent, OperatorClient& client)
    : m_parent(parent)
    , m_client(client)
{}

std::optional<ResultAnswer> ResultFetch::run(const LocalDateTime& weekMoment)
{
    FetchResultDialog dialog(m_parent);
    if (m_typed && m_typed->week == weekMoment) {
        dialog.setTypedDraw(m_typed->draw);
    }
    DrawLookUp::run(m_client, weekMoment, &dialog,
                    [&dialog](int draw) { dialog.suggestDraw(draw); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (const auto typed = dialog.typedDraw()) {
        m_typed = TypedDraw{weekMoment, *typed};
    } else {
        m_typed.reset();
    }
    if (!accepted || !dialog.drawNumber()) {
        return std::nullopt;
    }
    return fetch(*dialog.drawNumber());
}

std::optional<ResultAnswer> ResultFetch::fetch(int draw)
{
    QProgressDialog progress(QStringLiteral("Hämtar resultat…"), QStringLiteral("Avbryt"), 0, 0,
                             m_parent);
    progress.setObjectName(QStringLiteral("fetchProgress"));
    progress.setWindowTitle(QStringLiteral("Trivane"));
    if (m_parent != nullptr) {
        progress.setFont(m_parent->window()->font());
    }
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    std::optional<ResultAnswer> answer;
    const auto answered = [&answer, &progress](ResultAnswer a) {
        answer = std::move(a);
        progress.accept();
    };
    // Gone with the block: after "Avbryt" the requests are abandoned.
    QObject request;
    m_client.get(QStringLiteral("/draw/1/stryktipset/draws/%1/result").arg(draw), &request,
                 [this, draw, &request, answered](const OperatorClient::Answer& result) {
                     if (result.kind != OperatorClient::Answer::Kind::NotFound) {
                         answered(classify(result, draw, std::nullopt));
                         return;
                     }
                     m_client.get(QStringLiteral("/draw/1/stryktipset/draws/%1").arg(draw),
                                  &request,
                                  [draw, result, answered](const OperatorClient::Answer& known) {
                                      answered(classify(result, draw, known));
                                  });
                 });
    progress.exec();
    return answer;
}

ResultAnswer ResultFetch::classify(const OperatorClient::Answer& answer, int askedDraw,
                                   const std::optional<OperatorClient::Answer>& drawAnswer)
{
    switch (answer.kind) {
    case OperatorClient::Answer::Kind::NotFound:
        // Not settled only for a draw the operator knows.
        if (drawAnswer && drawAnswer->kind == OperatorClient::Answer::Kind::NotFound) {
            return ResultAnswer{ResultAnswer::Kind::Refused, std::nullopt,
                                Reasons::noSuchDraw(askedDraw)};
        }
        if (drawAnswer && drawAnswer->kind == OperatorClient::Answer::Kind::Failed) {
            return refused(drawAnswer->reason);
        }
        return notSettled(askedDraw);
    case OperatorClient::Answer::Kind::Failed:
        return refused(answer.reason);
    case OperatorClient::Answer::Kind::Body:
        break;
    }
    return classify(answer.body, askedDraw);
}

ResultAnswer ResultFetch::classify(const QByteArray& json, std::optional<int> askedDraw)
{
    const auto raw = OperatorJson::readDrawResult(json);
    if (!raw) {
        return refused(Reasons::notJson());
    }
    const DrawReading reading = checkDrawResult(*raw, askedDraw);
    if (reading.refusal == DrawRefusal::NotSettled) {
        return notSettled(reading.drawNumber);
    }
    if (!reading.result) {
        return refused(Reasons::drawRefusal(reading.refusal, *raw, askedDraw));
    }
    return ResultAnswer{ResultAnswer::Kind::Accepted, reading.result, {}};
}

ResultAnswer ResultFetch::readFile(const QString& path)
{
    const SmallFileReader::Result read =
        SmallFileReader::read(QFileInfo(path).absoluteFilePath(), kOperatorAnswerLimit.bytes);
    if (!read.bytes) {
        return refused(Reasons::fileRefusal(read, kOperatorAnswerLimit));
    }
    return classify(*read.bytes, std::nullopt);
}
