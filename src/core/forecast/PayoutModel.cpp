// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/PayoutModel.h"

#include "core/forecast/ClassSum.h"
#include "core/forecast/PoolRules.h"
#include "core/forecast/PoolShare.h"
#include "core/forecast/TemplateOutcomes.h"

#include <algorithm>
#include <numeric>

namespace trivane {

namespace {

// The outcomes in blocks that stay in the cache while every secure outcome passes over them.
constexpr std::size_t kBlock = 512;

// The U-sign of a U-match: the one sign of its cell.
Sign uSignOf(const SignCode& code)
{
    // This counts on the cell of a U-match covering exactly one sign, as the first one found is
    // returned. Sign::One is the answer for an empty cell.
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
    // With a U-sign of index 1, template signs 0, 1 and 2 stand for real signs 1, 0 and 2. With
    // index 0 nothing moves. Template digit 0 thus means that the U-sign came in, whatever the
    // real sign is.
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
    // Element w is the fraction of the public's rows that miss exactly w matches of the run; rows
    // with more than three misses are not kept.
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
        // Before the first match every row has zero misses, hence 1 in the first slot.
        std::array<double, 4> miss{1.0, 0.0, 0.0, 0.0};
        // Each turn takes one base-3 digit off the front. For four matches and outcome 50 the
        // weights 27, 9, 3 and 1 give the digits 1, 2, 1, 2. The remainder must be taken before
        // the weight is divided.
        for (int d = first, rest = o, weight = power3(count - 1); d < first + count;
             ++d, rest %= weight, weight /= 3) {
            const auto s = static_cast<std::size_t>(rest / weight);
            const auto dd = static_cast<std::size_t>(d);
            p *= chances[dd][s];
            const double q = shares[dd][s];
            // Running downwards lets miss[w - 1] still hold its value from before this match;
            // upwards, one miss would be counted several times. Shares of 0.6 and then 0.5 give
            // 0.6, 0.4 and then 0.3, 0.5, 0.2 for zero, one and two misses.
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

} // namespace

PayoutModel::PayoutModel(const DrawProbabilities& chances, const DrawProbabilities& shares,
                         std::int64_t turnoverKronor, std::optional<std::int64_t> jackpotKronor)
    : m_chances(chances)
    , m_shares(shares)
    , m_turnover(static_cast<double>(std::max<std::int64_t>(turnoverKronor, 0)))
    , m_pools(classPools(turnoverKronor))
{
    if (jackpotKronor) {
        // The guarantee is a floor and not an addition: a pool of 5 million with a jackpot of 15
        // million becomes 15 million, and a larger pool stays as it is. Only the 13-right class is
        // touched.
        m_pools[0] = std::max(m_pools[0], static_cast<double>(*jackpotKronor));
    }
}

void PayoutModel::fillUSide(const SignCodeRow& codes, USide& side) const
{
    // The U-matches' chances and shares in the template's frame, in match order.
    std::array<MatchProbabilities, kUMatchCount> chances{};
    std::array<MatchProbabilities, kUMatchCount> shares{};
    // Counts the U-matches seen so far and indexes arrays of fixed size, so codes must not hold
    // more than kUMatchCount of them.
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
    // Two small tables, 243 and 81 entries, take the place of a nine-factor product for each
    // outcome.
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
            // Padding entries get zeros so that they add nothing to a sum, and they must be caught
            // before the value is used to index the run tables.
            side.probability[e] = 0;
            for (auto& share : side.publicShare) {
                share[e] = 0;
            }
            continue;
        }
        // The split must match the two tables: outcome 1000 is entry 12 of the high run and entry
        // 28 of the low one, as 12 * 81 + 28 = 1000.
        const auto hi = static_cast<std::size_t>(o / power3(kLow));
        const auto lo = static_cast<std::size_t>(o % power3(kLow));
        side.probability[e] = high.probability[hi] * low.probability[lo];
        const auto& a = high.missing[hi];
        const auto& b = low.missing[lo];
        // Missing w of the nine: 9 - w right.
        side.publicShare[3][e] = a[0] * b[0];
        // The misses of the two runs add up: a single miss lies either in the last four matches or
        // in the first five. The index is the number right less 6, so 2 means eight right.
        side.publicShare[2][e] = a[0] * b[1] + a[1] * b[0];
        side.publicShare[1][e] = a[0] * b[2] + a[1] * b[1] + a[2] * b[0];
        side.publicShare[0][e] = a[0] * b[3] + a[1] * b[2] + a[2] * b[1] + a[3] * b[0];
    }
}

SecureSide PayoutModel::secureSide(const SignCodeRow& codes) const
{
    std::array<std::size_t, kSecureMatchCount> secure{};
    SecureSide side;
    // Each U-side has 80 rows, multiplied by the signs of every secure match: four single signs
    // give 80 rows, four matches with all three signs 80 * 81 = 6480.
    side.rows = 80;
    std::size_t n = 0;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        if (codes[m].kind == MatchKind::Secure) {
            // As with the U-matches, the array is of fixed size, so codes must not hold more than
            // kSecureMatchCount secure matches.
            secure[n++] = m;
            side.rows *= codes[m].cell.signCount();
        }
    }
    for (int o = 0; o < power3(kSecureMatchCount); ++o) {
        SecureOutcome outcome;
        outcome.probability = 1;
        outcome.ownRows[0] = 1;
        // The whole turnover starts at zero right, one public row per krona, and each match then
        // spreads it over the number of secure matches right.
        outcome.publicRows[0] = m_turnover;
        for (int i = 0, rest = o; i < kSecureMatchCount; ++i, rest /= 3) {
            const auto s = static_cast<std::size_t>(rest % 3);
            const std::size_t m = secure[static_cast<std::size_t>(i)];
            outcome.probability *= m_chances[m][s];
            const SignCell cell = codes[m].cell;
            const bool holds = cell.covers(kSigns[s]);
            const double signs = cell.signCount();
            const double q = m_shares[m][s];
            // Downwards for the same reason as in runTable: slot k - 1 must still hold the count
            // from before this match. The index is signed so that the loop can end below 0.
            for (int j = kSecureMatchCount; j >= 0; --j) {
                const auto k = static_cast<std::size_t>(j);
                const double before = j > 0 ? outcome.ownRows[k - 1] : 0.0;
                // If the cell holds the sign, one of its signs moves rows up a step and the other
                // signs - 1 leave them where they are. One held match with two signs turns a
                // single row into one with none right and one with one right. If the sign is not
                // held, all rows just multiply.
                outcome.ownRows[k] =
                    holds ? outcome.ownRows[k] * (signs - 1) + before : outcome.ownRows[k] * signs;
                const double publicBefore = j > 0 ? outcome.publicRows[k - 1] : 0.0;
                outcome.publicRows[k] = outcome.publicRows[k] * (1 - q) + publicBefore * q;
            }
            outcome.held += holds ? 1 : 0;
        }
        // A row needs at least one secure match right to reach 10 right.
        if (outcome.probability > 0 && outcome.held > 0) {
            // Outcomes that an ended match rules out have probability 0 and are dropped too, which
            // saves work in forecast: one ended secure match leaves at most 27 of the 81.
            side.outcomes.push_back(outcome);
        }
    }
    return side;
}

// The result is a sum over pairs of a secure outcome and a U-outcome: both probabilities times the
// system's rows in the class times what one such row is paid. Both sides must come from this model
// and from systems with the same U-matches and U-signs, which is why LocalSearch can reuse one
// USide for a group.
PayoutForecast PayoutModel::forecast(const SecureSide& secure, const USide& u) const
{
    const TemplateOutcomes& t = templateOutcomes();
    PayoutForecast forecast;
    forecast.rows = secure.rows;
    forecast.stakeKronor = static_cast<double>(secure.rows) * kPoolRules.rowPriceKronor;

    // 13 right: every secure match held and all nine U-matches right, at most one row.
    for (const SecureOutcome& o : secure.outcomes) {
        // Zero here means that some secure match lacks the outcome's sign, so no row can have all
        // 13.
        if (o.ownRows[kSecureMatchCount] == 0) {
            continue;
        }
        double sum = 0;
        // Only the front of the template table is read, so its outcomes must be ordered with those
        // a U-row hits in full first.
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
            // With two secure matches held, 12 right would take ten U-matches. Such a term keeps a
            // reach of 0, and the block loop below passes it by.
            if (fewest > kUMatchCount) {
                continue;
            }
            // Four held and 10 right is the lowest case, 6 U-matches, so the index never falls
            // below 0.
            term.reach = t.reaching[static_cast<std::size_t>(fewest - kFewestURight)];
            term.terms.pool = m_pools[k];
            for (int j = kFewestURight; j <= kUMatchCount; ++j) {
                // For 11 right, 7, 8 and 9 U-matches pair with 4, 3 and 2 secure ones; 6 would
                // need five and is skipped.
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
    // The 13-right pool is left out of the comparison, as that class was worked out above without
    // classSum.
    const bool small = *std::max_element(m_pools.begin() + 1, m_pools.end()) < kFloorSmallLimit;
    for (std::size_t from = 0; from < t.outcome.size(); from += kBlock) {
        for (auto& byClass : terms) {
            for (std::size_t k = 1; k < kPrizeClassCount; ++k) {
                Term& term = byClass[k];
                // The last block is cut at the term's reach: with a reach of 1000 the blocks are 0
                // to 512 and 512 to 1000, and later ones are skipped.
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
            // The secure outcome's probability is applied here because classSum is not given it.
            forecast.perClass[k] += secure.outcomes[s].probability * terms[s][k].sum;
        }
    }
    forecast.total = std::accumulate(forecast.perClass.begin(), forecast.perClass.end(), 0.0);
    return forecast;
}

PayoutForecast PayoutModel::forecast(const SignCodeRow& codes) const
{
    // A new USide is filled on every call; a caller valuing many systems with the same U-signs
    // does better to fill one and use the other overload.
    USide u;
    fillUSide(codes, u);
    return forecast(secureSide(codes), u);
}

} // namespace trivane
