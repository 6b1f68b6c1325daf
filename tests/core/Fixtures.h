/*
 * Turns readable sign texts into the code rows that tests feed to the program, and holds one
 * worked system together with the coupons it must give. Both ready-made rows pass through
 * codesFromTexts, so a mistyped text stops the test with an exception instead of giving a wrong
 * row. For a comparison, mixedExampleCodes supplies the input, cellTexts turns a generated coupon
 * into texts, and mixedExample holds the cells to expect. The only shared state is that constant
 * table, built on first use, so the helpers can be called in any order.
 */
#pragma once

#include "signentry/SignCode.h"
#include "system/CouponGenerator.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trivane::test {

// Takes one text per match, in match order, and throws std::invalid_argument at the first one that
// SignCode::fromText rejects. No half-filled row reaches the caller.
inline SignCodeRow codesFromTexts(const std::array<std::string_view, kMatchCount>& texts)
{
    SignCodeRow row;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto code = SignCode::fromText(texts[i]);
        if (!code) {
            throw std::invalid_argument("bad sign code in a test: " + std::string(texts[i]));
        }
        row[i] = *code;
    }
    return row;
}

// The row the window opens with: four secure 1s, then nine U-matches with U-sign 1.
inline SignCodeRow startUpCodes()
{
    return codesFromTexts({"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                           "U1  ", "U1  ", "U1  ", "U1  "});
}

// Gives the cells in match order, in the same form as the cells of mixedExample(), so entry m can
// be compared with cells[c] of match m for coupon c.
inline std::vector<std::string> cellTexts(const Coupon& coupon)
{
    std::vector<std::string> texts;
    for (const SignCell& c : coupon) {
        texts.push_back(c.text());
    }
    return texts;
}

// A mixed row with hedged secure matches and U-signs of every kind, and the 24 coupons it
// must give, match by match.
struct MixedExampleMatch {
    std::string_view code;
    // Indexed by coupon, so one coupon is read down the table, taking the same place from each
    // match.
    std::array<std::string_view, kCouponCount> cells;
};

// The first eight coupons each hedge three U-matches with the two signs other than the U-sign,
// which gives 2 * 2 * 2 * 6 = 48 rows with the secure hedges. The last sixteen give the final
// U-match and one other a single different sign. The reference stays valid for the rest of the
// program.
inline const std::array<MixedExampleMatch, kMatchCount>& mixedExample()
{
    // clang-format off
    static const std::array<MixedExampleMatch, kMatchCount> example = {{
    {"S1  ", {"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  "}},
    {"U X ", {"1 2", " X ", "1 2", " X ", "1 2", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", "1  ", "  2", " X ", " X ", " X ", " X ", " X ", " X "}},
    {"S X2", {" X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2", " X2"}},
    {"U  2", {"  2", "1X ", "  2", "1X ", "  2", "1X ", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", " X ", "1  ", "  2", "  2", "  2", "  2"}},
    {"U1  ", {"1  ", "1  ", " X2", "1  ", " X2", "1  ", " X2", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", " X ", "  2", "1  ", "1  "}},
    {"S1X2", {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2"}},
    {"U X ", {" X ", " X ", " X ", "1 2", " X ", "1 2", " X ", "1 2", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X ", "1  ", "  2"}},
    {"U1  ", {" X2", "1  ", "1  ", "1  ", " X2", "1  ", " X2", "1  ", " X ", "  2", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  "}},
    {"S  2", {"  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2"}},
    {"U  2", {"  2", "1X ", "  2", "  2", "  2", "1X ", "  2", "1X ", "  2", "  2", " X ", "1  ", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2", "  2"}},
    {"U1  ", {" X2", "1  ", " X2", "1  ", "1  ", "1  ", " X2", "1  ", "1  ", "1  ", "1  ", "1  ", " X ", "  2", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  "}},
    {"U X ", {" X ", "1 2", " X ", "1 2", " X ", " X ", " X ", "1 2", " X ", " X ", " X ", " X ", " X ", " X ", "1  ", "  2", " X ", " X ", " X ", " X ", " X ", " X ", " X ", " X "}},
    {"U1  ", {"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ", " X ", " X ", "  2", "  2", " X ", " X ", "  2", "  2", " X ", " X ", "  2", "  2", " X ", " X ", "  2", "  2"}},
    }};
    // clang-format on
    return example;
}

inline SignCodeRow mixedExampleCodes()
{
    // The views point at string literals in the table, so they outlive this array.
    std::array<std::string_view, kMatchCount> texts;
    for (std::size_t m = 0; m < texts.size(); ++m) {
        texts[m] = mixedExample()[m].code;
    }
    return codesFromTexts(texts);
}

} // namespace trivane::test
