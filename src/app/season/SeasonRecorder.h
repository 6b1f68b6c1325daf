// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/season/SeasonStore.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"
#include "core/season/SeasonWeek.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace trivane {
class Week;
}

// Keeps the season as the window's week is played: the week "Klar" made, and its settlement
// once the week's result is held. It owns the season's store, which opens a while after the
// window is up, or at the first week kept, whichever comes first. A week or a result that
// could not be kept is said for the status bar and kept again with the next, for as long as
// the program runs.
class SeasonRecorder : public QObject {
    Q_OBJECT

public:
    // `week` is the window's and outlives this; the store's file is at `path`.
    SeasonRecorder(const trivane::Week& week, const QString& path, QObject* parent = nullptr);
    ~SeasonRecorder() override;

    SeasonStore& store() const { return *m_store; }

    // Opens the store from the event loop, once the window has long been shown.
    void openSoon();

    // "Klar" wrote the week's report at `reportPath`; `expected` is the worth the panel showed.
    void keepWeek(const QString& reportPath,
                  const std::optional<trivane::SeasonForecast>& expected);

public slots:
    // The week's result is held (fetched, opened from a file or followed to the end).
    void onResultTaken();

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
        std::optional<SeasonStore::HeldWeek> held;
    };
    // Keeps what waits, oldest first; false with the reason at the first that cannot be kept.
    bool flush(QString* reason, bool* changed);
    void report(bool kept, const QString& reason, bool changed);

    const trivane::Week& m_week;
    std::unique_ptr<SeasonStore> m_store;
    std::vector<trivane::SeasonWeek> m_pendingWeeks;
    std::vector<PendingResult> m_pendingResults;
};
