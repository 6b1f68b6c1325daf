// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/signentry/SignSlider.h"

#include <stdexcept>
#include <string_view>

namespace trivane {

namespace {

// A code's index plus the slider minimum is its slider value, in both directions: value 7 is index
// 6, "S1X ". The entries must be spelled exactly as SignCode::text() writes them, trailing blanks
// included, or the reverse lookup misses them.
constexpr std::array<std::string_view, kSignSliderMaximum - kSignSliderMinimum + 1> kCodes = {
    "U1  ", "U X ", "U  2", "S1  ", "S X ", "S  2", "S1X ", "S1 2", "S X2", "S1X2",
};

} // namespace

std::optional<SignCode> signCodeForSliderValue(int value)
{
    if (value < kSignSliderMinimum || value > kSignSliderMaximum) {
        return std::nullopt;
    }
    return SignCode::fromText(kCodes[static_cast<std::size_t>(value - kSignSliderMinimum)]);
}

int sliderValueForSignCode(const SignCode& code)
{
    const std::string text = code.text();
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == text) {
            return kSignSliderMinimum + static_cast<int>(i);
        }
    }
    // Reached by a code outside the table, such as a U-match whose cell holds two signs.
    throw std::invalid_argument("no sign slider value for the code \"" + text + "\"");
}

SignCodeRow startUpSignCodes()
{
    const SignCode secureOne = *signCodeForSliderValue(4);
    const SignCode uOne = *signCodeForSliderValue(1);
    SignCodeRow codes;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        codes[m] = m < kSecureMatchCount ? secureOne : uOne;
    }
    return codes;
}

} // namespace trivane
