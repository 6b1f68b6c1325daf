// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/SystemSearch.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>

// Runs one system search at a time off the window's thread; the core spreads it over its own
// workers. Its progress and its end come back on the object's thread as queued signals, each
// marked with the run it belongs to, so that a run cancelled or replaced is never heard from
// again. The destructor stops the run in hand and waits for it, so no thread outlives the
// dialog or the program.
class SearchRunner : public QObject {
    Q_OBJECT

public:
    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    // Starts a search of `request` on `threads` threads, after stopping any run before it.
    void start(const trivane::SearchRequest& request, int threads);
    // Stops the run in hand; nothing more is heard from it.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void progressed(const trivane::SearchProgress& progress);
    // The search's end: nullopt when it could not be made.
    void finished(const std::optional<trivane::SearchResult>& result);

private:
    void stopAndWait();

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // The run whose signals count; a number the worker carries, read only on this thread.
    int m_run = 0;
    bool m_running = false;
};
