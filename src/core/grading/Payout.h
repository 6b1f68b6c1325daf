// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"
#include "core/operator/DrawResult.h"

#include <cstdint>
#include <string>

namespace trivane {

// What the week's rows won in each prize class of a draw, at the draw's amounts per row.
struct ClassPayout {
    long long rows = 0;
    std::int64_t amountOre = 0;  // per row
    std::int64_t productOre = 0; // rows x amount
    bool operator==(const ClassPayout&) const = default;
};

struct Payout {
    int drawNumber = 0;
    std::array<ClassPayout, kPrizeClassCount> classes{}; // 13, 12, 11, 10 right
    std::int64_t totalOre = 0;
    long long stakeRows = 0; // a row costs one krona
    bool operator==(const Payout&) const = default;
};

Payout payout(const DrawResult& result, const WinningRows& rows, long long stakeRows);

// Whole kronor, rounded down and grouped as Swedish writes numbers, with U+00A0: "61 474".
std::string wholeKronor(std::int64_t ore);
// Kronor and öre: "59 266,00".
std::string kronorAndOre(std::int64_t ore);

// "Omgång 4973: 61 474 kr i vinst"
std::string payoutStatusText(const Payout& payout);
// The box: per class the rows, the amount per row and their product, then the total and the
// stake, every amount in kronor and öre.
std::string payoutBoxText(const Payout& payout);

} // namespace trivane
