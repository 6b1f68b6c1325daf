// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QObject>
#include <QString>

#include <optional>

class SeasonStore;

namespace trivane {
class Week;
}

// Keeps the season as the weeks are played: the week "Klar" made, and its settlement once the
// week's result is held. It opens the store only once the window is up. A week that could not
// be kept is said in the status bar and tried again at the next "Klar".
class SeasonRecorder : public QObject {
    Q_OBJECT

public:
    explicit SeasonRecorder(SeasonStore* store, QObject* parent = nullptr);

    SeasonStore* store() const { return m_store; }

    // Opens the store from the event loop, once the window is shown.
    void openSoon();

    // "Klar" wrote the week's report at `reportPath`; `expected` is the worth the panel showed.
    void keepWeek(const trivane::Week& week, const QString& reportPath,
                  const std::optional<trivane::SeasonForecast>& expected);
    // The week's result is held (fetched, opened from a file or followed to the end).
    void settleWeek(const trivane::Week& week);

signals:
    // A week was kept, settled, removed or put back: the season window reads the store again.
    void seasonChanged();
    // "Veckan kunde inte sparas i Mina veckor: <orsak>", for the status bar.
    void notSaved(const QString& statusText);
    // "Mina veckor kunde inte läsas: …", once, for a box.
    void setAside(const QString& message);

private:
    SeasonStore* m_store;
};
