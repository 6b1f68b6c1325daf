// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/DrawFollow.h"

#include "app/messages/Reasons.h"
#include "app/operator/DrawJson.h"
#include "app/operator/OperatorJson.h"
#include "core/operator/DrawCheck.h"
#include "core/operator/LiveDraw.h"

using namespace trivane;

namespace {

// Polls the operator about one held draw through a chain of single requests. start() asks at once,
// and the answer goes to the handler for what was asked, which arms the timer for the next asking,
// asks for the result straight away, or ends the chain. m_settled picks the stage: false asks for
// the draw, true for its result. An answer that passes the checks replaces the held draw, while a
// failure leaves it in place for the next answer to be compared with.
constexpr std::chrono::seconds kInterval{60};

} // namespace

DrawFollow::DrawFollow(OperatorClient& client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
    // Single shot: the next asking is armed once an answer has been handled, so a slow answer does
    // not overlap with a new request.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DrawFollow::ask);
}

bool DrawFollow::canFollow(const Draw& draw, const QDateTime& now)
{
    if (isClosedByState(draw)) {
        return true;
    }
    // A draw that gives no state is taken as open: under way once its close of play has passed.
    if (!draw.drawState.empty() && draw.drawState != "Open") {
        return false;
    }
    const QDateTime close =
        QDateTime::fromString(QString::fromStdString(draw.regCloseTime), Qt::ISODate);
    // An empty or unreadable close time gives an invalid QDateTime, and the draw is then not
    // followed. A close at exactly `now` counts as passed.
    return close.isValid() && close <= now;
}

void DrawFollow::start(const Draw& held)
{
    // Clears what an earlier draw left behind. Were m_settled still true, the first request for
    // the new draw would go to its result.
    stop();
    m_held = held;
    m_line = Line::Following;
    ask();
    emit changed();
}

void DrawFollow::stop()
{
    // Read before end() clears both. Once a draw has settled, following is off but its line still
    // stands, so stopping then is a change too.
    const bool said = isOn() || m_line != Line::None;
    end(Line::None);
    if (said) {
        emit changed();
    }
}

void DrawFollow::end(Line line)
{
    m_timer.stop();
    dropRequest();
    m_held.reset();
    m_settled = false;
    m_lastAnswer.reset();
    m_line = line;
}

void DrawFollow::dropRequest()
{
    // Its destruction abandons the request; an answer that comes first finds it no longer
    // the one asked for.
    if (QObject* request = m_request) {
        m_request = nullptr;
        // Deleted later, not here, since ask() also calls this from inside the callback that has
        // the request as its context.
        request->deleteLater();
    }
}

std::chrono::milliseconds DrawFollow::interval() const
{
    bool whole = false;
    const int seconds = qEnvironmentVariable("TRIVANE_FOLLOW_SECONDS").toInt(&whole);
    // A value of 15 gives 15 s; unset, "0", "-5" or "abc" falls back to 60 s.
    return whole && seconds > 0 ? std::chrono::seconds(seconds) : kInterval;
}

QString DrawFollow::line() const
{
    switch (m_line) {
    case Line::None:
        return {};
    case Line::Settled:
        return QString::fromStdString(settledLine());
    case Line::Failed:
        return QString::fromStdString(
            followFailedLine(m_failure.toStdString(), m_retryAt.toSecsSinceEpoch()));
    case Line::Following:
        break;
    }
    if (!m_held) {
        return {};
    }
    const auto at =
        m_lastAnswer ? std::optional<long long>(m_lastAnswer->toSecsSinceEpoch()) : std::nullopt;
    return QString::fromStdString(followingLine(liveCounts(*m_held), at));
}

void DrawFollow::ask()
{
    // The timer may fire after following has ended, if a listener to drawAnswered stopped it
    // before the timer was armed.
    if (!m_held) {
        return;
    }
    dropRequest();
    auto* request = new QObject(this);
    m_request = request;
    const QString path = QStringLiteral("/draw/1/stryktipset/draws/%1").arg(m_held->drawNumber);
    // Kept with the request, so that its answer reaches the handler for what was asked.
    const bool result = m_settled;
    m_client.get(result ? path + QStringLiteral("/result") : path, request,
                 [this, request, result](const OperatorClient::Answer& answer) {
                     if (request != m_request) {
                         return;
                     }
                     dropRequest();
                     if (result) {
                         onResultAnswer(answer);
                     } else {
                         onDrawAnswer(answer);
                     }
                 });
}

void DrawFollow::askAgainLater()
{
    m_timer.start(interval());
}

void DrawFollow::fail(const QString& reason)
{
    m_line = Line::Failed;
    m_failure = reason;
    // A failure at 14:00:00 with the 60 s interval gives 14:01:00 for the line to name.
    m_retryAt = m_now().addMSecs(interval().count());
    askAgainLater();
    emit changed();
}

void DrawFollow::onDrawAnswer(const OperatorClient::Answer& answer)
{
    const int number = m_held->drawNumber;
    if (answer.kind == OperatorClient::Answer::Kind::NotFound) {
        fail(Reasons::noSuchDraw(number));
        return;
    }
    if (answer.kind == OperatorClient::Answer::Kind::Failed) {
        fail(answer.reason);
        return;
    }
    const auto raw = DrawJson::readDraw(answer.body);
    if (!raw) {
        fail(Reasons::notJson());
        return;
    }
    const DrawCheck check = checkDraw(*raw, number);
    if (!check.draw) {
        fail(Reasons::drawFault(check, number));
        return;
    }
    // Zero means the teams are unchanged; any other value is the match that differs, and the held
    // draw is then kept.
    if (const int match = changedTeams(*m_held, *check.draw)) {
        fail(QString::fromStdString(changedTeamsReason(match)));
        return;
    }
    // All state is set before drawAnswered goes out, so a listener that calls line() or
    // drawNumber() sees the new draw.
    m_held = check.draw;
    m_lastAnswer = m_now();
    m_line = Line::Following;
    m_settled = isSettled(*check.draw);
    emit drawAnswered(*check.draw);
    if (m_settled) {
        // Settled: its result is there to be asked for at once.
        ask();
    } else {
        askAgainLater();
    }
    emit changed();
}

void DrawFollow::onResultAnswer(const OperatorClient::Answer& answer)
{
    const int number = m_held->drawNumber;
    if (answer.kind == OperatorClient::Answer::Kind::NotFound) {
        // Settled as a draw, the result not yet published: asked for again later.
        askAgainLater();
        emit changed();
        return;
    }
    const ResultAnswer result = ResultFetch::classify(answer, number, std::nullopt);
    if (result.kind == ResultAnswer::Kind::NotSettled) {
        askAgainLater();
        emit changed();
        return;
    }
    if (result.kind != ResultAnswer::Kind::Accepted) {
        // The bare reason, for the line: the box's text less its opening.
        QString reason = answer.reason;
        if (answer.kind == OperatorClient::Answer::Kind::Body) {
            const auto raw = OperatorJson::readDrawResult(answer.body);
            reason = raw ? Reasons::drawRefusal(checkDrawResult(*raw, number).refusal, *raw, number)
                         : Reasons::notJson();
        }
        // m_settled stays true, so the retry asks for the result again and not for the draw.
        fail(reason);
        return;
    }
    // Ends before the signals, so listeners find isOn() false; `result` is a local that end() does
    // not touch.
    end(Line::Settled);
    emit resultAnswered(result);
    emit changed();
}
