// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/ExpectedPayoutWorker.h"

#include <QMetaObject>

ExpectedPayoutWorker::ExpectedPayoutWorker(QObject* parent)
    : QObject(parent)
{}

ExpectedPayoutWorker::~ExpectedPayoutWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ExpectedPayoutWorker::request(const Job& job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = job;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread(&ExpectedPayoutWorker::run, this);
    }
    m_wake.notify_one();
}

void ExpectedPayoutWorker::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_waiting; });
            if (m_stopping) {
                return;
            }
            job = std::move(*m_waiting);
            m_waiting.reset();
        }
        const trivane::ExpectedPayout payout = trivane::expectedPayout(job.codes, job.inputs);
        // Posted, never called: the answer is handled on the window's thread. A destructor
        // already running drops it, as it removes the posted events of the object it ends.
        QMetaObject::invokeMethod(
            this, [this, job, payout] { emit workedOut(job, payout); }, Qt::QueuedConnection);
    }
}
