// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/TemplateOutcomes.h"

#include "core/system/UTemplate.h"

#include <algorithm>

namespace trivane {

namespace {

// Expands the coupons of the U-template into single rows, compares each of the 3^9 possible
// outcomes with every row, and tallies how many rows have six, seven, eight or nine right.
// Outcomes where no row reaches six are dropped; the rest go into parallel columns, best first and
// padded to whole lanes. The table is built on the first call and shared from then on.
constexpr int kUOutcomes = 19683; // 3^9

TemplateOutcomes makeTemplateOutcomes()
{
    // Every U-row of the template, as template signs.
    std::vector<std::array<std::uint8_t, kUMatchCount>> rows;
    for (const auto& coupon : uSystemTemplate()) {
        std::array<std::size_t, kUMatchCount> at{};
        std::array<std::vector<std::uint8_t>, kUMatchCount> signs;
        for (std::size_t d = 0; d < kUMatchCount; ++d) {
            for (const Sign sign : kSigns) {
                if (coupon[d].covers(sign)) {
                    signs[d].push_back(static_cast<std::uint8_t>(sign));
                }
            }
        }
        // Steps `at` like an odometer whose first match turns fastest, and ends when the carry
        // passes the last match. Two matches with two signs each and seven singles give four rows.
        // Each cell must cover at least one sign, as its first is read unchecked.
        for (;;) {
            std::array<std::uint8_t, kUMatchCount> row{};
            for (std::size_t d = 0; d < kUMatchCount; ++d) {
                row[d] = signs[d][at[d]];
            }
            rows.push_back(row);
            std::size_t d = 0;
            while (d < kUMatchCount && ++at[d] == signs[d].size()) {
                at[d++] = 0;
            }
            if (d == kUMatchCount) {
                break;
            }
        }
    }
    struct Counted {
        std::uint16_t outcome;
        int most;
        std::array<int, kURightSpan> rows;
    };
    std::vector<Counted> counted;
    for (int t = 0; t < kUOutcomes; ++t) {
        std::array<std::uint8_t, kUMatchCount> digits{};
        // The last match is the lowest base-3 digit: outcome 5 ends in digits 1, 2.
        for (int d = kUMatchCount - 1, rest = t; d >= 0; --d, rest /= 3) {
            digits[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(rest % 3);
        }
        Counted c{static_cast<std::uint16_t>(t), 0, {}};
        for (const auto& row : rows) {
            int right = 0;
            for (std::size_t d = 0; d < kUMatchCount; ++d) {
                right += row[d] == digits[d] ? 1 : 0;
            }
            c.most = std::max(c.most, right);
            if (right >= kFewestURight) {
                ++c.rows[static_cast<std::size_t>(right - kFewestURight)];
            }
        }
        if (c.most >= kFewestURight) {
            counted.push_back(c);
        }
    }
    // Stable, so outcomes with the same best stay in ascending order.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.most > b.most; });
    TemplateOutcomes out;
    const auto add = [&out](std::uint16_t outcome, const std::array<int, kURightSpan>& count) {
        out.outcome.push_back(outcome);
        for (std::size_t j = 0; j < count.size(); ++j) {
            out.rows[j].push_back(count[j]);
        }
    };
    std::size_t at = 0;
    for (int most = kUMatchCount; most >= kFewestURight; --most) {
        for (; at < counted.size() && counted[at].most == most; ++at) {
            add(counted[at].outcome, counted[at].rows);
        }
        // Padding carries zero counts, so it adds no rows. `reaching` is cumulative and taken
        // after padding: 10 entries become 12, and the next group starts there.
        while (out.outcome.size() % kLanes != 0) {
            add(kPadding, {});
        }
        out.reaching[static_cast<std::size_t>(most - kFewestURight)] = out.outcome.size();
    }
    return out;
}

} // namespace

const TemplateOutcomes& templateOutcomes()
{
    static const TemplateOutcomes outcomes = makeTemplateOutcomes();
    return outcomes;
}

} // namespace trivane
