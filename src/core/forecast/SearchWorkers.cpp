// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/SearchWorkers.h"

#include <algorithm>

namespace trivane {

// The caller is worker 0, so only threads - 1 are started, numbered from 1; with one thread or
// fewer the crew is empty and run() does everything itself.
SearchWorkers::SearchWorkers(int threads, const std::atomic<bool>& stop)
    : m_stop(stop)
{
    for (int w = 1; w < std::max(threads, 1); ++w) {
        m_crew.emplace_back([this, w] { work(w); });
    }
}

SearchWorkers::~SearchWorkers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_start.notify_all();
    for (std::thread& thread : m_crew) {
        thread.join();
    }
}

bool SearchWorkers::run(std::size_t count, const Job& job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_next = 0;
        // Every crew thread must report back, even one that finds no job left, so no thread can
        // miss a round or still be reading m_job when the next one is set up.
        m_busy = static_cast<int>(m_crew.size());
        ++m_round;
    }
    m_start.notify_all();
    take(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
    // A stop raised after the last job has finished also gives false.
    return !m_stop.load() && m_next.load() >= m_count;
}

void SearchWorkers::take(int worker)
{
    while (!m_stop.load(std::memory_order_relaxed)) {
        // Each index is handed out once; the counter may end above m_count, as each thread
        // overshoots once before leaving.
        const std::size_t index = m_next.fetch_add(1);
        if (index >= m_count) {
            return;
        }
        (*m_job)(index, worker);
    }
}

void SearchWorkers::work(int worker)
{
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // Comparing rounds makes a spurious wake-up harmless and catches a round begun before
            // this thread started waiting.
            m_start.wait(lock, [this, seen] { return m_quit || m_round != seen; });
            if (m_quit) {
                return;
            }
            seen = m_round;
        }
        take(worker);
        {
            const std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

} // namespace trivane
