// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/ClassSum.h"

#include "core/forecast/PoolRules.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// Adds up what one prize class is expected to pay the system: for each entry, probability times
// own rows times the amount per row after rounding down. The same arithmetic stands in a scalar
// form and, where the build allows, in SSE2 and AVX2 forms. classSum picks the widest one usable
// for a small pool and the scalar one otherwise. A change to the order of operations in one form
// must be made in the others too, or their sums can differ in the last bits.
#define TRIVANE_AVX2_KERNEL 1
#endif

namespace trivane {

namespace {

// Rounds a non-negative amount under 2^51 down to whole kronor in a form the compiler can
// take several at a time: adding and taking away 2^52 rounds to the nearest whole number.
inline double floorSmall(double x)
{
    constexpr double kShift = 4503599627370496.0; // 2^52
    // From 2^52 up to 2^53 neighbouring doubles are 1 apart, so the addition itself does the
    // rounding: 2.7 becomes 3 and is taken down to 2 below, 2.3 becomes 2 and stays. A compiler
    // allowed to reorder floating-point sums could cancel the two shifts.
    const double nearest = (x + kShift) - kShift;
    return nearest > x ? nearest - 1 : nearest;
}

// Works through the entries kLanes at a time, so to - from must be a multiple of it, or the last
// round reads past to.
double classSumScalar(const ClassTerms& c, const TemplateOutcomes& t, const USide& u,
                      std::size_t from, std::size_t to, bool small)
{
    // One partial sum per lane, as a vector register would hold them; floating-point addition
    // depends on its order, and one running sum could end in other last bits.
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
            // The divisor is at least 1, so x is never above the pool, and a pool under the limit
            // is enough for the fast rounding.
            const double whole = small ? floorSmall(x) : std::floor(x);
            const double amount = whole < kPoolRules.smallestAmountKronor ? 0.0 : whole;
            // With probability 0.001, 2 own rows, 5 public ones and a pool of 1000, x is 142.86,
            // the amount 142 and the term 0.284, if 142 is not under the smallest amount.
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
            // The first half fills lanes 0 and 1, the second lanes 2 and 3, as in the scalar sum.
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
            // The comparison gives all ones or all zeros per entry, so the bitwise and leaves 1.0
            // to take away where rounding went up and 0.0 elsewhere.
            const __m128d whole = _mm_sub_pd(nearest, _mm_and_pd(_mm_cmpgt_pd(nearest, x), one));
            // Clears the entries under the smallest amount to 0 and passes the others unchanged.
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
        // Multiplication and addition stay apart: a fused multiply-add rounds once, not twice, and
        // could change the last bit.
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
    // Asked once and kept. The kernel is compiled in whatever x86-64 processor the program will
    // meet, and running it on one without AVX2 would be an illegal instruction.
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif

} // namespace

double classSum(const ClassTerms& c, const TemplateOutcomes& t, const USide& u, std::size_t from,
                std::size_t to, bool small)
{
#if defined(TRIVANE_AVX2_KERNEL)
    // A large pool skips both vector forms, since they have just the fast rounding.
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

} // namespace trivane
