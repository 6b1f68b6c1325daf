// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/DrawLookUp.h"

#include "app/operator/OperatorClient.h"
#include "app/operator/OperatorJson.h"
#include "core/operator/DrawOfTheWeek.h"

#include <QDate>

#include <memory>
#include <vector>

using namespace trivane;

namespace DrawLookUp {

void run(OperatorClient& client, const LocalDateTime& moment, QObject* context,
         const std::function<void(int)>& found)
{
    struct Answers {
        int waiting = 3;
        std::vector<DrawClose> calendar;
        std::vector<DrawClose> draws;
    };
    auto state = std::make_shared<Answers>();
    const auto decide = [state, moment, found] {
        if (--state->waiting == 0) {
            if (const auto draw = drawOfTheWeek(moment, state->calendar, state->draws)) {
                found(*draw);
            }
        }
    };
    const QDate month(moment.year, moment.month, 1);
    for (const QDate& when : {month, month.addMonths(1)}) {
        client.get(
            QStringLiteral("/draw/1/results/datepicker/?product=stryktipset&year=%1&month=%2")
                .arg(when.year())
                .arg(when.month()),
            context, [state, decide](const OperatorClient::Answer& answer) {
                const auto closes = OperatorJson::readCalendar(answer.body);
                state->calendar.insert(state->calendar.end(), closes.begin(), closes.end());
                decide();
            });
    }
    client.get(QStringLiteral("/draw/1/stryktipset/draws"), context,
               [state, decide](const OperatorClient::Answer& answer) {
                   state->draws = OperatorJson::readDrawList(answer.body);
                   decide();
               });
}

} // namespace DrawLookUp
