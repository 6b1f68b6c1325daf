// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/DrawJson.h"

#include "app/operator/JsonValues.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

using namespace trivane;
using JsonValues::integer;
using JsonValues::text;

namespace DrawJson {

namespace {

// A {one, x, two} object; null or absent is none.
std::optional<RawSignTexts> signTexts(const QJsonValue& value)
{
    // Only a missing or null value is none. Another type, such as a number, becomes an empty
    // object, so the result is present with its texts read from undefined values.
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    return RawSignTexts{text(object.value(QStringLiteral("one"))),
                        text(object.value(QStringLiteral("x"))),
                        text(object.value(QStringLiteral("two")))};
}

RawDrawMatch readEvent(const QJsonObject& event)
{
    RawDrawMatch out;
    out.eventNumber = integer(event.value(QStringLiteral("eventNumber")));
    out.description = text(event.value(QStringLiteral("eventDescription")));
    out.eventComment = text(event.value(QStringLiteral("eventComment")));
    // Missing or wrongly typed parts become empty objects and arrays here, so the loops below
    // simply do not run and the fields keep their defaults.
    const QJsonObject match = event.value(QStringLiteral("match")).toObject();
    int homes = 0;
    int aways = 0;
    for (const QJsonValue& value : match.value(QStringLiteral("participants")).toArray()) {
        const QJsonObject participant = value.toObject();
        const QString type = participant.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("home")) {
            ++homes;
            out.homeName = text(participant.value(QStringLiteral("name")));
        } else if (type == QLatin1String("away")) {
            ++aways;
            out.awayName = text(participant.value(QStringLiteral("name")));
        }
    }
    // The last participant of a side wins the name, so the doubling has to be flagged: two of type
    // "home" give homes = 2, the second one's name and sideTwice true. A missing side is not
    // flagged here; its name is just left unset.
    out.sideTwice = homes > 1 || aways > 1;
    out.status = text(match.value(QStringLiteral("status")));
    out.statusId = integer(match.value(QStringLiteral("statusId")));
    out.sportEventStatus = text(match.value(QStringLiteral("sportEventStatus")));
    // Only the first entry of type "Current" is taken, and hasCurrent tells that there was one,
    // whatever its scores hold. Entries of other types are passed over.
    for (const QJsonValue& value : match.value(QStringLiteral("result")).toArray()) {
        const QJsonObject score = value.toObject();
        if (score.value(QStringLiteral("sportEventResultType")).toString() ==
            QLatin1String("Current")) {
            out.hasCurrent = true;
            out.currentHome = text(score.value(QStringLiteral("home")));
            out.currentAway = text(score.value(QStringLiteral("away")));
            break;
        }
    }
    out.odds = signTexts(event.value(QStringLiteral("odds")));
    out.startOdds = signTexts(event.value(QStringLiteral("startOdds")));
    out.svenskaFolket = signTexts(event.value(QStringLiteral("svenskaFolket")));
    return out;
}

RawDraw readOne(const QJsonValue& value)
{
    RawDraw raw;
    // Null, as firstToClose gives for an empty list, ends up here as a raw draw with hasDraw
    // false.
    raw.hasDraw = value.isObject();
    if (!raw.hasDraw) {
        return raw;
    }
    const QJsonObject draw = value.toObject();
    raw.drawNumber = integer(draw.value(QStringLiteral("drawNumber")));
    raw.regCloseTime = text(draw.value(QStringLiteral("regCloseTime")));
    raw.regOpenTime = text(draw.value(QStringLiteral("regOpenTime")));
    raw.drawState = text(draw.value(QStringLiteral("drawState")));
    raw.currentNetSale = text(draw.value(QStringLiteral("currentNetSale")));
    // Keeps a missing list apart from an empty one: without an array events stays unset, while []
    // gives a list of no events.
    if (draw.value(QStringLiteral("drawEvents")).isArray()) {
        raw.events.emplace();
        for (const QJsonValue& event : draw.value(QStringLiteral("drawEvents")).toArray()) {
            // An element that is no object still adds an event, so the count and positions match
            // the operator's array.
            raw.events->push_back(readEvent(event.toObject()));
        }
    }
    return raw;
}

// Of the draws open at once, the one that closes first is the week's.
QJsonValue firstToClose(const QJsonArray& draws)
{
    std::optional<QJsonValue> first;
    QDateTime firstClose;
    for (const QJsonValue& draw : draws) {
        const QDateTime close = QDateTime::fromString(
            draw.toObject().value(QStringLiteral("regCloseTime")).toString(), Qt::ISODate);
        // The first draw is taken whatever its close, then gives way to a readable close when it
        // has none itself or a later one. With closes unreadable, 18:00, 16:00, 16:00 the choice
        // moves to the second, then the third, and stays there, as a tie keeps the earlier entry.
        if (!first || (close.isValid() && (!firstClose.isValid() || close < firstClose))) {
            first = draw;
            firstClose = close;
        }
    }
    return first.value_or(QJsonValue());
}

} // namespace

std::optional<RawDraw> readDraw(const QByteArray& json)
{
    // Tested before parsing, so nothing larger is ever parsed; exactly kMaxBytes is still
    // accepted.
    if (json.size() > kMaxBytes) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject top = document.object();
    // The key alone decides, not its value: {"draw": null} gives a raw draw without one, even if
    // "draws" is there as well.
    if (top.contains(QStringLiteral("draw"))) {
        return readOne(top.value(QStringLiteral("draw")));
    }
    return readOne(firstToClose(top.value(QStringLiteral("draws")).toArray()));
}

} // namespace DrawJson
