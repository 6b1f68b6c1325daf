// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the season window says to the player, in Swedish.
namespace SeasonMessages {

// "Ta bort veckan 2026-12-26 ur Mina veckor? Rapportfilen ligger kvar."
QString deleteQuestion(const QString& isoDate);
// A kept week whose report is no longer on disk.
QString reportGone(const QString& path);
// No kept week waits for a result whose draw has closed.
QString nothingToFetch();

} // namespace SeasonMessages
