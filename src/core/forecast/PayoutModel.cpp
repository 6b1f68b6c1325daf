// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/PayoutModel.h"

#include "core/forecast/PoolRules.h"
#include "core/forecast/PoolShare.h"
#include "core/system/UTemplate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define TRIVANE_AVX2_KERNEL 1
#endif

namespace trivane {

namespace {

// The classes need 10 to 13 right, so the nine U-matches matter from six right on.
constexpr int kFewestURight = 10 - kSecureMatchCount;
constexpr int kURightSpan = kUMatchCount - kFewestURight + 1; // 6, 7, 8 and 9 right
constexpr int kUOutcomes = 19683;                             // 3^9
constexpr std::uint16_t kPadding = 0xFFFF;
// The outcomes are taken four at a time, and in blocks that stay in the cache while every
// secure outcome passes over them.
constexpr std::size_t kLanes = 4;
constexpr std::size_t kBlock = 512;

constexpr int power3(int n)
{
    return n == 0 ? 1 : 3 * power3(n - 1);
}

// The U-matches' outcomes seen in the template's frame, where sign 1 stands for the U-sign:
// digit d (the d-th U-match) weighs 3^(8 - d). They are ordered by the most right any U-row
// has, 9 first, so the outcomes where some row has at least j right come first, each group
// padded to whole lanes.
struct TemplateOutcomes {
    std::vector<std::uint16_t> outcome;                  // kPadding for a padding entry
    std::array<std::vector<double>, kURightSpan> rows{}; // U-rows with 6, 7, 8, 9 right
    std::array<std::size_t, kURightSpan> reaching{};     // entries with a row at 6, 7, 8, 9+
};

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
        while (out.outcome.size() % kLanes != 0) {
            add(kPadding, {});
        }
        out.reaching[static_cast<std::size_t>(most - kFewestURight)] = out.outcome.size();
    }
    return out;
}

const TemplateOutcomes& templateOutcomes()
{
    static const TemplateOutcomes outcomes = makeTemplateOutcomes();
    return outcomes;
}

// The U-sign of a U-match: the one sign of its cell.
Sign uSignOf(const SignCode& code)
{
    for (const Sign sign : kSigns) {
        if (code.cell.covers(sign)) {
            return sign;
        }
    }
    return Sign::One;
}

// The real sign a template sign stands for around the U-sign: 1 and the U-sign swap places.
std::size_t realSign(std::size_t templateSign, Sign uSign)
{
    const auto u = static_cast<std::size_t>(uSign);
    if (templateSign == 0) {
        return u;
    }
    return templateSign == u ? 0 : templateSign;
}

// The outcomes of a run of U-matches (template digits, most significant first): each one's
// probability and the public's rows by how many of the run they miss, up to three.
struct RunTable {
    std::vector<double> probability;
    std::vector<std::array<double, 4>> missing;
};

RunTable runTable(const std::array<MatchProbabilities, kUMatchCount>& chances,
                  const std::array<MatchProbabilities, kUMatchCount>& shares, int first, int count)
{
    RunTable table;
    const int outcomes = power3(count);
    table.probability.resize(static_cast<std::size_t>(outcomes));
    table.missing.resize(static_cast<std::size_t>(outcomes));
    for (int o = 0; o < outcomes; ++o) {
        double p = 1;
        std::array<double, 4> miss{1.0, 0.0, 0.0, 0.0};
        for (int d = first, rest = o, weight = power3(count - 1); d < first + count;
             ++d, rest %= weight, weight /= 3) {
            const auto s = static_cast<std::size_t>(rest / weight);
            const auto dd = static_cast<std::size_t>(d);
            p *= chances[dd][s];
            const double q = shares[dd][s];
            for (std::size_t w = miss.size() - 1; w > 0; --w) {
                miss[w] = miss[w] * q + miss[w - 1] * (1 - q);
            }
            miss[0] *= q;
        }
        table.probability[static_cast<std::size_t>(o)] = p;
        table.missing[static_cast<std::size_t>(o)] = miss;
    }
    return table;
}

// Rounds a non-negative amount under 2^51 down to whole kronor in a form the compiler can
// take several at a time: adding and taking away 2^52 rounds to the nearest whole number.
inline double floorSmall(double x)
{
    constexpr double kShift = 4503599627370496.0; // 2^52
    const double nearest = (x + kShift) - kShift;
    return nearest > x ? nearest - 1 : nearest;
}

constexpr double kFloorSmallLimit = 2251799813685248.0; // 2^51

// What the system's rows in a class of 10 to 12 right get over the entries [from, to):
// its rows and the public's there, each amount per row rounded down and nothing under the
// smallest amount.
struct ClassTerms {
    std::array<double, kURightSpan> own{};     // by U-rows with 6 … 9 right
    std::array<double, kURightSpan> publicW{}; // by the public's share with 6 … 9 right
    double pool = 0;
};

double classSumScalar(const ClassTerms& c, const TemplateOutcomes& t, const USide& u,
                      std::size_t from, std::size_t to, bool small)
{
    std::array<double, kLanes> lanes{};
    for (std::size_t i = from; i < to; i += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            const std::size_t e = i + l;
            const double own = c.own[0] * t.rows[0][e] + c.own[1] * t.rows[1][e] +
                               c.own[2] * t.rows[2][e] + c.own[3] * t.rows[3][e];
            const double pub =
                c.publicW[0] * u.publicShare[0][e] + c.publicW[1] * u.publicShare[1][e] +
                c.publicW[2] * u.publicShare[2][e] + c.publicW[3] * u.publicShare[3][e];
            // Where the system has no row in the class the term is 0 whatever the amount; the
            // floor of 1 keeps that amount finite.
            const double x = c.pool / std::max(pub + own, 1.0);
            const double whole = small ? floorSmall(x) : std::floor(x);
            const double amount = whole < kPoolRules.smallestAmountKronor ? 0.0 : whole;
            lanes[l] += u.probability[e] * own * amount;
        }
    }
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

#if defined(__SSE2__)
// The same, two entries to an instruction, each step exactly as above.
double classSumSse2(const ClassTerms& c, const TemplateOutcomes& t, const USide& u,
                    std::size_t from, std::size_t to)
{
    __m128d own[kURightSpan];
    __m128d pub[kURightSpan];
    for (std::size_t j = 0; j < kURightSpan; ++j) {
        own[j] = _mm_set1_pd(c.own[j]);
        pub[j] = _mm_set1_pd(c.publicW[j]);
    }
    const __m128d pool = _mm_set1_pd(c.pool);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d shift = _mm_set1_pd(4503599627370496.0);
    const __m128d smallest = _mm_set1_pd(kPoolRules.smallestAmountKronor);
    __m128d lanes[2] = {_mm_setzero_pd(), _mm_setzero_pd()};
    for (std::size_t i = from; i < to; i += kLanes) {
        for (std::size_t half = 0; half < 2; ++half) {
            const std::size_t e = i + 2 * half;
            const auto at = [e](const std::vector<double>& v) { return _mm_loadu_pd(&v[e]); };
            __m128d rows = _mm_mul_pd(own[0], at(t.rows[0]));
            rows = _mm_add_pd(rows, _mm_mul_pd(own[1], at(t.rows[1])));
            rows = _mm_add_pd(rows, _mm_mul_pd(own[2], at(t.rows[2])));
            rows = _mm_add_pd(rows, _mm_mul_pd(own[3], at(t.rows[3])));
            __m128d others = _mm_mul_pd(pub[0], at(u.publicShare[0]));
            others = _mm_add_pd(others, _mm_mul_pd(pub[1], at(u.publicShare[1])));
            others = _mm_add_pd(others, _mm_mul_pd(pub[2], at(u.publicShare[2])));
            others = _mm_add_pd(others, _mm_mul_pd(pub[3], at(u.publicShare[3])));
            // std::max(a, 1.0) is 1.0 only where a < 1.0: maxpd with 1.0 second gives the same.
            const __m128d x = _mm_div_pd(pool, _mm_max_pd(_mm_add_pd(others, rows), one));
            const __m128d nearest = _mm_sub_pd(_mm_add_pd(x, shift), shift);
            const __m128d whole = _mm_sub_pd(nearest, _mm_and_pd(_mm_cmpgt_pd(nearest, x), one));
            const __m128d amount = _mm_andnot_pd(_mm_cmplt_pd(whole, smallest), whole);
            lanes[half] =
                _mm_add_pd(lanes[half], _mm_mul_pd(_mm_mul_pd(at(u.probability), rows), amount));
        }
    }
    std::array<double, kLanes> sums{};
    _mm_storeu_pd(&sums[0], lanes[0]);
    _mm_storeu_pd(&sums[2], lanes[1]);
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}
#endif

#if defined(TRIVANE_AVX2_KERNEL)
// The same, four entries to an instruction where the processor has them: each lane holds the
// entries the scalar sum's lane of that number holds, each step as above, so the sums agree
// to the last bit.
__attribute__((target("avx2"))) double classSumAvx2(const ClassTerms& c, const TemplateOutcomes& t,
                                                    const USide& u, std::size_t from,
                                                    std::size_t to)
{
    __m256d own[kURightSpan];
    __m256d pub[kURightSpan];
    for (std::size_t j = 0; j < kURightSpan; ++j) {
        own[j] = _mm256_set1_pd(c.own[j]);
        pub[j] = _mm256_set1_pd(c.publicW[j]);
    }
    const __m256d pool = _mm256_set1_pd(c.pool);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d shift = _mm256_set1_pd(4503599627370496.0);
    const __m256d smallest = _mm256_set1_pd(kPoolRules.smallestAmountKronor);
    __m256d lanes = _mm256_setzero_pd();
    for (std::size_t e = from; e < to; e += kLanes) {
        __m256d rows = _mm256_mul_pd(own[0], _mm256_loadu_pd(&t.rows[0][e]));
        rows = _mm256_add_pd(rows, _mm256_mul_pd(own[1], _mm256_loadu_pd(&t.rows[1][e])));
        rows = _mm256_add_pd(rows, _mm256_mul_pd(own[2], _mm256_loadu_pd(&t.rows[2][e])));
        rows = _mm256_add_pd(rows, _mm256_mul_pd(own[3], _mm256_loadu_pd(&t.rows[3][e])));
        __m256d others = _mm256_mul_pd(pub[0], _mm256_loadu_pd(&u.publicShare[0][e]));
        others =
            _mm256_add_pd(others, _mm256_mul_pd(pub[1], _mm256_loadu_pd(&u.publicShare[1][e])));
        others =
            _mm256_add_pd(others, _mm256_mul_pd(pub[2], _mm256_loadu_pd(&u.publicShare[2][e])));
        others =
            _mm256_add_pd(others, _mm256_mul_pd(pub[3], _mm256_loadu_pd(&u.publicShare[3][e])));
        const __m256d x = _mm256_div_pd(pool, _mm256_max_pd(_mm256_add_pd(others, rows), one));
        const __m256d nearest = _mm256_sub_pd(_mm256_add_pd(x, shift), shift);
        const __m256d whole =
            _mm256_sub_pd(nearest, _mm256_and_pd(_mm256_cmp_pd(nearest, x, _CMP_GT_OQ), one));
        const __m256d amount = _mm256_andnot_pd(_mm256_cmp_pd(whole, smallest, _CMP_LT_OQ), whole);
        lanes = _mm256_add_pd(
            lanes, _mm256_mul_pd(_mm256_mul_pd(_mm256_loadu_pd(&u.probability[e]), rows), amount));
    }
    std::array<double, kLanes> sums{};
    _mm256_storeu_pd(sums.data(), lanes);
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif

double classSum(const ClassTerms& c, const TemplateOutcomes& t, const USide& u, std::size_t from,
                std::size_t to, bool small)
{
#if defined(TRIVANE_AVX2_KERNEL)
    if (small && hasAvx2()) {
        return classSumAvx2(c, t, u, from, to);
    }
#endif
#if defined(__SSE2__)
    if (small) {
        return classSumSse2(c, t, u, from, to);
    }
#endif
    return classSumScalar(c, t, u, from, to, small);
}

} // namespace

PayoutModel::PayoutModel(const DrawProbabilities& chances, const DrawProbabilities& shares,
                         std::int64_t turnoverKronor, std::optional<std::int64_t> jackpotKronor)
    : m_chances(chances)
    , m_shares(shares)
    , m_turnover(static_cast<double>(std::max<std::int64_t>(turnoverKronor, 0)))
    , m_pools(classPools(turnoverKronor))
{
    if (jackpotKronor) {
        m_pools[0] = std::max(m_pools[0], static_cast<double>(*jackpotKronor));
    }
}

void PayoutModel::fillUSide(const SignCodeRow& codes, USide& side) const
{
    // The U-matches' chances and shares in the template's frame, in match order.
    std::array<MatchProbabilities, kUMatchCount> chances{};
    std::array<MatchProbabilities, kUMatchCount> shares{};
    std::size_t d = 0;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        if (codes[m].kind != MatchKind::U) {
            continue;
        }
        const Sign uSign = uSignOf(codes[m]);
        for (std::size_t s = 0; s < 3; ++s) {
            chances[d][s] = m_chances[m][realSign(s, uSign)];
            shares[d][s] = m_shares[m][realSign(s, uSign)];
        }
        ++d;
    }
    // The first five digits and the last four apart; each outcome joins one of each.
    constexpr int kLow = 4;
    const RunTable high = runTable(chances, shares, 0, kUMatchCount - kLow);
    const RunTable low = runTable(chances, shares, kUMatchCount - kLow, kLow);
    const TemplateOutcomes& t = templateOutcomes();
    const std::size_t n = t.outcome.size();
    side.probability.resize(n);
    for (auto& share : side.publicShare) {
        share.resize(n);
    }
    for (std::size_t e = 0; e < n; ++e) {
        const std::uint16_t o = t.outcome[e];
        if (o == kPadding) {
            side.probability[e] = 0;
            for (auto& share : side.publicShare) {
                share[e] = 0;
            }
            continue;
        }
        const auto hi = static_cast<std::size_t>(o / power3(kLow));
        const auto lo = static_cast<std::size_t>(o % power3(kLow));
        side.probability[e] = high.probability[hi] * low.probability[lo];
        const auto& a = high.missing[hi];
        const auto& b = low.missing[lo];
        // Missing w of the nine: 9 - w right.
        side.publicShare[3][e] = a[0] * b[0];
        side.publicShare[2][e] = a[0] * b[1] + a[1] * b[0];
        side.publicShare[1][e] = a[0] * b[2] + a[1] * b[1] + a[2] * b[0];
        side.publicShare[0][e] = a[0] * b[3] + a[1] * b[2] + a[2] * b[1] + a[3] * b[0];
    }
}

SecureSide PayoutModel::secureSide(const SignCodeRow& codes) const
{
    std::array<std::size_t, kSecureMatchCount> secure{};
    SecureSide side;
    side.rows = 80;
    std::size_t n = 0;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        if (codes[m].kind == MatchKind::Secure) {
            secure[n++] = m;
            side.rows *= codes[m].cell.signCount();
        }
    }
    for (int o = 0; o < power3(kSecureMatchCount); ++o) {
        SecureOutcome outcome;
        outcome.probability = 1;
        outcome.ownRows[0] = 1;
        outcome.publicRows[0] = m_turnover;
        for (int i = 0, rest = o; i < kSecureMatchCount; ++i, rest /= 3) {
            const auto s = static_cast<std::size_t>(rest % 3);
            const std::size_t m = secure[static_cast<std::size_t>(i)];
            outcome.probability *= m_chances[m][s];
            const SignCell cell = codes[m].cell;
            const bool holds = cell.covers(kSigns[s]);
            const double signs = cell.signCount();
            const double q = m_shares[m][s];
            for (int j = kSecureMatchCount; j >= 0; --j) {
                const auto k = static_cast<std::size_t>(j);
                const double before = j > 0 ? outcome.ownRows[k - 1] : 0.0;
                outcome.ownRows[k] =
                    holds ? outcome.ownRows[k] * (signs - 1) + before : outcome.ownRows[k] * signs;
                const double publicBefore = j > 0 ? outcome.publicRows[k - 1] : 0.0;
                outcome.publicRows[k] = outcome.publicRows[k] * (1 - q) + publicBefore * q;
            }
            outcome.held += holds ? 1 : 0;
        }
        // A row needs at least one secure match right to reach 10 right.
        if (outcome.probability > 0 && outcome.held > 0) {
            side.outcomes.push_back(outcome);
        }
    }
    return side;
}

PayoutForecast PayoutModel::forecast(const SecureSide& secure, const USide& u) const
{
    const TemplateOutcomes& t = templateOutcomes();
    PayoutForecast forecast;
    forecast.rows = secure.rows;
    forecast.stakeKronor = static_cast<double>(secure.rows) * kPoolRules.rowPriceKronor;

    // 13 right: every secure match held and all nine U-matches right, at most one row.
    for (const SecureOutcome& o : secure.outcomes) {
        if (o.ownRows[kSecureMatchCount] == 0) {
            continue;
        }
        double sum = 0;
        for (std::size_t e = 0; e < t.reaching[kURightSpan - 1]; ++e) {
            const double own = o.ownRows[kSecureMatchCount] * t.rows[kURightSpan - 1][e];
            if (own == 0) {
                continue;
            }
            const double publicRows = o.publicRows[kSecureMatchCount] * u.publicShare[3][e];
            sum += u.probability[e] * own * thirteenRightAmount(m_pools[0], publicRows);
        }
        forecast.perClass[0] += o.probability * sum;
    }

    // 12, 11 and 10 right: i secure matches right beside right - i U-matches, the latter 6
    // to 9. Each secure outcome and class runs over the outcomes where some U-row reaches it.
    struct Term {
        ClassTerms terms;
        std::size_t reach = 0;
        double sum = 0;
    };
    std::vector<std::array<Term, kPrizeClassCount>> terms(secure.outcomes.size());
    for (std::size_t s = 0; s < secure.outcomes.size(); ++s) {
        const SecureOutcome& o = secure.outcomes[s];
        for (std::size_t k = 1; k < kPrizeClassCount; ++k) {
            const int right = kPrizeClassRights[k];
            Term& term = terms[s][k];
            const int fewest = right - o.held; // U-matches right at the least
            if (fewest > kUMatchCount) {
                continue;
            }
            term.reach = t.reaching[static_cast<std::size_t>(fewest - kFewestURight)];
            term.terms.pool = m_pools[k];
            for (int j = kFewestURight; j <= kUMatchCount; ++j) {
                const int i = right - j;
                if (i < 0 || i > kSecureMatchCount) {
                    continue;
                }
                const auto jj = static_cast<std::size_t>(j - kFewestURight);
                term.terms.own[jj] = o.ownRows[static_cast<std::size_t>(i)];
                term.terms.publicW[jj] = o.publicRows[static_cast<std::size_t>(i)];
            }
        }
    }
    const bool small = *std::max_element(m_pools.begin() + 1, m_pools.end()) < kFloorSmallLimit;
    for (std::size_t from = 0; from < t.outcome.size(); from += kBlock) {
        for (auto& byClass : terms) {
            for (std::size_t k = 1; k < kPrizeClassCount; ++k) {
                Term& term = byClass[k];
                const std::size_t to = std::min(from + kBlock, term.reach);
                if (to <= from) {
                    continue;
                }
                term.sum += classSum(term.terms, t, u, from, to, small);
            }
        }
    }
    for (std::size_t s = 0; s < secure.outcomes.size(); ++s) {
        for (std::size_t k = 1; k < kPrizeClassCount; ++k) {
            forecast.perClass[k] += secure.outcomes[s].probability * terms[s][k].sum;
        }
    }
    forecast.total = std::accumulate(forecast.perClass.begin(), forecast.perClass.end(), 0.0);
    return forecast;
}

PayoutForecast PayoutModel::forecast(const SignCodeRow& codes) const
{
    USide u;
    fillUSide(codes, u);
    return forecast(secureSide(codes), u);
}

} // namespace trivane
