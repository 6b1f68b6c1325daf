// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SystemSearch.h"

#include "core/forecast/LocalSearch.h"
#include "core/forecast/PoolShare.h"
#include "core/text/SwedishNumber.h"

#include <algorithm>
#include <numeric>

namespace trivane {

namespace {

std::string hedgeWords(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A code the sliders can show: a U-match with one sign, a secure match with one to three.
bool wellFormed(const SignCode& code)
{
    const int signs = code.cell.signCount();
    return code.kind == MatchKind::U ? signs == 1 : signs >= 1;
}

// The defaults stand for nothing kept, which is what favouritesAround works with when it has no
// request.
struct KeptCounts {
    int secure = 0;
    int u = 0;
    std::array<int, 4> bySize{}; // secure matches kept with 1, 2 and 3 signs
    bool wellFormed = true;
};

// A malformed kept code is still counted, but it clears wellFormed for good, and stakePossible
// then turns the request down. A kept secure match without signs lands in bySize[0], which no
// limit looks at, so that flag is what catches it.
KeptCounts keptCounts(const SearchRequest& request)
{
    KeptCounts counts;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (!request.kept[m]) {
            continue;
        }
        const SignCode& code = request.current[m];
        counts.wellFormed = counts.wellFormed && wellFormed(code);
        if (code.kind == MatchKind::Secure) {
            ++counts.secure;
            ++counts.bySize[static_cast<std::size_t>(code.cell.signCount())];
        } else {
            ++counts.u;
        }
    }
    return counts;
}

// The most likely sign first, ties in the order 1, X, 2.
std::array<std::size_t, 3> signsByChance(const MatchProbabilities& p)
{
    std::array<std::size_t, 3> order = {0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&p](std::size_t a, std::size_t b) { return p[a] > p[b]; });
    return order;
}

// The favourites' system around the kept matches: the free secure places go to the free
// matches whose most likely sign is least likely, the free hedges to the least certain of
// them.
SignCodeRow favouritesAround(const DrawProbabilities& chances, const Stake& stake,
                             const SearchRequest* keeping)
{
    std::array<bool, kMatchCount> kept{};
    KeptCounts counts;
    if (keeping) {
        kept = keeping->kept;
        counts = keptCounts(*keeping);
    }
    std::vector<std::size_t> free;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (!kept[m]) {
            free.push_back(m);
        }
    }
    const auto top = [&chances](std::size_t m) {
        return *std::max_element(chances[m].begin(), chances[m].end());
    };
    // The least certain matches come first, and the stable sort leaves equal ones in match order,
    // so the same figures give the same system every time.
    std::stable_sort(free.begin(), free.end(),
                     [&top](std::size_t a, std::size_t b) { return top(a) < top(b); });
    // The subtraction must not go below zero, as the result is unsigned. For a search,
    // stakePossible has checked this beforehand, along with the hedges left over in the two lines
    // below.
    const auto secureCount = static_cast<std::size_t>(kSecureMatchCount - counts.secure);
    int full = stake.fullHedges - counts.bySize[3];
    int half = stake.halfHedges - counts.bySize[2];
    SignCodeRow codes{};
    for (std::size_t i = 0; i < free.size(); ++i) {
        const std::size_t m = free[i];
        const auto order = signsByChance(chances[m]);
        SignCell cell = SignCell().with(kSigns[order[0]]);
        // The list runs from least to most certain, so the first secureCount matches become secure
        // and the rest U-matches with their likeliest sign. With one secure match kept, the first
        // three free matches are secure.
        if (i >= secureCount) {
            codes[m] = SignCode{MatchKind::U, cell};
            continue;
        }
        // Full hedges are used up before half hedges, so they land on the least certain matches.
        // With one full and one half hedge free, the first match gets 1X2, the second two signs,
        // and later secure ones a single sign.
        if (full > 0) {
            --full;
            cell = cell.with(Sign::X).with(Sign::Two).with(Sign::One);
        } else if (half > 0) {
            --half;
            // The second likeliest sign joins the first: chances of 0.40, 0.25 and 0.35 give the
            // order 1, 2, X and so the cell 1 2.
            cell = cell.with(kSigns[order[1]]);
        }
        codes[m] = SignCode{MatchKind::Secure, cell};
    }
    // The free matches were filled in above and the kept ones are copied here unchanged, so
    // between them every match is set.
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        if (kept[m]) {
            codes[m] = keeping->current[m];
        }
    }
    return codes;
}

// A match without chances gets three equal values, and signsByChance settles that tie in favour of
// 1.
DrawProbabilities chancesOrEven(const ForecastInputs& inputs)
{
    DrawProbabilities chances{};
    for (std::size_t m = 0; m < chances.size(); ++m) {
        chances[m] = matchChances(inputs, m).value_or(MatchProbabilities{1.0, 1.0, 1.0});
    }
    return chances;
}

} // namespace

// Each half hedge doubles the 80 rows and each full hedge triples them: two half and one full give
// 80 × 2 × 2 × 3 = 960, and four full give 6 480.
long long Stake::rows() const
{
    long long rows = 80;
    for (int i = 0; i < halfHedges; ++i) {
        rows *= 2;
    }
    for (int i = 0; i < fullHedges; ++i) {
        rows *= 3;
    }
    return rows;
}

// With no more than four hedges in all there are 5 + 4 + 3 + 2 + 1 = 15 combinations, which fill
// the array exactly; a change to kSecureMatchCount would need another array size.
const std::array<Stake, 15>& stakes()
{
    static const std::array<Stake, 15> all = [] {
        std::array<Stake, 15> list{};
        std::size_t n = 0;
        for (int full = 0; full <= kSecureMatchCount; ++full) {
            for (int half = 0; half + full <= kSecureMatchCount; ++half) {
                list[n++] = Stake{half, full};
            }
        }
        // No two stakes tie, since different powers of 2 and 3 never give the same product, so an
        // unstable sort still has just one outcome.
        std::sort(list.begin(), list.end(),
                  [](const Stake& a, const Stake& b) { return a.rows() < b.rows(); });
        return list;
    }();
    return all;
}

std::string stakeText(const Stake& stake)
{
    std::string hedges;
    if (stake.halfHedges == 0 && stake.fullHedges == 0) {
        hedges = "inga garderingar";
    } else if (stake.fullHedges == 0) {
        hedges = hedgeWords(stake.halfHedges, "halvgardering", "halvgarderingar");
    } else if (stake.halfHedges == 0) {
        hedges = hedgeWords(stake.fullHedges, "helgardering", "helgarderingar");
    } else {
        // One half and two full hedges read "1 halvgardering och 2 helgarderingar", after an
        // amount of 80 × 2 × 9 = 1 440.
        hedges = hedgeWords(stake.halfHedges, "halvgardering", "halvgarderingar") + " och " +
                 hedgeWords(stake.fullHedges, "helgardering", "helgarderingar");
    }
    return groupedNumber(stake.rows()) + std::string(kNoBreakSpace) + "kr \xE2\x80\x93 " + hedges;
}

// Reads the stake back from the signs. A U-match without exactly one sign, a secure match without
// signs, or a number of secure matches other than four gives nullopt; secure matches with a single
// sign add no hedge.
std::optional<Stake> stakeOf(const SignCodeRow& codes)
{
    int secure = 0;
    Stake stake;
    for (const SignCode& code : codes) {
        if (!wellFormed(code)) {
            return std::nullopt;
        }
        if (code.kind == MatchKind::Secure) {
            ++secure;
            stake.halfHedges += code.cell.signCount() == 2 ? 1 : 0;
            stake.fullHedges += code.cell.signCount() == 3 ? 1 : 0;
        }
    }
    if (secure != kSecureMatchCount) {
        return std::nullopt;
    }
    return stake;
}

double goalWorth(const PayoutForecast& forecast, SearchGoal goal)
{
    if (goal == SearchGoal::AllClasses) {
        return forecast.total;
    }
    // Class 0 is 13 right, so starting one further on adds up 12, 11 and 10 right only.
    return std::accumulate(forecast.perClass.begin() + 1, forecast.perClass.end(), 0.0);
}

// Kept secure matches of each size must fit within the places the stake has for that size, single
// signs included. A stake of one half and one full hedge leaves 4 - 1 - 1 = 2 singles, so keeping
// three secure matches with one sign each is impossible. More than nine kept U-matches would leave
// too few for the secure places.
bool stakePossible(const SearchRequest& request)
{
    const KeptCounts kept = keptCounts(request);
    const Stake& stake = request.stake;
    const int singles = kSecureMatchCount - stake.halfHedges - stake.fullHedges;
    return kept.wellFormed && kept.secure <= kSecureMatchCount && kept.u <= kUMatchCount &&
           stake.halfHedges >= 0 && stake.fullHedges >= 0 && singles >= 0 &&
           kept.bySize[1] <= singles && kept.bySize[2] <= stake.halfHedges &&
           kept.bySize[3] <= stake.fullHedges;
}

SignCodeRow favouritesSystem(const ForecastInputs& inputs, const Stake& stake)
{
    return favouritesAround(chancesOrEven(inputs), stake, nullptr);
}

std::optional<SearchResult>
searchBestSystem(const SearchRequest& request, int threads, const std::atomic<bool>& stop,
                 const std::function<void(const SearchProgress&)>& progress)
{
    // This has to come first, because favouritesAround relies on the kept matches fitting the
    // stake.
    if (!stakePossible(request)) {
        return std::nullopt;
    }
    const auto chances = forecastChances(request.inputs);
    DrawProbabilities shares{};
    for (std::size_t m = 0; m < shares.size(); ++m) {
        const auto q = publicShares(request.inputs.draw.matches[m]);
        if (!q) {
            return std::nullopt;
        }
        shares[m] = *q;
    }
    if (!chances) {
        return std::nullopt;
    }
    // The starts: the signs on screen when they fit, then the favourites' system.
    std::vector<SignCodeRow> starts;
    // Signs that form no system give nullopt here, which equals no stake, so they are left out
    // just like a system of another stake.
    if (stakeOf(request.current) == request.stake) {
        starts.push_back(request.current);
    }
    const SignCodeRow favourites = favouritesAround(*chances, request.stake, &request);
    // When the signs on screen already are the favourites' system, it is not started from twice.
    if (starts.empty() || starts.front() != favourites) {
        starts.push_back(favourites);
    }
    const PayoutModel model(*chances, shares, request.inputs.turnoverKronor,
                            request.inputs.jackpotKronor);
    LocalSearch search(model, request.goal, request.kept, threads, stop, progress);
    const auto best = search.climb(starts);
    if (!best) {
        return std::nullopt;
    }
    // The figures returned come from expectedPayout on the chosen signs and the same inputs, not
    // from the search's own model; without a forecast there is no result at all.
    const ExpectedPayout payout = expectedPayout(*best, request.inputs);
    if (!payout.forecast) {
        return std::nullopt;
    }
    return SearchResult{*best, *payout.forecast, search.evaluated()};
}

} // namespace trivane
