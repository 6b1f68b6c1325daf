// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>
#include <string>

// The operator's JSON values as the core's plain structs take them: a value of the wrong type
// is no value at all, so the core's checks see it as missing.
namespace JsonValues {

// A JSON number that is a whole number within range.
std::optional<long long> integer(const QJsonValue& value);
std::optional<std::string> text(const QJsonValue& value);

// What the bytes are at the top: no JSON at all, JSON of another kind (an array, a number, a
// text), or the object every answer of the operator's is.
enum class Shape { NotJson, NotAnObject, Object };
Shape shapeOf(const QByteArray& bytes);

} // namespace JsonValues
