// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastInputs.h"
#include "core/model/SignCode.h"

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Works out the expected payout on a thread of its own, so that a slider move never waits for
// it. Only the newest job counts: one asked for while another runs replaces any still waiting,
// and the answer comes back on the object's own thread with the job it belongs to, for the
// caller to drop when the week has moved on. The thread starts with the first job, and the
// destructor waits for the job in hand, so that nothing outlives the window.
class ExpectedPayoutWorker : public QObject {
    Q_OBJECT

public:
    // What the estimate depends on, copied whole, so the thread shares nothing with the window.
    struct Job {
        trivane::SignCodeRow codes;
        trivane::ForecastInputs inputs;
        bool operator==(const Job&) const = default;
    };
    explicit ExpectedPayoutWorker(QObject* parent = nullptr);
    ~ExpectedPayoutWorker() override;

    void request(const Job& job);

signals:
    void workedOut(const ExpectedPayoutWorker::Job& job, const trivane::ExpectedPayout& payout);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};
