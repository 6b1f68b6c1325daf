// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/PayoutModel.h"
#include "core/forecast/TemplateOutcomes.h"

#include <array>
#include <cstddef>

namespace trivane {

// Below this every class pool may take the fast rounding of the class sums.
inline constexpr double kFloorSmallLimit = 2251799813685248.0; // 2^51

// What the system's rows in a class of 10 to 12 right get over the entries [from, to):
// its rows and the public's there, each amount per row rounded down and nothing under the
// smallest amount.
struct ClassTerms {
    std::array<double, kURightSpan> own{};     // by U-rows with 6 … 9 right
    std::array<double, kURightSpan> publicW{}; // by the public's share with 6 … 9 right
    double pool = 0;
};

// The class's expected sum over the entries [from, to), a whole number of lanes; `small` when
// the pool is under kFloorSmallLimit, where the vector kernels agree with the scalar sum to
// the last bit.
double classSum(const ClassTerms& c, const TemplateOutcomes& t, const USide& u, std::size_t from,
                std::size_t to, bool small);

} // namespace trivane
