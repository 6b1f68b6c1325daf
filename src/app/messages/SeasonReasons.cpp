// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messages/SeasonReasons.h"

namespace SeasonReasons {

// Supplies the Swedish texts about the season's database: the causes are lower-case fragments
// without a full stop, so that they can stand after the colon in the sentences that setAside() and
// notSaved() build around a reason.
QString notADatabase()
{
    return QStringLiteral("filen är ingen databas");
}

QString damaged()
{
    return QStringLiteral("filen är skadad eller avkortad");
}

QString anotherProgram()
{
    return QStringLiteral("filen hör till ett annat program");
}

QString laterVersion()
{
    return QStringLiteral("filen är skriven av en senare version av Trivane");
}

QString fileInPlaceOfFolder(const QString& folder)
{
    return QStringLiteral("det finns en fil i stället för mappen %1").arg(folder);
}

QString setAside(const QString& reason, const QString& backupName)
{
    // Both values go in by one arg() call, so a "%2" inside the reason is left as text.
    return QStringLiteral("Mina veckor kunde inte läsas: %1. Filen är sparad som %2 och en ny "
                          "har börjats.")
        .arg(reason, backupName);
}

QString notSaved(const QString& reason)
{
    return QStringLiteral("Veckan kunde inte sparas i Mina veckor: %1").arg(reason);
}

} // namespace SeasonReasons
