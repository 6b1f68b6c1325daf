// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Clock.h"

#include <QDateTime>

// Splits one reading of the system clock into fields, so date and time cannot fall on different
// sides of midnight, and finds a local reading's UTC offset.
trivane::LocalDateTime SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

int utcOffsetMinutes(const trivane::LocalDateTime& local)
{
    const QDateTime when(QDate(local.year, local.month, local.day),
                         QTime(local.hour, local.minute, local.second), Qt::LocalTime);
    // Qt answers in seconds: 7200 becomes 120 minutes.
    return when.offsetFromUtc() / 60;
}
