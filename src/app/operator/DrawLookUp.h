// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LocalDateTime.h"

#include <QString>

#include <functional>

class OperatorClient;
class QObject;

namespace DrawLookUp {

// Finds the draw of a week made at `moment`, on the machine's clock: asks the operator's result
// calendar for the moment's month and the next (and the month before when the moment's week
// began in it), and the draw list, and once all have answered, whatever
// they said, calls `found` with the draw they name, or `failed` with why there is none (in
// Swedish, the whole sentence). Nothing is heard once `context` is gone.
void run(OperatorClient& client, const trivane::LocalDateTime& moment, QObject* context,
         const std::function<void(int)>& found,
         const std::function<void(const QString&)>& failed = {});

} // namespace DrawLookUp
