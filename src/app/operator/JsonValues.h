// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>

#include <optional>
#include <string>

// The operator's JSON values as the core's plain structs take them: a value of the wrong type
// is no value at all, so the core's checks see it as missing.
namespace JsonValues {

// A JSON number that is a whole number within range.
std::optional<long long> integer(const QJsonValue& value);
std::optional<std::string> text(const QJsonValue& value);

} // namespace JsonValues
