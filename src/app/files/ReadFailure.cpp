// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/ReadFailure.h"

// Gives fixed Swedish wording for the causes told apart; Other leaves the switch and passes on the
// caller's systemText unchanged.
QString readFailureReason(ReadProblem problem, const QString& systemText)
{
    switch (problem) {
    case ReadProblem::Missing:
        return QStringLiteral("filen finns inte");
    case ReadProblem::NoPermission:
        return QStringLiteral("du har inte behörighet att läsa filen");
    case ReadProblem::Other:
        break;
    }
    return systemText;
}
