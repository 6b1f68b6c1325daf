// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonMessages.h"

#include <QStringList>

namespace SeasonMessages {

QString deleteQuestion(const QString& isoDate)
{
    return QStringLiteral("Ta bort veckan %1 ur Mina veckor? Rapportfilen ligger kvar.").arg(isoDate);
}

QString reportGone(const QString& path)
{
    return QStringLiteral("Rapporten %1 finns inte längre. Veckan ligger kvar i Mina veckor.")
        .arg(path);
}

QString importSummary(int added, int notReports, int alreadyKept)
{
    QStringList parts{added == 1 ? QStringLiteral("1 vecka inläst")
                                 : QStringLiteral("%1 veckor inlästa").arg(added)};
    if (notReports > 0) {
        parts.append(notReports == 1 ? QStringLiteral("1 fil var ingen rapport")
                                     : QStringLiteral("%1 filer var inga rapporter").arg(notReports));
    }
    if (alreadyKept > 0) {
        parts.append(alreadyKept == 1
                         ? QStringLiteral("1 vecka fanns redan")
                         : QStringLiteral("%1 veckor fanns redan").arg(alreadyKept));
    }
    return parts.join(QStringLiteral(", "));
}

QString nothingToFetch()
{
    return QStringLiteral("Ingen vecka väntar på resultatet av en omgång som har spelats.");
}

} // namespace SeasonMessages
