// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SearchNeighbours.h"

namespace trivane {

namespace {

// The cells of one, two and three signs, each size in a fixed order.
const std::array<std::vector<SignCell>, 4>& cellsBySize()
{
    // The index is the number of signs, so a cell's signCount() picks its list directly. Entry 0
    // is empty, which means a secure match without signs gets no replacement.
    static const std::array<std::vector<SignCell>, 4> cells = {
        std::vector<SignCell>{},
        {cell("1  "), cell(" X "), cell("  2")},
        {cell("1X "), cell("1 2"), cell(" X2")},
        {cell("1X2")},
    };
    return cells;
}

} // namespace

// Four passes each append whole copies of `codes` and then overwrite one or two matches in the
// copy just added. The order of the passes and of the cells within them fixes the order of the
// result.
std::vector<SignCodeRow> searchNeighbours(const SignCodeRow& codes,
                                          const std::array<bool, kMatchCount>& kept)
{
    const auto& bySize = cellsBySize();
    std::vector<SignCodeRow> out;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (kept[m] || codes[m].kind != MatchKind::U) {
            continue;
        }
        for (const SignCell cell : bySize[1]) {
            // Leaving out the cell already there keeps `codes` itself out of the list: a U-match
            // on 1 gives X and 2.
            if (cell != codes[m].cell) {
                out.push_back(codes);
                out.back()[m].cell = cell;
            }
        }
    }
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (kept[m] || codes[m].kind != MatchKind::Secure) {
            continue;
        }
        // Only cells of the same size are tried, so the stake stays put. A secure 1X gives 1 2 and
        // X2, while a secure 1X2 gives nothing, being the only cell of its size.
        for (const SignCell cell : bySize[static_cast<std::size_t>(codes[m].cell.signCount())]) {
            if (cell != codes[m].cell) {
                out.push_back(codes);
                out.back()[m].cell = cell;
            }
        }
    }
    for (std::size_t s = 0; s < kMatchCount; ++s) {
        if (kept[s] || codes[s].kind != MatchKind::Secure) {
            continue;
        }
        const auto size = static_cast<std::size_t>(codes[s].cell.signCount());
        for (std::size_t u = 0; u < kMatchCount; ++u) {
            if (kept[u] || codes[u].kind != MatchKind::U) {
                continue;
            }
            // No cell is left out here, since the swapped roles already make every result differ
            // from `codes`. A secure 1X gives 3 × 3 = 9 systems for each free U-match, a secure
            // 1X2 gives 1 × 3 = 3.
            for (const SignCell secureCell : bySize[size]) {
                for (const SignCell uCell : bySize[1]) {
                    out.push_back(codes);
                    out.back()[u] = SignCode{MatchKind::Secure, secureCell};
                    out.back()[s] = SignCode{MatchKind::U, uCell};
                }
            }
        }
    }
    for (std::size_t a = 0; a < kMatchCount; ++a) {
        if (kept[a] || codes[a].kind != MatchKind::Secure) {
            continue;
        }
        for (std::size_t b = a + 1; b < kMatchCount; ++b) {
            // Equal sizes are passed over because two changes of the second pass reach the same
            // systems.
            if (kept[b] || codes[b].kind != MatchKind::Secure ||
                codes[a].cell.signCount() == codes[b].cell.signCount()) {
                continue;
            }
            const auto sizeA = static_cast<std::size_t>(codes[a].cell.signCount());
            const auto sizeB = static_cast<std::size_t>(codes[b].cell.signCount());
            // The sizes are crossed: with 1X2 at a and a single sign at b, a takes 1, X or 2 and b
            // takes 1X2, three systems in all.
            for (const SignCell cellA : bySize[sizeB]) {
                for (const SignCell cellB : bySize[sizeA]) {
                    out.push_back(codes);
                    out.back()[a].cell = cellA;
                    out.back()[b].cell = cellB;
                }
            }
        }
    }
    return out;
}

} // namespace trivane
