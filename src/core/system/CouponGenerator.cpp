// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/CouponGenerator.h"

#include "core/system/Validation.h"

#include <stdexcept>

namespace trivane {

// Maps each covered sign by itself and collects the results, so a hedge stays a hedge: around
// U-sign X the template cell " X2" becomes "1 2". Around U-sign 1 the cell comes back unchanged.
SignCell translateUCell(SignCell templateCell, Sign uSign)
{
    const auto swapped = [uSign](Sign sign) {
        if (sign == Sign::One) {
            return uSign;
        }
        return sign == uSign ? Sign::One : sign;
    };
    SignCell result;
    for (const Sign sign : kSigns) {
        if (templateCell.covers(sign)) {
            result = result.with(swapped(sign));
        }
    }
    return result;
}

namespace {

Sign uSignOf(const SignCode& code)
{
    for (const Sign sign : kSigns) {
        if (code.cell.covers(sign)) {
            return sign;
        }
    }
    throw std::invalid_argument("a U-match without a U-sign");
}

} // namespace

GeneratedSystem generateSystem(const SignCodeRow& codes)
{
    // Must come before the loop: `secure` and `uPosition` index arrays of four and nine without
    // further checks, so a fifth secure match would write past the end.
    if (validateSignCodes(codes) != Validation::Accepted) {
        throw std::invalid_argument("the row needs four secure matches and nine U-matches");
    }
    const UTemplate& uTemplate = uSystemTemplate();
    GeneratedSystem system;

    int secure = 0;
    // Counts U-matches only and so falls behind `match`: with matches 1 and 2 secure, match 3
    // reads template column 0.
    int uPosition = 0;
    for (int match = 0; match < kMatchCount; ++match) {
        const SignCode& code = codes[static_cast<std::size_t>(match)];
        if (code.kind == MatchKind::Secure) {
            system.report.secureMatches[static_cast<std::size_t>(secure)] = match + 1;
            system.report.secureCells[static_cast<std::size_t>(secure)] = code.cell;
            ++secure;
            // A hedged secure cell goes whole into every coupon; it is not split into single
            // signs, and the number of coupons stays the same.
            for (Coupon& coupon : system.coupons) {
                coupon[static_cast<std::size_t>(match)] = code.cell;
            }
            continue;
        }
        // The template's columns fall on the U-matches in match order, wherever they stand.
        const Sign uSign = uSignOf(code);
        system.report.uTips[static_cast<std::size_t>(uPosition)] = uSign;
        for (std::size_t c = 0; c < system.coupons.size(); ++c) {
            system.coupons[c][static_cast<std::size_t>(match)] =
                translateUCell(uTemplate[c][static_cast<std::size_t>(uPosition)], uSign);
        }
        ++uPosition;
    }
    return system;
}

} // namespace trivane
