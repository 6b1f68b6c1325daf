// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace trivane {

// A fixed crew of threads that runs one list of jobs at a time, the calling thread among them.
// Which thread runs which job varies; what a job computes must depend on its index alone, so
// the results do not depend on the number of threads.
class SearchWorkers {
public:
    // `threads` in all, the caller included (at least one); every job first looks at `stop`.
    SearchWorkers(int threads, const std::atomic<bool>& stop);
    ~SearchWorkers();
    SearchWorkers(const SearchWorkers&) = delete;
    SearchWorkers& operator=(const SearchWorkers&) = delete;

    int threads() const { return static_cast<int>(m_crew.size()) + 1; }

    // Runs job(index, worker) for every index below `count`, `worker` from 0 to threads() - 1
    // naming the thread (for its own scratch space), and returns when all have run; false
    // when the stop flag cut the list short.
    using Job = std::function<void(std::size_t index, int worker)>;
    bool run(std::size_t count, const Job& job);

private:
    void work(int worker);
    void take(int worker);

    const std::atomic<bool>& m_stop;
    std::vector<std::thread> m_crew;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    const Job* m_job = nullptr;
    std::size_t m_count = 0;
    std::atomic<std::size_t> m_next{0};
    unsigned long long m_round = 0;
    int m_busy = 0;
    bool m_quit = false;
};

} // namespace trivane
