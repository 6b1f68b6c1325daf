// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/DrawOfTheWeek.h"
#include "core/operator/DrawResult.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The operator's JSON read into the core's plain structs. Only the shape is read here; the
// core decides whether the facts hold.
namespace OperatorJson {

// A draw's result; nullopt when the bytes are not a JSON object.
std::optional<trivane::RawDrawResult> readDrawResult(const QByteArray& json);

// The draws of a result calendar month ("resultDates", or "datepicker" where that is absent)
// or of the draw list ("draws"), each with its close on the operator's clock. Entries without a
// number or a readable close are left out; bytes that are not a JSON object give none.
std::vector<trivane::DrawClose> readCalendar(const QByteArray& json);
std::vector<trivane::DrawClose> readDrawList(const QByteArray& json);

} // namespace OperatorJson
