// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonStore.h"

#include "app/platform/Clock.h"
#include "app/system/ReportFile.h"
#include "core/season/SeasonRecord.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <set>
#include <utility>

using trivane::SeasonRecord;
using trivane::SeasonWeek;

namespace {

const QString kColumns = QStringLiteral(
    "moment, report_path, sign_codes, rows, stake_ore, draw_number, close_of_play, "
    "expected_kronor, turnover_kronor, jackpot_kronor, own_percent, result_row, rows_13, "
    "rows_12, rows_11, rows_10, amount_13_ore, amount_12_ore, amount_11_ore, amount_10_ore, "
    "payout_ore, best_right");
constexpr int kColumnCount = 22;

QString& keptFolder()
{
    static QString folder;
    return folder;
}

template <typename T> QVariant value(const std::optional<T>& v)
{
    if (!v) {
        return {};
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return QString::fromStdString(*v);
    } else {
        return QVariant::fromValue(*v);
    }
}

void bindRecord(QSqlQuery& query, const SeasonRecord& r)
{
    const QVariantList values = {QString::fromStdString(r.moment),
                                 QString::fromStdString(r.reportPath),
                                 QString::fromStdString(r.signCodes),
                                 QVariant::fromValue(r.rows),
                                 QVariant::fromValue(r.stakeOre),
                                 value(r.drawNumber),
                                 value(r.closeOfPlay),
                                 value(r.expectedKronor),
                                 value(r.turnoverKronor),
                                 value(r.jackpotKronor),
                                 value(r.ownPercent),
                                 value(r.resultRow),
                                 value(r.winningRows[0]),
                                 value(r.winningRows[1]),
                                 value(r.winningRows[2]),
                                 value(r.winningRows[3]),
                                 value(r.amountOre[0]),
                                 value(r.amountOre[1]),
                                 value(r.amountOre[2]),
                                 value(r.amountOre[3]),
                                 value(r.payoutOre),
                                 value(r.bestRight)};
    for (int i = 0; i < kColumnCount; ++i) {
        query.bindValue(i, values[i]);
    }
}

std::optional<long long> integer(const QSqlQuery& q, int column)
{
    const QVariant v = q.value(column);
    return v.isNull() ? std::nullopt : std::optional(v.toLongLong());
}

std::optional<std::string> text(const QSqlQuery& q, int column)
{
    const QVariant v = q.value(column);
    return v.isNull() ? std::nullopt : std::optional(v.toString().toStdString());
}

// A row of "SELECT id, <columns>"; nullopt for one no week of the program's could have left.
std::optional<SeasonWeek> weekOf(const QSqlQuery& q)
{
    SeasonRecord r;
    r.key = q.value(0).toLongLong();
    r.moment = text(q, 1).value_or("");
    r.reportPath = text(q, 2).value_or("");
    r.signCodes = text(q, 3).value_or("");
    r.rows = integer(q, 4).value_or(0);
    r.stakeOre = integer(q, 5).value_or(0);
    r.drawNumber = integer(q, 6);
    r.closeOfPlay = text(q, 7);
    if (!q.value(8).isNull()) {
        r.expectedKronor = q.value(8).toDouble();
    }
    r.turnoverKronor = integer(q, 9);
    r.jackpotKronor = integer(q, 10);
    r.ownPercent = text(q, 11);
    r.resultRow = text(q, 12);
    for (std::size_t k = 0; k < trivane::kPrizeClassCount; ++k) {
        r.winningRows[k] = integer(q, 13 + static_cast<int>(k));
        r.amountOre[k] = integer(q, 17 + static_cast<int>(k));
    }
    r.payoutOre = integer(q, 21);
    r.bestRight = integer(q, 22);
    return trivane::weekFromRecord(r);
}

bool exec(QSqlQuery& query, QSqlError* error)
{
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    return true;
}

bool insertWeek(QSqlDatabase& db, const SeasonWeek& week, std::int64_t* key, QSqlError* error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO weeks (%1) VALUES (%2)")
                      .arg(kColumns, QStringList(kColumnCount, QStringLiteral("?")).join(u',')));
    bindRecord(query, trivane::recordOf(week));
    if (!exec(query, error)) {
        return false;
    }
    *key = query.lastInsertId().toLongLong();
    return true;
}

bool updateWeek(QSqlDatabase& db, std::int64_t key, const SeasonWeek& week, QSqlError* error)
{
    QStringList sets = kColumns.split(QStringLiteral(", "));
    for (QString& column : sets) {
        column += QStringLiteral(" = ?");
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE weeks SET %1 WHERE id = ?").arg(sets.join(u',')));
    bindRecord(query, trivane::recordOf(week));
    query.bindValue(kColumnCount, QVariant::fromValue(key));
    return exec(query, error);
}

// Every week kept, oldest first, and how many rows were no week.
bool selectWeeks(QSqlDatabase& db, const QString& where, const QVariantList& values,
                 std::vector<SeasonWeek>* weeks, QSqlError* error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, %1 FROM weeks %2 ORDER BY id").arg(kColumns, where));
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values[i]);
    }
    if (!exec(query, error)) {
        return false;
    }
    while (query.next()) {
        if (auto week = weekOf(query)) {
            weeks->push_back(std::move(*week));
        }
    }
    return true;
}

} // namespace

QString SeasonStore::defaultPath()
{
    const QString folder = keptFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : keptFolder();
    return QDir(folder).filePath(QStringLiteral("Trivane-veckor.sqlite"));
}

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
            std::vector<SeasonWeek> same;
            if (!selectWeeks(db, QStringLiteral("WHERE report_path = ?"),
                             {QString::fromStdString(week.reportPath)}, &same, error)) {
                return false;
            }
            if (same.empty()) {
                out.changed = 1;
                return insertWeek(db, week, &out.key, error);
            }
            out.key = same.back().key;
            if (same.back().signCodes == week.signCodes) {
                return true;
            }
            out.changed = 1;
            return updateWeek(db, out.key, week, error);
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
            std::vector<SeasonWeek> candidates;
            if (!selectWeeks(db,
                             QStringLiteral("WHERE draw_number = ? OR draw_number IS NULL OR "
                                            "moment = ?"),
                             {result.drawNumber,
                              held ? QString::fromStdString(trivane::recordMoment(held->moment))
                                   : QString()},
                             &candidates, error)) {
                return false;
            }
            for (const SeasonWeek& week : candidates) {
                const bool onScreen =
                    held && week.moment == held->moment && week.signCodes == held->codes;
                if (!onScreen && !trivane::settledBy(week, result.drawNumber, draw,
                                                     utcOffsetMinutes(week.moment))) {
                    continue;
                }
                SeasonWeek settled = week;
                const bool itsDraw = draw && draw->drawNumber == result.drawNumber;
                if (week.drawNumber != result.drawNumber) {
                    // The week is this draw's now: a close of play it had was another's.
                    settled.closeOfPlay =
                        itsDraw ? std::optional(draw->regCloseTime) : std::nullopt;
                } else if (!settled.closeOfPlay && itsDraw) {
                    settled.closeOfPlay = draw->regCloseTime;
                }
                settled.drawNumber = result.drawNumber;
                settled.settlement = trivane::settlementOf(week.signCodes, result);
                if (settled == week) {
                    continue;
                }
                if (!updateWeek(db, week.key, settled, error)) {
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
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("DELETE FROM weeks WHERE id = ?"));
            query.bindValue(0, QVariant::fromValue(key));
            if (!exec(query, error)) {
                return false;
            }
            out.changed = query.numRowsAffected();
            out.key = key;
            return true;
        },
        &out.reason);
    return out;
}

SeasonStore::Written SeasonStore::insert(const SeasonWeek& week)
{
    Written out;
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            out.changed = 1;
            return insertWeek(db, week, &out.key, error);
        },
        &out.reason);
    return out;
}

SeasonStore::Loaded SeasonStore::load()
{
    Loaded out;
    std::optional<QSqlDatabase> db = m_database.connection(&out.reason);
    if (!db) {
        return out;
    }
    QSqlError error;
    out.done = selectWeeks(*db, QString(), {}, &out.weeks, &error);
    if (!out.done) {
        out.reason = m_database.failure(error);
        out.weeks.clear();
    }
    return out;
}

SeasonStore::Imported SeasonStore::importReports(const QString& folder)
{
    Imported out;
    static const QRegularExpression reportName(QStringLiteral("^Trivane-\\d{6}\\.txt$"));
    std::vector<SeasonWeek> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!reportName.match(name).hasMatch()) {
            continue;
        }
        const ReportFile::Reading reading = ReportFile::read(dir.filePath(name));
        if (!reading.week) {
            ++out.notReports;
            continue;
        }
        found.push_back(trivane::reportedWeek(reading.week->codes, reading.week->moment,
                                              reading.absolutePath.toStdString()));
    }
    out.done = m_database.write(
        [&](QSqlDatabase& db, QSqlError* error) {
            std::vector<SeasonWeek> kept;
            if (!selectWeeks(db, QString(), {}, &kept, error)) {
                return false;
            }
            for (const SeasonWeek& week : found) {
                const bool known = std::any_of(kept.begin(), kept.end(), [&](const SeasonWeek& k) {
                    return k.reportPath == week.reportPath ||
                           (k.moment == week.moment && k.signCodes == week.signCodes);
                });
                if (known) {
                    ++out.alreadyKept;
                    continue;
                }
                std::int64_t key = 0;
                if (!insertWeek(db, week, &key, error)) {
                    return false;
                }
                ++out.added;
            }
            return true;
        },
        &out.reason);
    if (!out.done) {
        out.added = 0;
        out.alreadyKept = 0;
    }
    return out;
}
