// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonStore.h"

#include "app/platform/Clock.h"
#include "app/season/WeekRows.h"
#include "app/system/ReportFile.h"
#include "core/season/SeasonRecord.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <utility>

using trivane::SeasonWeek;

namespace {

// Keeps, settles, lists and imports the player's weeks in the season's database. Each change runs
// as one write transaction through SeasonDatabase, with WeekRows doing the SQL inside it, and the
// outcome comes back as a struct with a reason instead of an exception. Matching is done here: a
// week is found again by its report path, its draw, or its moment and signs. The folder held here
// is shared by the whole process and read when a default path is asked for.
QString& keptFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString SeasonStore::defaultPath()
{
    const QString folder = keptFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : keptFolder();
    return QDir(folder).filePath(QStringLiteral("Trivane-veckor.sqlite"));
}

// Affects only later calls of defaultPath; a store already constructed keeps its path. An empty
// folder brings back the standard location.
void SeasonStore::keepIn(const QString& folder)
{
    keptFolder() = folder;
}

SeasonStore::SeasonStore(const QString& path)
    : m_database(path)
{}

SeasonStore::~SeasonStore() = default;

bool SeasonStore::open(QString* reason)
{
    // `reason` may be null, so the connection writes its reason to a local string first.
    QString why;
    const bool opened = m_database.connection(&why).has_value();
    if (reason) {
        *reason = why;
    }
    return opened;
}

void SeasonStore::closeForThisThread()
{
    m_database.closeForThisThread();
}

std::optional<QString> SeasonStore::takeSetAsideMessage()
{
    return m_database.takeSetAsideMessage();
}

SeasonStore::Written SeasonStore::record(const SeasonWeek& week)
{
    Written out;
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            // Looked up in the same transaction as the write, so another program cannot add the
            // week between the two.
            std::vector<SeasonWeek> same;
            if (!WeekRows::select(db, QStringLiteral("WHERE report_path = ?"),
                                  {QString::fromStdString(week.reportPath)}, &same, error)) {
                return false;
            }
            if (same.empty()) {
                out.changed = 1;
                return WeekRows::insert(db, week, &out.key, error);
            }
            // Rows come ordered by id, so the last is the one kept most recently under this path.
            out.key = same.back().key;
            // Nothing is written here, so a settlement the kept week already has survives a second
            // "Klar"; `changed` stays 0.
            if (same.back().signCodes == week.signCodes) {
                return true;
            }
            out.changed = 1;
            // Every column is replaced, so the draw and settlement of the earlier signs do not
            // linger; the key stays the same.
            return WeekRows::update(db, out.key, week, error);
        },
        &out.reason);
    return out;
}

SeasonStore::Written SeasonStore::settle(const trivane::DrawResult& result,
                                         const std::optional<trivane::Draw>& draw,
                                         const std::optional<HeldWeek>& held)
{
    Written out;
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            // The query only narrows the field: weeks of this draw, weeks with no draw, and weeks
            // of the held moment even if they name another draw. The loop decides which of them
            // the result settles.
            std::vector<SeasonWeek> candidates;
            if (!WeekRows::select(db,
                                  QStringLiteral("WHERE draw_number = ? OR draw_number IS NULL OR "
                                                 "moment = ?"),
                                  {result.drawNumber,
                                   held
                                       ? QString::fromStdString(trivane::recordMoment(held->moment))
                                       : QString()},
                                  &candidates, error)) {
                return false;
            }
            for (const SeasonWeek& week : candidates) {
                // Both moment and signs must match, as weeks with other signs may share the
                // moment.
                const bool onScreen =
                    held && week.moment == held->moment && week.signCodes == held->codes;
                if (!onScreen && !trivane::settledBy(week, result.drawNumber, draw,
                                                     utcOffsetMinutes(week.moment))) {
                    continue;
                }
                SeasonWeek settled = week;
                // `draw` may be for another draw than the result; its close of play is then not
                // used.
                const bool itsDraw = draw && draw->drawNumber == result.drawNumber;
                // Also true for a week with no draw number. A held week of draw 41 given result 42
                // takes the close of play of draw 42 if that draw is known, and otherwise loses
                // the one it had.
                if (week.drawNumber != result.drawNumber) {
                    // The week is this draw's now: a close of play it had was another's.
                    settled.closeOfPlay =
                        itsDraw ? std::optional(draw->regCloseTime) : std::nullopt;
                } else if (!settled.closeOfPlay && itsDraw) {
                    settled.closeOfPlay = draw->regCloseTime;
                }
                settled.drawNumber = result.drawNumber;
                // Reckoned anew from the week's own signs, so a later result for the same draw
                // replaces the earlier settlement.
                settled.settlement = trivane::settlementOf(week.signCodes, result);
                // The same result taken twice writes nothing and is not counted as a change.
                if (settled == week) {
                    continue;
                }
                if (!WeekRows::update(db, week.key, settled, error)) {
                    return false;
                }
                ++out.changed;
            }
            return true;
        },
        &out.reason);
    return out;
}

SeasonStore::Written SeasonStore::remove(std::int64_t key)
{
    Written out;
    // A key that no row has is no failure: `done` is true and `changed` is 0.
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            out.key = key;
            return WeekRows::remove(db, key, &out.changed, error);
        },
        &out.reason);
    return out;
}

// Unlike record, looks for no week under the same path and adds a row every time. The week's old
// key is ignored and the new one returned.
SeasonStore::Written SeasonStore::insert(const SeasonWeek& week)
{
    Written out;
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            out.changed = 1;
            return WeekRows::insert(db, week, &out.key, error);
        },
        &out.reason);
    return out;
}

SeasonStore::Loaded SeasonStore::load()
{
    // `done` stays false until the rows are read, so an empty season and a failed load can be told
    // apart.
    Loaded out;
    std::optional<QSqlDatabase> db = m_database.connection(&out.reason);
    if (!db) {
        return out;
    }
    QSqlError error;
    out.done = WeekRows::select(*db, QString(), {}, &out.weeks, &error);
    if (!out.done) {
        out.reason = m_database.failure(error);
        out.weeks.clear();
    }
    return out;
}

SeasonStore::Imported SeasonStore::importReports(const QString& folder)
{
    Imported out;
    // Trivane-250412.txt matches; a name with anything added, such as Trivane-250412-2.txt, is
    // passed over and not counted.
    static const QRegularExpression reportName(QStringLiteral("^Trivane-\\d{6}\\.txt$"));
    std::vector<SeasonWeek> found;
    const QDir dir(folder);
    // Name order is date order for yymmdd within a century, and rows get their keys in that order.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!reportName.match(name).hasMatch()) {
            continue;
        }
        const ReportFile::Reading reading = ReportFile::read(dir.filePath(name));
        if (!reading.week) {
            ++out.notReports;
            continue;
        }
        // The absolute path is kept, since it is compared with the paths of the weeks already
        // stored.
        found.push_back(trivane::reportedWeek(reading.week->codes, reading.week->moment,
                                              reading.absolutePath.toStdString()));
    }
    // The reports are read before this point, so the write transaction is not held open while
    // files are parsed.
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            std::vector<SeasonWeek> kept;
            if (!WeekRows::select(db, QString(), {}, &kept, error)) {
                return false;
            }
            for (const SeasonWeek& week : found) {
                // Either match is enough: a report moved to another folder is still known by its
                // moment and signs.
                const bool known = std::any_of(kept.begin(), kept.end(), [&](const SeasonWeek& k) {
                    return k.reportPath == week.reportPath ||
                           (k.moment == week.moment && k.signCodes == week.signCodes);
                });
                if (known) {
                    ++out.alreadyKept;
                    continue;
                }
                std::int64_t key = 0;
                if (!WeekRows::insert(db, week, &key, error)) {
                    return false;
                }
                ++out.added;
            }
            return true;
        },
        &out.reason);
    // Nothing of a failed transaction is kept, so its counts go back to 0. `notReports` stays, as
    // it comes from reading the folder.
    if (!out.done) {
        out.added = 0;
        out.alreadyKept = 0;
    }
    return out;
}
