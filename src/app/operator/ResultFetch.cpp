// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/ResultFetch.h"

#include "app/messages/Reasons.h"
#include "app/operator/AnswerFile.h"
#include "app/operator/FetchSteps.h"
#include "app/operator/OperatorJson.h"

using namespace trivane;

namespace {

// Brings a draw number or a saved file to a ResultAnswer. For the network, run asks for the number
// and fetch makes one or two requests, whose answers go through the first classify; a body, like a
// file's content, ends in the second, so both meet the same checks. Cancelling gives nullopt,
// while a failure is an answer of its own. The bare reason is kept beside the message so that
// readFile can word the box anew.
ResultAnswer refused(const QString& reason)
{
    return ResultAnswer{ResultAnswer::Kind::Refused, std::nullopt,
                        Reasons::resultNotFetched(reason), reason};
}

ResultAnswer notSettled(int draw)
{
    return ResultAnswer{
        ResultAnswer::Kind::NotSettled, std::nullopt, Reasons::notSettled(draw), {}};
}

} // namespace

ResultFetch::ResultFetch(QWidget* parent, OperatorClient& client)
    : m_parent(parent)
    , m_client(client)
{}

std::optional<ResultAnswer> ResultFetch::run(const LocalDateTime& weekMoment,
                                             std::optional<int> weekDraw)
{
    std::optional<int> typed;
    // A number typed for another week is not offered.
    if (m_typed && m_typed->week == weekMoment) {
        typed = m_typed->draw;
    }
    const auto draw = FetchSteps::askDrawNumber(
        m_parent, m_client, FetchResultDialog::Asking::Result, weekMoment, weekDraw, &typed);
    // `typed` now holds this time's number, even after a cancel. If the player emptied the field
    // or took the suggestion, the old number is forgotten.
    if (typed) {
        m_typed = TypedDraw{weekMoment, *typed};
    } else {
        m_typed.reset();
    }
    if (!draw) {
        return std::nullopt;
    }
    return fetch(*draw);
}

std::optional<ResultAnswer> ResultFetch::fetch(int draw)
{
    const QString waiting = QStringLiteral("Hämtar resultat…");
    const auto result = FetchSteps::getWhileWaiting(
        m_parent, m_client, QStringLiteral("/draw/1/stryktipset/draws/%1/result").arg(draw),
        waiting);
    // Only a 404 needs the second request; a cancel, a failure or a body is settled by the first
    // alone.
    if (!result || result->kind != OperatorClient::Answer::Kind::NotFound) {
        return result ? std::optional<ResultAnswer>(classify(*result, draw, std::nullopt))
                      : std::nullopt;
    }
    const auto known = FetchSteps::getWhileWaiting(
        m_parent, m_client, QStringLiteral("/draw/1/stryktipset/draws/%1").arg(draw), waiting);
    // A cancel here drops the first answer too, as the 404 alone cannot tell which case it is.
    if (!known) {
        return std::nullopt;
    }
    return classify(*result, draw, known);
}

ResultAnswer ResultFetch::classify(const OperatorClient::Answer& answer, int askedDraw,
                                   const std::optional<OperatorClient::Answer>& drawAnswer)
{
    switch (answer.kind) {
    case OperatorClient::Answer::Kind::NotFound:
        // Not settled only for a draw the operator knows.
        if (drawAnswer && drawAnswer->kind == OperatorClient::Answer::Kind::NotFound) {
            return ResultAnswer{ResultAnswer::Kind::Refused,
                                std::nullopt,
                                Reasons::drawDoesNotExist(askedDraw),
                                {}};
        }
        if (drawAnswer && drawAnswer->kind == OperatorClient::Answer::Kind::Failed) {
            return refused(drawAnswer->reason);
        }
        // Reached when the draw itself answered with a body, which is not read, or when no answer
        // for the draw was given.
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
    // Checked before the missing result, which would turn it into a refusal. The number comes from
    // the reading, since a file has no asked draw.
    if (reading.refusal == DrawRefusal::NotSettled) {
        return notSettled(reading.drawNumber);
    }
    if (!reading.result) {
        return refused(Reasons::drawRefusal(reading.refusal, *raw, askedDraw));
    }
    return ResultAnswer{ResultAnswer::Kind::Accepted, reading.result, {}, {}};
}

ResultAnswer ResultFetch::readFile(const QString& path)
{
    const AnswerFile::Reading file = AnswerFile::read(path);
    ResultAnswer answer = file.json ? classify(*file.json, std::nullopt) : refused(file.reason);
    // Only a refusal is reworded for the file; a draw not settled keeps the same message as from
    // the network.
    if (answer.kind == ResultAnswer::Kind::Refused) {
        answer.message = Reasons::notRead(file.absolutePath, answer.reason);
    }
    return answer;
}
