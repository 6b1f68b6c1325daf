// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"
#include "core/season/SeasonWeek.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class SeasonStore;

namespace trivane {
class Week;
}

// Keeps the season as the weeks are played: the week "Klar" made, and its settlement once the
// week's result is held. The store opens a while after the window is up, or at the first week
// kept, whichever comes first. A week or a result that could not be kept is said for the
// status bar and kept again with the next, for as long as the program runs.
class SeasonRecorder : public QObject {
    Q_OBJECT

public:
    explicit SeasonRecorder(SeasonStore* store, QObject* parent = nullptr);

    SeasonStore* store() const { return m_store; }

    // Opens the store from the event loop, once the window has long been shown.
    void openSoon();

    // "Klar" wrote the week's report at `reportPath`; `expected` is the worth the panel showed.
    void keepWeek(const trivane::Week& week, const QString& reportPath,
                  const std::optional<trivane::SeasonForecast>& expected);
    // The week's result is held (fetched, opened from a file or followed to the end).
    void settleWeek(const trivane::Week& week);

signals:
    // A week was kept or settled: the season window reads the store again.
    void seasonChanged();
    // "Veckan kunde inte sparas i Mina veckor: <orsak>", for the status bar.
    void notSaved(const QString& statusText);
    // "Mina veckor kunde inte läsas: …", once, for a box.
    void setAside(const QString& message);

private:
    struct PendingResult {
        trivane::DrawResult result;
        std::optional<trivane::Draw> draw;
    };
    // Keeps what waits, oldest first; false with the reason at the first that cannot be kept.
    bool flush(QString* reason, bool* changed);
    void report(bool kept, const QString& reason, bool changed);

    SeasonStore* m_store;
    std::vector<trivane::SeasonWeek> m_pendingWeeks;
    std::vector<PendingResult> m_pendingResults;
};
