// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"

#include <optional>

namespace trivane {

// The sign sliders run from 1 to 10; each value stands for one code of a fixed table:
// 1-3 the U-matches "U1  ", "U X ", "U  2", 4-10 the secure codes "S1  " to "S1X2".
inline constexpr int kSignSliderMinimum = 1;
inline constexpr int kSignSliderMaximum = 10;

std::optional<SignCode> signCodeForSliderValue(int value);

// Where a slider stands for a code; every valid code has its value.
int sliderValueForSignCode(const SignCode& code);

// The row the window opens with: four secure 1s, then nine U-matches with U-sign 1.
SignCodeRow startUpSignCodes();

} // namespace trivane
