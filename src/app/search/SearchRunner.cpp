// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search/SearchRunner.h"

#include <QMetaObject>

using namespace trivane;

SearchRunner::SearchRunner(QObject* parent)
    : QObject(parent)
{}

SearchRunner::~SearchRunner()
{
    stopAndWait();
}

void SearchRunner::start(const SearchRequest& request, int threads)
{
    stopAndWait();
    m_stop = false;
    const int run = ++m_run;
    m_running = true;
    m_thread = std::thread([this, request, threads, run] {
        // Posted, never called: the window's thread handles them, and drops those of a run
        // that no longer counts. The object outlives the thread, which its destructor joins.
        const auto result =
            searchBestSystem(request, threads, m_stop, [this, run](const SearchProgress& progress) {
                QMetaObject::invokeMethod(
                    this,
                    [this, run, progress] {
                        if (run == m_run && m_running) {
                            emit progressed(progress);
                        }
                    },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            this,
            [this, run, result] {
                if (run == m_run && m_running) {
                    m_running = false;
                    emit finished(result);
                }
            },
            Qt::QueuedConnection);
    });
}

void SearchRunner::cancel()
{
    m_stop = true;
    ++m_run;
    m_running = false;
}

void SearchRunner::stopAndWait()
{
    cancel();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
