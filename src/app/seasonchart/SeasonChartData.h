// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

// What the season's chart shows, worked out by the window: a point a week, oldest first, x the
// week's moment in milliseconds since the epoch, y kronor; and the money axis's marks with their
// labels, in kronor, lowest first.
struct SeasonChartData {
    QList<QPointF> net;
    QList<QPointF> worth;
    QList<qreal> kronorMarks;
    QStringList markLabels;
};
