// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace trivane {

// The highest draw number the program takes from the player, a file or the operator.
inline constexpr long long kMaxDrawNumber = 999999;

// A limit on the size of what the program reads, with the words the player is told.
struct ByteLimit {
    std::int64_t bytes;
    std::string_view text;
};

// A report the program writes is a few kilobytes; anything far larger is no report.
inline constexpr ByteLimit kReportFileLimit{64 * 1024, "64 KiB"};
// An answer of the operator, or a file saved from one.
inline constexpr ByteLimit kOperatorAnswerLimit{1024 * 1024, "1 MiB"};

} // namespace trivane
