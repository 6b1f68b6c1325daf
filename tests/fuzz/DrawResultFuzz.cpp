// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the operator's JSON: any bytes may come from the network or from a file
// the player opens. Whatever is accepted must hold what the checks promise, and its payout must
// stay in range for the largest week the system makes. The previous draw's turnover, the
// turnover field and the week's draw from a calendar or draw list read from the same bytes.
#include "app/operator/JsonValues.h"
#include "app/operator/OperatorJson.h"
#include "core/forecast/ForecastTexts.h"
#include "core/grading/Payout.h"
#include "core/operator/DrawOfTheWeek.h"
#include "core/operator/DrawResult.h"
#include "core/operator/OperatorTime.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A file is first told apart by its shape: whatever reads as an object is one.
    const JsonValues::Shape shape = JsonValues::shapeOf(bytes);
    // Read as the result calendar and the draw list, the week's draw at any moment is one of
    // theirs, and only ever the first whose close is ahead when none closes in that week.
    const auto calendar = OperatorJson::readCalendar(bytes);
    const auto draws = OperatorJson::readDrawList(bytes);
    for (const trivane::DrawClose& entry : calendar) {
        for (const long long shift : {-86400LL * 6, -1LL, 0LL, 1LL, 86400LL}) {
            const long long at =
                trivane::utcSeconds(entry.close.local, entry.close.offsetMinutes) + shift;
            const trivane::OperatorTime moment = trivane::swedishTime(at);
            const long long weekEnd = trivane::swedishWeekEnd(at);
            if (weekEnd <= at || weekEnd > at + 7 * 86400 + 3600) {
                std::abort();
            }
            const auto week = trivane::drawOfTheWeek(moment, calendar, draws);
            bool listed = false;
            for (const auto* list : {&calendar, &draws}) {
                for (const trivane::DrawClose& draw : *list) {
                    listed = listed || (week && draw.drawNumber == *week);
                }
            }
            if (week && !listed) {
                std::abort();
            }
        }
    }
    // The same bytes as typed into the turnover field: a figure that reads is shown again as
    // the same figure.
    const std::string_view typed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const auto kronor = trivane::parseTurnoverField(typed)) {
        if (*kronor < 0 ||
            trivane::parseTurnoverField(trivane::turnoverFieldText(*kronor)) != kronor) {
            std::abort();
        }
    }
    const auto raw = OperatorJson::readDrawResult(bytes);
    if (raw.has_value() != (shape == JsonValues::Shape::Object)) {
        std::abort();
    }
    if (!raw) {
        return 0;
    }
    // As the previous draw's result, for the turnover at close of play: only a settled result
    // of that draw gives one, and never 0 or less.
    if (const auto previous = trivane::previousTurnoverOre(*raw, 4973)) {
        if (*previous <= 0 || !trivane::checkDrawResult(*raw, 4973).result) {
            std::abort();
        }
    }
    for (const std::optional<int> asked : {std::optional<int>(), std::optional<int>(4973)}) {
        const trivane::DrawReading reading = trivane::checkDrawResult(*raw, asked);
        if (!reading.result) {
            continue;
        }
        const trivane::DrawResult& result = *reading.result;
        if (asked && result.drawNumber != *asked) {
            std::abort();
        }
        for (const trivane::PrizeClass& c : result.classes) {
            if (c.winners < 0 || c.amountOre < 0) {
                std::abort();
            }
        }
        // 80 rows with all four secure matches fully hedged: 6 480 rows.
        constexpr long long most = 6480;
        const trivane::Payout won =
            trivane::payout(result, trivane::WinningRows{most, most, most, most}, most);
        trivane::payoutBoxText(won);
        trivane::payoutStatusText(won);
    }
    return 0;
}
