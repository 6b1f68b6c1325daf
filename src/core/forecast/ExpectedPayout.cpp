// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ExpectedPayout.h"

namespace trivane {

ExpectedPayout expectedPayout(const SignCodeRow&, const Draw&, std::int64_t)
{
    return ExpectedPayout{std::nullopt, ForecastFault::NotASystem, {}};
}

} // namespace trivane
