// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/UTemplate.h"

namespace trivane {

namespace {

constexpr SignCell U = cell("1  "); // the U-sign itself
constexpr SignCell X = cell(" X "); // X, or 1 where the U-sign is X
constexpr SignCell T = cell("  2"); // 2, or 1 where the U-sign is 2
constexpr SignCell H = cell(" X2"); // the two signs that are not the U-sign

constexpr UTemplate kTemplate = {{
    {H, U, U, U, H, U, H, U, U}, //  1
    {U, H, U, U, U, H, U, H, U}, //  2
    {H, U, H, U, U, U, H, U, U}, //  3
    {U, H, U, H, U, U, U, H, U}, //  4
    {H, U, H, U, H, U, U, U, U}, //  5
    {U, H, U, H, U, H, U, U, U}, //  6
    {U, U, H, U, H, U, H, U, U}, //  7
    {U, U, U, H, U, H, U, H, U}, //  8
    {U, U, U, U, X, U, U, U, X}, //  9
    {U, U, U, U, T, U, U, U, X}, // 10
    {U, U, U, U, U, X, U, U, T}, // 11
    {U, U, U, U, U, T, U, U, T}, // 12
    {U, U, U, U, U, U, X, U, X}, // 13
    {U, U, U, U, U, U, T, U, X}, // 14
    {U, U, U, U, U, U, U, X, T}, // 15
    {U, U, U, U, U, U, U, T, T}, // 16
    {X, U, U, U, U, U, U, U, X}, // 17
    {T, U, U, U, U, U, U, U, X}, // 18
    {U, X, U, U, U, U, U, U, T}, // 19
    {U, T, U, U, U, U, U, U, T}, // 20
    {U, U, X, U, U, U, U, U, X}, // 21
    {U, U, T, U, U, U, U, U, X}, // 22
    {U, U, U, X, U, U, U, U, T}, // 23
    {U, U, U, T, U, U, U, U, T}, // 24
}};

} // namespace

const UTemplate& uSystemTemplate()
{
    return kTemplate;
}

} // namespace trivane
