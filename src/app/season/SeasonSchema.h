// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QtGlobal>

// The season's tables, version by version. A file of version n is brought to the latest by
// the steps from n on; PRAGMA user_version holds the version a file is at, and
// PRAGMA application_id that it is the program's.
namespace SeasonSchema {

// "Triv": set in every file the program begins, so that another program's is told apart.
inline constexpr qint64 kApplicationId = 0x54726976;

// The latest version: the number of steps.
qint64 version();

// Takes the steps from the file's version to the latest and stamps it; inside a transaction.
bool bringUpToDate(QSqlDatabase& db, QSqlError* error);

} // namespace SeasonSchema
