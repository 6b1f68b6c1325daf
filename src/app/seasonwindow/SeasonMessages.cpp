// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonMessages.h"

namespace SeasonMessages {

// Builds the season window's Swedish texts. A date or path is put in just as it is handed over, so
// the caller formats it first.
QString deleteQuestion(const QString& isoDate)
{
    return QStringLiteral("Ta bort veckan %1 ur Mina veckor? Rapportfilen ligger kvar.")
        .arg(isoDate);
}

QString reportGone(const QString& path)
{
    return QStringLiteral("Rapporten %1 finns inte längre. Veckan ligger kvar i Mina veckor.")
        .arg(path);
}

QString nothingToFetch()
{
    return QStringLiteral("Ingen vecka väntar på resultatet av en omgång som har spelats.");
}

} // namespace SeasonMessages
