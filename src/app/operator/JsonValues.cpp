// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace JsonValues {

std::optional<long long> integer(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 1e15) {
        return std::nullopt;
    }
    return static_cast<long long>(number);
}

std::optional<std::string> text(const QJsonValue& value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

Shape shapeOf(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        return document.isObject() ? Shape::Object : Shape::NotAnObject;
    }
    // The reader takes only an object or an array at the top; a lone number or text is JSON
    // too, and reads as the one value of an array around it.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + bytes + ']', &error);
    return error.error == QJsonParseError::NoError && wrapped.array().size() == 1
               ? Shape::NotAnObject
               : Shape::NotJson;
}

} // namespace JsonValues
