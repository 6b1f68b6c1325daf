// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <vector>

// The season's weeks as rows of the table "weeks", column by column. A row that is no week of
// the program's (the file is the player's, and anything may have changed it) is passed over.
namespace WeekRows {

// Adds the week; its key is the new row's.
bool insert(QSqlDatabase& db, const trivane::SeasonWeek& week, std::int64_t* key, QSqlError* error);
// Writes the week over the row with `key`.
bool update(QSqlDatabase& db, std::int64_t key, const trivane::SeasonWeek& week, QSqlError* error);
// Removes the row with `key`; `removed` says whether there was one.
bool remove(QSqlDatabase& db, std::int64_t key, int* removed, QSqlError* error);
// The weeks of the rows `where` picks (empty: all), `values` bound to its "?" in turn, in the
// order they were kept.
bool select(QSqlDatabase& db, const QString& where, const QVariantList& values,
            std::vector<trivane::SeasonWeek>* weeks, QSqlError* error);

} // namespace WeekRows
