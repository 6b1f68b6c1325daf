// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonRecorder.h"

#include "app/messages/SeasonReasons.h"
#include "app/season/SeasonStore.h"
#include "core/week/Week.h"

#include <QTimer>

namespace {

// Well after the first frame, so that the window comes as fast as it did without the season.
constexpr int kOpenDelayMilliseconds = 1500;

} // namespace

// The store is only constructed here; its file waits for openSoon or the first write.
SeasonRecorder::SeasonRecorder(const trivane::Week& week, const QString& path, QObject* parent)
    : QObject(parent)
    , m_week(week)
    , m_store(std::make_unique<SeasonStore>(path))
{}

SeasonRecorder::~SeasonRecorder() = default;

void SeasonRecorder::openSoon()
{
    // With `this` as the timer's context, the callback is dropped if the recorder is destroyed
    // within the delay.
    QTimer::singleShot(kOpenDelayMilliseconds, this, [this] {
        // A failure to open is not told here; the next write asks for the connection again and
        // gives its reason.
        m_store->open();
        if (const auto message = m_store->takeSetAsideMessage()) {
            emit setAside(*message);
        }
    });
}

void SeasonRecorder::keepWeek(const QString& reportPath,
                              const std::optional<trivane::SeasonForecast>& expected)
{
    const auto kept = trivane::keptWeek(m_week, reportPath.toStdString(), expected);
    if (!kept) {
        return;
    }
    // Queued before it is written, so a failed write leaves it waiting for the next call.
    m_pendingWeeks.push_back(*kept);
    QString reason;
    bool changed = false;
    const bool flushed = flush(&reason, &changed);
    report(flushed, reason, changed);
}

void SeasonRecorder::onResultTaken()
{
    if (!m_week.drawResult()) {
        return;
    }
    // Stays empty when the week has no moment; the result then settles only weeks matched by draw.
    std::optional<SeasonStore::HeldWeek> held;
    if (m_week.moment()) {
        held = SeasonStore::HeldWeek{*m_week.moment(), m_week.signCodes()};
    }
    // Copies are queued, so a result that waits keeps the signs and draw of this moment even if
    // the window's week changes.
    m_pendingResults.push_back({*m_week.drawResult(), m_week.draw(), held});
    QString reason;
    bool changed = false;
    const bool flushed = flush(&reason, &changed);
    report(flushed, reason, changed);
}

// An entry leaves its queue only once it is written. With three weeks waiting and the second
// failing, the first is gone, two remain and no result is tried. `changed` may then be true
// although false is returned.
bool SeasonRecorder::flush(QString* reason, bool* changed)
{
    // Weeks first: a result waiting may be for one of them.
    while (!m_pendingWeeks.empty()) {
        const SeasonStore::Written written = m_store->record(m_pendingWeeks.front());
        if (!written.done) {
            *reason = written.reason;
            return false;
        }
        *changed = *changed || written.changed > 0;
        m_pendingWeeks.erase(m_pendingWeeks.begin());
    }
    while (!m_pendingResults.empty()) {
        const PendingResult& pending = m_pendingResults.front();
        const SeasonStore::Written written =
            m_store->settle(pending.result, pending.draw, pending.held);
        if (!written.done) {
            *reason = written.reason;
            return false;
        }
        *changed = *changed || written.changed > 0;
        m_pendingResults.erase(m_pendingResults.begin());
    }
    return true;
}

void SeasonRecorder::report(bool kept, const QString& reason, bool changed)
{
    if (const auto message = m_store->takeSetAsideMessage()) {
        emit setAside(*message);
    }
    // Independent of `kept`: an earlier entry may have been written before a later one failed, and
    // then both signals go out.
    if (changed) {
        emit seasonChanged();
    }
    if (!kept) {
        emit notSaved(SeasonReasons::notSaved(reason));
    }
}
