// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program says of the season's database, in Swedish.
namespace SeasonReasons {

// Why a file was set aside: it is no database, it is damaged or cut short, it is another
// program's, or a later Trivane's.
QString notADatabase();
QString damaged();
QString anotherProgram();
QString laterVersion();
// A file stands where the data folder should be.
QString fileInPlaceOfFolder(const QString& folder);

// "Mina veckor kunde inte läsas: <orsak>. Filen är sparad som <namn>.bak och en ny har börjats."
QString setAside(const QString& reason, const QString& backupName);
// "Veckan kunde inte sparas i Mina veckor: <orsak>", for the status bar.
QString notSaved(const QString& reason);

} // namespace SeasonReasons
