// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/DrawFetch.h"

#include "app/messages/Reasons.h"
#include "app/operator/AnswerFile.h"
#include "app/operator/DrawJson.h"
#include "app/operator/FetchSteps.h"
#include "core/operator/DrawCheck.h"

using namespace trivane;

namespace {

// Gets a week's draw either over the network through run or from disk through readFile. Both end
// in the classify that takes bytes, which parses the JSON and then has the core check it, so one
// set of rules holds for both. A refusal is a DrawAnswer without a draw, while an empty optional
// from run means the player cancelled.
DrawAnswer refused(const QString& reason)
{
    return DrawAnswer{std::nullopt, Reasons::drawNotFetched(reason), reason};
}

} // namespace

DrawFetch::DrawFetch(QWidget* parent, OperatorClient& client)
    : m_parent(parent)
    , m_client(client)
{}

std::optional<DrawAnswer> DrawFetch::run(const std::optional<LocalDateTime>& reportMoment,
                                         const LocalDateTime& weekMoment)
{
    std::optional<int> typed;
    // Two unset moments compare equal, so a number typed before the week has a report is offered
    // again until there is one. A number kept for another week is not passed on.
    if (m_typed && m_typed->week == reportMoment) {
        typed = m_typed->draw;
    }
    const auto draw = FetchSteps::askDrawNumber(
        m_parent, m_client, FetchResultDialog::Asking::Matches, weekMoment, std::nullopt, &typed);
    // The dialog can change typed through the pointer. What it leaves there is stored before the
    // test for a cancel, so it is kept, or forgotten, even when no draw was chosen.
    if (typed) {
        m_typed = TypedDraw{reportMoment, *typed};
    } else {
        m_typed.reset();
    }
    if (!draw) {
        return std::nullopt;
    }
    const auto answer = FetchSteps::getWhileWaiting(
        m_parent, m_client, QStringLiteral("/draw/1/stryktipset/draws/%1").arg(*draw),
        QStringLiteral("Hämtar matcher…"));
    if (!answer) {
        return std::nullopt;
    }
    return classify(*answer, *draw);
}

DrawAnswer DrawFetch::classify(const OperatorClient::Answer& answer, int askedDraw)
{
    switch (answer.kind) {
    case OperatorClient::Answer::Kind::NotFound:
        return refused(Reasons::noSuchDraw(askedDraw));
    case OperatorClient::Answer::Kind::Failed:
        return refused(answer.reason);
    case OperatorClient::Answer::Kind::Body:
        break;
    }
    return classify(answer.body, askedDraw);
}

DrawAnswer DrawFetch::classify(const QByteArray& json, std::optional<int> askedDraw)
{
    const auto raw = DrawJson::readDraw(json);
    if (!raw) {
        return refused(Reasons::notJson());
    }
    const DrawCheck check = checkDraw(*raw, askedDraw);
    if (!check.draw) {
        return refused(Reasons::drawFault(check, askedDraw));
    }
    return DrawAnswer{check.draw, {}, {}};
}

DrawAnswer DrawFetch::readFile(const QString& path)
{
    const AnswerFile::Reading file = AnswerFile::read(path);
    DrawAnswer answer = file.json ? classify(*file.json, std::nullopt) : refused(file.reason);
    // classify and refused have put the network's box around the reason; only message is replaced
    // here, and reason stays bare.
    if (!answer.draw) {
        answer.message = Reasons::notRead(file.absolutePath, answer.reason);
    }
    return answer;
}
