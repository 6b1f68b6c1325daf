// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/OperatorJson.h"

#include "app/operator/JsonValues.h"
#include "core/operator/OperatorTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

using namespace trivane;
using JsonValues::integer;
using JsonValues::text;

namespace OperatorJson {

namespace {

// Turns the operator's bytes into raw draw results and draw closes in two steps: object() parses
// them and insists on an object at the top, then the readers pick out fields by key. A field of
// the wrong type reads as missing, so in a result it stays empty without failing the rest, while
// closes() drops a list entry that lacks either of its two values. The functions share no state
// and need no order of calls.
std::optional<QJsonObject> object(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return document.object();
}

// A value that is not an array reads as an empty one, and an entry that is not an object reads as
// an empty object, so neither needs a check: the first gives no closes, the second is dropped
// below. The order is that of the JSON, and duplicates stay.
std::vector<DrawClose> closes(const QJsonValue& list, const QString& closeKey)
{
    std::vector<DrawClose> out;
    for (const QJsonValue& entry : list.toArray()) {
        const QJsonObject draw = entry.toObject();
        const auto number = integer(draw.value(QStringLiteral("drawNumber")));
        const QJsonValue closeValue = draw.value(closeKey);
        const auto close = closeValue.isString()
                               ? parseOperatorTime(closeValue.toString().toStdString())
                               : std::nullopt;
        // An entry with drawNumber 4970.5, or with a close of null, is skipped here and the ones
        // after it are still read.
        if (number && close) {
            out.push_back({*number, *close});
        }
    }
    return out;
}

} // namespace

std::optional<RawDrawResult> readDrawResult(const QByteArray& json)
{
    const auto top = object(json);
    if (!top) {
        return std::nullopt;
    }
    RawDrawResult raw;
    const QJsonValue resultValue = top->value(QStringLiteral("result"));
    // A missing key reads as undefined, not as null, so it ends up as Absent, and so does a result
    // of another type, such as a number or an array.
    raw.resultField = resultValue.isObject() ? RawDrawResult::ResultField::Object
                      : resultValue.isNull() ? RawDrawResult::ResultField::Null
                                             : RawDrawResult::ResultField::Absent;
    if (raw.resultField != RawDrawResult::ResultField::Object) {
        return raw;
    }
    const QJsonObject result = resultValue.toObject();
    raw.drawNumber = integer(result.value(QStringLiteral("drawNumber")));
    // toBool() gives false for anything that is not a bool, so the type is checked first; a
    // missing or mistyped flag leaves the default instead of passing for a stated false.
    if (result.value(QStringLiteral("cancelled")).isBool()) {
        raw.cancelled = result.value(QStringLiteral("cancelled")).toBool();
    }
    raw.regCloseTime = text(result.value(QStringLiteral("regCloseTime")));
    raw.currentNetSale = text(result.value(QStringLiteral("currentNetSale")));
    if (result.value(QStringLiteral("events")).isArray()) {
        // Set before the loop, so that an empty array gives a list with nothing in it, while a
        // missing or mistyped one leaves no list at all.
        raw.events.emplace();
        for (const QJsonValue& value : result.value(QStringLiteral("events")).toArray()) {
            const QJsonObject event = value.toObject();
            RawDrawEvent out;
            out.eventNumber = integer(event.value(QStringLiteral("eventNumber")));
            out.description = text(event.value(QStringLiteral("eventDescription"))).value_or("");
            const QJsonValue outcome = event.value(QStringLiteral("outcome"));
            if (outcome.isString()) {
                out.outcomeKind = RawDrawEvent::Outcome::Text;
                out.outcome = outcome.toString().toStdString();
            } else if (!outcome.isUndefined() && !outcome.isNull()) {
                // A value such as the number 1 is marked as not text, which keeps it apart from an
                // outcome that is null or missing.
                out.outcomeKind = RawDrawEvent::Outcome::NotText;
            }
            raw.events->push_back(out);
        }
    }
    if (result.value(QStringLiteral("distribution")).isArray()) {
        raw.distribution.emplace();
        for (const QJsonValue& value : result.value(QStringLiteral("distribution")).toArray()) {
            const QJsonObject prize = value.toObject();
            // Filled by position: two whole numbers and two texts alternate, so a swap within
            // either pair would still compile.
            raw.distribution->push_back({integer(prize.value(QStringLiteral("winDiv"))),
                                         text(prize.value(QStringLiteral("name"))),
                                         integer(prize.value(QStringLiteral("winners"))),
                                         text(prize.value(QStringLiteral("amount")))});
        }
    }
    return raw;
}

std::vector<DrawClose> readCalendar(const QByteArray& json)
{
    const auto top = object(json);
    if (!top) {
        return {};
    }
    // The key's presence decides, not its value: a resultDates that is null still wins over
    // datepicker and gives no draws.
    const QJsonValue dates = top->contains(QStringLiteral("resultDates"))
                                 ? top->value(QStringLiteral("resultDates"))
                                 : top->value(QStringLiteral("datepicker"));
    return closes(dates, QStringLiteral("closeDate"));
}

std::vector<DrawClose> readDrawList(const QByteArray& json)
{
    const auto top = object(json);
    if (!top) {
        return {};
    }
    return closes(top->value(QStringLiteral("draws")), QStringLiteral("regCloseTime"));
}

} // namespace OperatorJson
