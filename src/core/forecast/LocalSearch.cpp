// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/LocalSearch.h"

#include "core/forecast/SearchNeighbours.h"

#include <algorithm>

namespace trivane {

namespace {

// The workers report after about this much work: one unit is roughly the valuing of an
// 80-row system, a few tenths of a millisecond on a desktop.
constexpr long long kWorkPerReport = 100;

// Worth that differs by less than this share counts as the same, so rounding in the last
// digits (which may differ between machines' mathematics libraries) never picks a system.
constexpr double kSameWorth = 1e-9;

bool better(double worth, double than)
{
    return worth > than + kSameWorth * than;
}

// A step of a climb takes this share of what is left of a start's part of the bar.
constexpr double kStepShare = 0.25;

} // namespace

LocalSearch::LocalSearch(const PayoutModel& model, SearchGoal goal,
                         const std::array<bool, kMatchCount>& kept, int threads,
                         const std::atomic<bool>& stop,
                         const std::function<void(const SearchProgress&)>& progress)
    : m_model(model)
    , m_goal(goal)
    , m_kept(kept)
    , m_progress(progress)
    , m_workers(threads, stop)
    , m_scratch(static_cast<std::size_t>(m_workers.threads()))
{}

LocalSearch::Key LocalSearch::keyOf(const SignCodeRow& codes)
{
    Key key = 0;
    for (const SignCode& code : codes) {
        Key nibble = code.kind == MatchKind::Secure ? 8 : 0;
        for (const Sign sign : kSigns) {
            nibble |= code.cell.covers(sign) ? Key{1} << static_cast<unsigned>(sign) : 0;
        }
        key = key << 4 | nibble;
    }
    return key;
}

LocalSearch::Key LocalSearch::uKeyOf(const SignCodeRow& codes)
{
    SignCodeRow u = codes;
    for (SignCode& code : u) {
        if (code.kind == MatchKind::Secure) {
            code.cell = SignCell();
        }
    }
    return keyOf(u);
}

std::optional<std::vector<PayoutForecast>>
LocalSearch::values(const std::vector<SignCodeRow>& systems)
{
    // The new systems, each once, in the order they first appear.
    std::vector<std::size_t> fresh;
    {
        std::unordered_map<Key, bool> seen;
        for (std::size_t i = 0; i < systems.size(); ++i) {
            const Key key = keyOf(systems[i]);
            if (m_values.count(key) == 0 && seen.emplace(key, true).second) {
                fresh.push_back(i);
            }
        }
    }
    std::vector<PayoutForecast> valued(fresh.size());
    {
        const std::lock_guard lock(m_progressMutex);
        m_stepSize = fresh.size();
        m_stepDone = 0;
        // Hedged systems take longer to value: the 6 480-row system about twelve times as long
        // as the 80-row one.
        m_workPerSystem = 1;
        if (!fresh.empty()) {
            long long outcomes = 1;
            for (const SignCode& code : systems[fresh.front()]) {
                outcomes *= code.kind == MatchKind::Secure ? code.cell.signCount() : 1;
            }
            m_workPerSystem = 1 + outcomes / 7;
        }
    }
    // Systems alike in their U-matches and U-signs share the U-matches' half of the work.
    std::vector<std::vector<std::size_t>> groups;
    {
        std::unordered_map<Key, std::size_t> group;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const auto [at, added] = group.emplace(uKeyOf(systems[fresh[i]]), groups.size());
            if (added) {
                groups.emplace_back();
            }
            groups[at->second].push_back(i);
        }
    }
    const bool done = m_workers.run(groups.size(), [&](std::size_t g, int worker) {
        USide& u = m_scratch[static_cast<std::size_t>(worker)];
        m_model.fillUSide(systems[fresh[groups[g].front()]], u);
        for (const std::size_t i : groups[g]) {
            valued[i] = m_model.forecast(m_model.secureSide(systems[fresh[i]]), u);
            m_stepDone.fetch_add(1);
            report(1);
        }
    });
    if (!done) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        m_values.emplace(keyOf(systems[fresh[i]]), valued[i]);
    }
    std::vector<PayoutForecast> out;
    out.reserve(systems.size());
    for (const SignCodeRow& codes : systems) {
        out.push_back(m_values.at(keyOf(codes)));
    }
    return out;
}

void LocalSearch::report(std::size_t valuedNow)
{
    if (!m_progress) {
        return;
    }
    const long long added = static_cast<long long>(valuedNow) * m_workPerSystem.load();
    const long long work = m_work.fetch_add(added) + added;
    const std::unique_lock lock(m_progressMutex, std::try_to_lock);
    if (!lock.owns_lock() || work - m_reportedWork < kWorkPerReport) {
        return;
    }
    m_reportedWork = work;
    const double step =
        m_stepSize == 0 ? 1.0
                        : static_cast<double>(m_stepDone.load()) / static_cast<double>(m_stepSize);
    m_progress(SearchProgress{std::min(1.0, m_doneBefore + m_stepShare * step), m_best});
}

std::optional<SignCodeRow> LocalSearch::climb(const std::vector<SignCodeRow>& starts)
{
    std::optional<SignCodeRow> best;
    double bestWorth = 0;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const auto count = static_cast<double>(starts.size());
        const double startFrom = static_cast<double>(s) / count;
        const double startSpan = 1.0 / count;
        double left = 1.0; // of the start's span
        const auto setStep = [&](double share) {
            const std::lock_guard lock(m_progressMutex);
            m_doneBefore = startFrom + startSpan * (1.0 - left);
            m_stepShare = startSpan * left * share;
        };
        setStep(0);
        const auto first = values({starts[s]});
        if (!first) {
            return std::nullopt;
        }
        SignCodeRow current = starts[s];
        PayoutForecast currentForecast = first->front();
        for (;;) {
            if (!best || better(goalWorth(currentForecast, m_goal), bestWorth)) {
                const std::lock_guard lock(m_progressMutex);
                m_best = currentForecast;
            }
            setStep(kStepShare);
            const std::vector<SignCodeRow> around = searchNeighbours(current, m_kept);
            const auto valued = values(around);
            if (!valued) {
                return std::nullopt;
            }
            left *= 1.0 - kStepShare;
            std::size_t top = around.size();
            double topWorth = goalWorth(currentForecast, m_goal);
            for (std::size_t i = 0; i < around.size(); ++i) {
                const double worth = goalWorth((*valued)[i], m_goal);
                if (better(worth, topWorth)) {
                    top = i;
                    topWorth = worth;
                }
            }
            if (top == around.size()) {
                break;
            }
            current = around[top];
            currentForecast = (*valued)[top];
        }
        const double worth = goalWorth(currentForecast, m_goal);
        if (!best || better(worth, bestWorth)) {
            best = current;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace trivane
