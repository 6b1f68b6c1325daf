// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/operator/OperatorClient.h"
#include "core/operator/Draw.h"
#include "core/text/LocalDateTime.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

// Where the turnover at close of play starts from when a draw arrives. An open draw's own
// turnover is still growing, so the previous draw's final one stands in when it is larger;
// it is asked for in the background, and an answer that does not hold, or none at all, leaves
// the field as the other rules fill it: never a box, never a wait.
namespace TurnoverLookUp {

// Whether the draw's close of play lies before `now`, both on the machine's clock.
bool closeHasPassed(const trivane::Draw& draw, const trivane::LocalDateTime& now);

// Whether the previous draw's turnover is worth asking for: an open draw from the operator.
bool wantsPrevious(const trivane::Draw& draw, const trivane::LocalDateTime& now);

// Asks for the result of the draw before `draw` and hands `done` its final turnover in öre;
// never called when it does not come or does not hold, nor once `context` is gone.
void askPrevious(OperatorClient& client, const trivane::Draw& draw, QObject* context,
                 std::function<void(std::int64_t previousOre)> done);

} // namespace TurnoverLookUp
