// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/JsonValues.h"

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

} // namespace JsonValues
