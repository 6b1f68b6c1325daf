// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Limits.h"
#include "core/operator/DrawCheck.h"

#include <QByteArray>

#include <optional>

// A week's draw from the operator's JSON, read into the core's plain struct. Only the shape is
// read here; the core decides whether the facts hold.
namespace DrawJson {

// Neither an answer nor a saved file is read beyond this.
inline constexpr qsizetype kMaxBytes = trivane::kOperatorAnswerLimit.bytes;

// One draw, `{"draw": {...}}`, or the draws open for play, `{"draws": [...]}`, of which the
// one whose close of play comes first (the first of them when none has a readable close).
// nullopt when the bytes are more than kMaxBytes or no JSON object; a draw that is null, or a
// list without draws, gives a raw draw without one.
std::optional<trivane::RawDraw> readDraw(const QByteArray& json);

} // namespace DrawJson
