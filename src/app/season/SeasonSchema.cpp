// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/season/SeasonSchema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The steps from each version to the next: step n brings version n to n + 1.
const QStringList& schemaSteps()
{
    // Append new steps at the end: a step's index is the version it starts from, and files already
    // stamped will not run an earlier step again. The statements are split at every semicolon, so
    // none may contain one inside a literal.
    static const QStringList steps = {
        QStringLiteral(
            "CREATE TABLE weeks (id INTEGER PRIMARY KEY, moment TEXT NOT NULL, "
            "report_path TEXT NOT NULL, sign_codes TEXT NOT NULL, rows INTEGER NOT NULL, "
            "stake_ore INTEGER NOT NULL, draw_number INTEGER, close_of_play TEXT, "
            "expected_kronor REAL, turnover_kronor INTEGER, jackpot_kronor INTEGER, "
            "own_percent TEXT, result_row TEXT, rows_13 INTEGER, rows_12 INTEGER, "
            "rows_11 INTEGER, rows_10 INTEGER, amount_13_ore INTEGER, amount_12_ore INTEGER, "
            "amount_11_ore INTEGER, amount_10_ore INTEGER, payout_ore INTEGER, "
            "best_right INTEGER);"
            "CREATE INDEX weeks_by_report ON weeks (report_path);"
            "CREATE INDEX weeks_by_draw ON weeks (draw_number)"),
    };
    return steps;
}

} // namespace

namespace SeasonSchema {

qint64 version()
{
    return schemaSteps().size();
}

// Works inside the caller's transaction, so on false the caller must roll back the steps already
// taken.
bool bringUpToDate(QSqlDatabase& db, QSqlError* error)
{
    // Read inside the transaction: another program may have just taken the steps.
    QSqlQuery read(db);
    if (!read.exec(QStringLiteral("PRAGMA user_version")) || !read.next()) {
        *error = read.lastError();
        return false;
    }
    const qint64 from = read.value(0).toLongLong();
    // Ends the read, so that no open statement stands in the way of the schema changes.
    read.finish();
    // A new file reads 0 and takes step 0, which makes the table and its two indexes; a file at
    // version 1 takes none.
    for (qint64 step = from; step < version(); ++step) {
        // SQLite's driver runs one statement per exec, hence the split.
        for (const QString& statement : schemaSteps()[step].split(QLatin1Char(';'))) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                *error = query.lastError();
                return false;
            }
        }
    }
    QSqlQuery stamp(db);
    if (!stamp.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)) ||
        !stamp.exec(QStringLiteral("PRAGMA user_version = %1").arg(version()))) {
        *error = stamp.lastError();
        return false;
    }
    return true;
}

} // namespace SeasonSchema
