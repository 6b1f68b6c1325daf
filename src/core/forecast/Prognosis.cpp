// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/Prognosis.h"

namespace trivane {

Prognosis prognosis(const std::optional<SignCodeRow>&, const ResultRow&, const Draw&, std::int64_t)
{
    return Prognosis{std::nullopt, ForecastFault::NotASystem, {}};
}

} // namespace trivane
