// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/PayoutModel.h"
#include "core/forecast/SearchWorkers.h"
#include "core/forecast/SystemSearch.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace trivane {

// Climbs from a system to one no single change improves, by the goal's worth: each step
// values every neighbour exactly (on the workers) and moves to the best, the first in the
// neighbours' order on ties (worth within a billionth counts as a tie); it ends where no
// neighbour is worth more. A system is valued
// once however often the climb meets it, and what the climb does depends on the values
// alone, so it runs the same on any number of threads.
class LocalSearch {
public:
    LocalSearch(const PayoutModel& model, SearchGoal goal,
                const std::array<bool, kMatchCount>& kept, int threads,
                const std::atomic<bool>& stop,
                const std::function<void(const SearchProgress&)>& progress);

    // Climbs from each start in turn; the best of the systems reached, the earliest start's on
    // ties; nullopt when stopped.
    std::optional<SignCodeRow> climb(const std::vector<SignCodeRow>& starts);

    // Systems valued exactly so far.
    long long evaluated() const { return static_cast<long long>(m_values.size()); }

private:
    using Key = std::uint64_t;
    static Key keyOf(const SignCodeRow& codes);
    // The same for the U-matches and their U-signs alone.
    static Key uKeyOf(const SignCodeRow& codes);

    // The forecasts of all the systems, valuing those not yet valued; nullopt when stopped.
    std::optional<std::vector<PayoutForecast>> values(const std::vector<SignCodeRow>& systems);
    void report(std::size_t valuedNow);

    const PayoutModel& m_model;
    SearchGoal m_goal;
    std::array<bool, kMatchCount> m_kept;
    const std::function<void(const SearchProgress&)>& m_progress;
    SearchWorkers m_workers;
    std::vector<USide> m_scratch; // one per worker
    std::unordered_map<Key, PayoutForecast> m_values;

    // What the progress line shows, shared with the workers.
    std::mutex m_progressMutex;
    std::optional<PayoutForecast> m_best;
    double m_doneBefore = 0; // the fraction reached before the step under way
    double m_stepShare = 0;  // the fraction the step under way may add
    std::size_t m_stepSize = 0;
    std::atomic<std::size_t> m_stepDone{0};
    std::atomic<long long> m_work{0};
    long long m_reportedWork = 0;
    std::atomic<long long> m_workPerSystem{1};
};

} // namespace trivane
