// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/TurnoverLookUp.h"

#include "app/operator/OperatorJson.h"
#include "core/forecast/ForecastTexts.h"

#include <QDateTime>

using namespace trivane;

namespace TurnoverLookUp {

// Decides whether the previous draw's turnover is worth asking for, and asks for it. wantsPrevious
// relies on closeHasPassed to leave out draws whose close has gone by. askPrevious subtracts one
// from the draw number without a check of its own, so wantsPrevious, which demands a number above
// 1, belongs before it.
bool closeHasPassed(const Draw& draw, const LocalDateTime& now)
{
    const QDateTime close =
        QDateTime::fromString(QString::fromStdString(draw.regCloseTime), Qt::ISODate);
    // A close time that does not parse counts as not passed, so wantsPrevious can still say yes.
    if (!close.isValid()) {
        return false;
    }
    const QDateTime local = close.toLocalTime();
    const LocalDateTime at{local.date().year(), local.date().month(),  local.date().day(),
                           local.time().hour(), local.time().minute(), local.time().second()};
    return at < now;
}

bool wantsPrevious(const Draw& draw, const LocalDateTime& now)
{
    return (draw.drawState.empty() || draw.drawState == "Open") && !closeHasPassed(draw, now) &&
           draw.drawNumber > 1;
}

void askPrevious(OperatorClient& client, const Draw& draw, QObject* context,
                 std::function<void(std::int64_t previousOre)> done)
{
    const int previous = draw.drawNumber - 1;
    // The callback holds its own copies of the number and `done`, since the answer may come after
    // askPrevious has returned.
    client.get(QStringLiteral("/draw/1/stryktipset/draws/%1/result").arg(previous), context,
               [previous, done = std::move(done)](const OperatorClient::Answer& answer) {
                   if (answer.kind != OperatorClient::Answer::Kind::Body) {
                       return;
                   }
                   const auto raw = OperatorJson::readDrawResult(answer.body);
                   if (!raw) {
                       return;
                   }
                   if (const auto ore = previousTurnoverOre(*raw, previous)) {
                       done(*ore);
                   }
               });
}

} // namespace TurnoverLookUp
