// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/Validation.h"

#include "core/system/UTemplate.h"

#include <algorithm>

namespace trivane {

// Counts the secure codes in a row, takes the remainder as U-matches, and gives the Swedish text
// for whichever count is wrong.
Validation validateSignCodes(const SignCodeRow& codes)
{
    const auto secure = std::count_if(codes.begin(), codes.end(), [](const SignCode& code) {
        return code.kind == MatchKind::Secure;
    });
    // A code of any other kind lands here, so the two counts add up to the row's size: 5 secure
    // codes of 13 leave 8.
    const auto u = static_cast<long>(codes.size()) - secure;
    const bool secureRight = secure == kSecureMatchCount;
    const bool uRight = u == kUMatchCount;
    if (secureRight && uRight) {
        return Validation::Accepted;
    }
    if (!secureRight && !uRight) {
        return Validation::WrongBothCounts;
    }
    return secureRight ? Validation::WrongUCount : Validation::WrongSecureCount;
}

std::string validationMessage(Validation validation)
{
    switch (validation) {
    case Validation::Accepted:
        return {};
    case Validation::WrongSecureCount:
        return "Fel i inmatning av antalet säkra matcher";
    case Validation::WrongUCount:
        return "Fel i inmatning av antalet U-matcher";
    case Validation::WrongBothCounts:
        return "Fel i inmatning av antalet säkra matcher och antalet U-matcher";
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // about an enumerator added later without a text.
    return {};
}

} // namespace trivane
