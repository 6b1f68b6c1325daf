// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"

#include <string>

namespace trivane {

// The system needs exactly four secure matches and nine U-matches.
enum class Validation { Accepted, WrongSecureCount, WrongUCount, WrongBothCounts };

Validation validateSignCodes(const SignCodeRow& codes);

// The message the player is shown for a rejected row; empty for an accepted one.
std::string validationMessage(Validation validation);

} // namespace trivane
