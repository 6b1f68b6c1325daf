// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/DrawLookUp.h"

#include "app/messages/Reasons.h"
#include "app/operator/OperatorClient.h"
#include "app/operator/OperatorJson.h"
#include "core/operator/DrawOfTheWeek.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <vector>

using namespace trivane;

namespace DrawLookUp {

// Sends the calendar requests and the draw-list request side by side and gathers their answers in
// one shared state. Each callback stores what it read and then calls `decide`, which counts down
// and acts on the last answer alone, so the answers may come in any order. `found` must be
// callable, while `failed` may be empty.
void run(OperatorClient& client, const LocalDateTime& moment, QObject* context,
         const std::function<void(int)>& found, const std::function<void(const QString&)>& failed)
{
    struct Answers {
        int waiting = 0;
        std::vector<DrawClose> calendar;
        std::vector<DrawClose> draws;
        QString failure; // the first request that got no answer, and why
    };
    // Shared by the callbacks, which outlive this call; the last one to go frees it.
    auto state = std::make_shared<Answers>();
    const QDateTime local(QDate(moment.year, moment.month, moment.day),
                          QTime(moment.hour, moment.minute, moment.second));
    // The offset is in minutes: 7200 s ahead of UTC becomes 120.
    const OperatorTime at{moment, local.offsetFromUtc() / 60};
    // The week runs from Monday: a draw of its first days may be in the month before.
    const QDate monday = local.date().addDays(1 - local.date().dayOfWeek());
    const QDate month(moment.year, moment.month, 1);
    QList<QDate> months{month, month.addMonths(1)};
    // For a Wednesday the 1st, Monday is two days earlier, so three months are asked for instead
    // of two.
    if (monday < month) {
        months.prepend(month.addMonths(-1));
    }
    // The months plus the draw list, 3 or 4 in all. Set before the first request, so that no early
    // answer can bring the count to zero too soon.
    state->waiting = static_cast<int>(months.size()) + 1;
    const auto decide = [state, at, found, failed](const OperatorClient::Answer& answer) {
        // The first failure is kept, but it is told only if the other answers name no draw either.
        // An answer of another kind, such as not found, leaves it empty.
        if (answer.kind == OperatorClient::Answer::Kind::Failed && state->failure.isEmpty()) {
            state->failure = answer.reason;
        }
        if (--state->waiting != 0) {
            return;
        }
        if (const auto draw = drawOfTheWeek(at, state->calendar, state->draws)) {
            found(*draw);
        } else if (failed) {
            // A request that failed is the likelier cause than a week without a draw.
            failed(Reasons::lookUpFailed(state->failure.isEmpty() ? Reasons::noDrawOfTheWeek()
                                                                  : state->failure));
        }
    };
    for (const QDate& when : months) {
        client.get(
            QStringLiteral("/draw/1/results/datepicker/?product=stryktipset&year=%1&month=%2")
                .arg(when.year())
                .arg(when.month()),
            context, [state, decide](const OperatorClient::Answer& answer) {
                const auto closes = OperatorJson::readCalendar(answer.body);
                // Appended, since each month brings its own part. The year is taken from each date
                // because the month after December lies in the next year.
                state->calendar.insert(state->calendar.end(), closes.begin(), closes.end());
                decide(answer);
            });
    }
    client.get(QStringLiteral("/draw/1/stryktipset/draws"), context,
               [state, decide](const OperatorClient::Answer& answer) {
                   state->draws = OperatorJson::readDrawList(answer.body);
                   decide(answer);
               });
}

} // namespace DrawLookUp
