// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/WeekRows.h"

#include "core/season/SeasonRecord.h"

#include <QSqlQuery>
#include <QVariant>

using trivane::SeasonRecord;
using trivane::SeasonWeek;

namespace {

// Moves weeks between SeasonWeek values and rows of the weeks table. Writing goes through recordOf
// and bindRecord, reading through weekOf and weekFromRecord, and the SQL is built from this one
// column list. The list's order is a contract: the bound values and the column numbers read must
// follow it, so a new column means changing them all together. The functions open no transaction;
// that is the caller's part.
const QString kColumns = QStringLiteral(
    "moment, report_path, sign_codes, rows, stake_ore, draw_number, close_of_play, "
    "expected_kronor, turnover_kronor, jackpot_kronor, own_percent, result_row, rows_13, "
    "rows_12, rows_11, rows_10, amount_13_ore, amount_12_ore, amount_11_ore, amount_10_ore, "
    "payout_ore, best_right");
// Must equal the names in kColumns: it sets the number of placeholders and where update binds the
// key.
constexpr int kColumnCount = 22;

// An absent value becomes a null QVariant and is stored as NULL, which keeps "not known" apart
// from 0.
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

// Fills positions 0 to 21 in the order of kColumns. The key is left out: insert lets SQLite choose
// it, and update binds it separately.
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

// NULL is tested first, because toLongLong would turn it into 0.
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
    // The id comes first in the SELECT, so each column's number is its place in kColumns plus one,
    // counting from 0.
    SeasonRecord r;
    r.key = q.value(0).toLongLong();
    // The columns declared NOT NULL get a fallback instead of failing here; weekFromRecord decides
    // whether the row makes a week.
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
    // Class k has its rows at 13 + k and its amount at 17 + k: k = 0 reads rows_13 and
    // amount_13_ore, k = 3 reads rows_10 at 16 and amount_10_ore at 20.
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

} // namespace

namespace WeekRows {

bool insert(QSqlDatabase& db, const SeasonWeek& week, std::int64_t* key, QSqlError* error)
{
    QSqlQuery query(db);
    // Gives one "?" for each column, 22 joined by commas.
    query.prepare(QStringLiteral("INSERT INTO weeks (%1) VALUES (%2)")
                      .arg(kColumns, QStringList(kColumnCount, QStringLiteral("?")).join(u',')));
    bindRecord(query, trivane::recordOf(week));
    if (!exec(query, error)) {
        return false;
    }
    *key = query.lastInsertId().toLongLong();
    return true;
}

bool update(QSqlDatabase& db, std::int64_t key, const SeasonWeek& week, QSqlError* error)
{
    // The split relies on the exact ", " between the names in kColumns. "moment, report_path"
    // becomes "moment = ?,report_path = ?".
    QStringList sets = kColumns.split(QStringLiteral(", "));
    for (QString& column : sets) {
        column += QStringLiteral(" = ?");
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE weeks SET %1 WHERE id = ?").arg(sets.join(u',')));
    bindRecord(query, trivane::recordOf(week));
    // The columns take positions 0 to 21, so the id in the WHERE clause is number 22.
    query.bindValue(kColumnCount, QVariant::fromValue(key));
    return exec(query, error);
}

// `where` goes into the SQL as it stands, so it must be fixed text with "?" for each of `values`;
// empty, it selects every week. Weeks are appended to what `weeks` holds, in ascending key order,
// which SeasonStore::record relies on.
bool select(QSqlDatabase& db, const QString& where, const QVariantList& values,
            std::vector<SeasonWeek>* weeks, QSqlError* error)
{
    QSqlQuery query(db);
    // The rows are read once from first to last, so the result need not be cached for going back.
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, %1 FROM weeks %2 ORDER BY id").arg(kColumns, where));
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values[i]);
    }
    if (!exec(query, error)) {
        return false;
    }
    while (query.next()) {
        // A row that makes no week is skipped without an error, so the list can be shorter than
        // the table.
        if (auto week = weekOf(query)) {
            weeks->push_back(std::move(*week));
        }
    }
    return true;
}

// `removed` is 1 or 0, as the id is the primary key; 0 still returns true.
bool remove(QSqlDatabase& db, std::int64_t key, int* removed, QSqlError* error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM weeks WHERE id = ?"));
    query.bindValue(0, QVariant::fromValue(key));
    if (!exec(query, error)) {
        return false;
    }
    *removed = query.numRowsAffected();
    return true;
}

} // namespace WeekRows
