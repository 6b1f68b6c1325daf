// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/DrawResult.h"
#include "core/grading/Grading.h"
#include "core/text/LocalDateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// A draw and when it closes, in local time.
struct DrawClose {
    long long drawNumber = 0;
    LocalDateTime close;
};

// The draw of a week made at `moment`: the first whose close is at or after it in the result
// calendar (`calendar`, the month of the moment and the next), else the lowest-numbered draw of
// the draw list (`draws`) that closes at or after it.
std::optional<int> drawOfTheWeek(const LocalDateTime& moment,
                                 const std::vector<DrawClose>& calendar,
                                 const std::vector<DrawClose>& draws);

} // namespace trivane
