// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/season/SeasonDatabase.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"
#include "core/season/SeasonWeek.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The season's database: one SQLite file in the program's data folder, "Trivane-veckor.sqlite".
// The file opens on first use, not before, so start-up never waits for it. Each thread that
// uses a store gets a connection of its own, named for the store and the thread; a second
// program writing the same file is waited for (write-ahead log, a busy time-out), and every
// write is one transaction. A file that is no database of ours is renamed aside before a new
// one begins; a folder that cannot be written leaves the store closed, and the next write
// tries again.
class SeasonStore {
public:
    // The file in QStandardPaths::AppDataLocation, or in the folder given to keepIn.
    static QString defaultPath();
    // Keeps the file in `folder` from now on, as tests keep theirs apart from the player's.
    static void keepIn(const QString& folder);

    explicit SeasonStore(const QString& path = defaultPath());
    ~SeasonStore();
    SeasonStore(const SeasonStore&) = delete;
    SeasonStore& operator=(const SeasonStore&) = delete;

    const QString& path() const { return m_database.path(); }

    // What a write did; `reason` (Swedish) when it could not be done.
    struct Written {
        bool done = false;
        QString reason;
        std::int64_t key = 0; // the week kept or put back
        int changed = 0;      // the weeks it changed
    };

    // Opens the file now; what the later calls would do on their own. False with the reason
    // when the folder or the file cannot be written.
    bool open(QString* reason = nullptr);

    // "Mina veckor kunde inte läsas: <orsak>. Filen är sparad som <namn>.bak och en ny har
    // börjats." once after a file was set aside; nullopt before and after.
    std::optional<QString> takeSetAsideMessage();

    // "Klar": keeps the week under its report's path. A week kept under that path with the
    // same signs stays as it is; with other signs its report was replaced, and so is its record.
    Written record(const trivane::SeasonWeek& week);

    // The week on screen, whose result the window holds: its report's moment and its signs.
    struct HeldWeek {
        trivane::LocalDateTime moment;
        trivane::SignCodeRow codes{};
    };
    // The result of `result.drawNumber`: settles every week it belongs to (the week names the
    // draw, or names none and was made in `draw`'s week, `draw` being that draw when known),
    // and the week `held` on screen, whose result it is whatever draw it named. A week so
    // settled gets the draw's number.
    Written settle(const trivane::DrawResult& result,
                   const std::optional<trivane::Draw>& draw = std::nullopt,
                   const std::optional<HeldWeek>& held = std::nullopt);

    // Removes the week with that key; puts a removed week back (under a new key) for undo.
    Written remove(std::int64_t key);
    Written insert(const trivane::SeasonWeek& week);

    struct Loaded {
        bool done = false;
        QString reason;
        std::vector<trivane::SeasonWeek> weeks; // in the order they were kept
    };
    Loaded load();

    // "Läs in rapporter…": the Trivane-yymmdd.txt reports in `folder` not kept yet (by path,
    // or by the same moment and signs) are kept as reported weeks.
    struct Imported {
        bool done = false;
        QString reason;
        int added = 0;
        int notReports = 0; // files of that name that are no report of ours
        int alreadyKept = 0;
    };
    Imported importReports(const QString& folder);

    // Closes this thread's connection: a thread other than the store's own calls it before
    // it ends.
    void closeForThisThread();

private:
    SeasonDatabase m_database;
};
