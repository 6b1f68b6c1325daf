// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/TeamNames.h"

#include "core/operator/DrawTexts.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

using namespace trivane;

namespace TeamNames {

namespace {
QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

QString fitted(const QFontMetrics& metrics, const DrawMatch& match, int room)
{
    const QString whole = qt(matchCellText(match));
    if (metrics.horizontalAdvance(whole) <= room) {
        return whole;
    }
    // With both names emptied, the copy's cell text measures what the row takes besides the names;
    // the rest of `room` is theirs to share.
    DrawMatch fitted = match;
    fitted.home.clear();
    fitted.away.clear();
    const QString home = qt(match.home);
    const QString away = qt(match.away);
    const int names = room - metrics.horizontalAdvance(qt(matchCellText(fitted)));
    // Half each at first, then what one name leaves unused goes to the other: with 100 pixels for
    // names of 80 and 30, home gets 50, away 30, and home then grows to 70.
    int homeRoom = std::min(names / 2, metrics.horizontalAdvance(home));
    int awayRoom = std::min(names - homeRoom, metrics.horizontalAdvance(away));
    homeRoom = std::min(names - awayRoom, metrics.horizontalAdvance(home));
    // The parts measured apart may come to a pixel more together.
    for (;;) {
        fitted.home = metrics.elidedText(home, Qt::ElideRight, std::max(homeRoom, 0)).toStdString();
        fitted.away = metrics.elidedText(away, Qt::ElideRight, std::max(awayRoom, 0)).toStdString();
        const QString text = qt(matchCellText(fitted));
        // With no room left for either name the text is returned even if too wide, or the loop
        // would not end.
        if (metrics.horizontalAdvance(text) <= room || (homeRoom <= 0 && awayRoom <= 0)) {
            return text;
        }
        // The roomier name gives up the pixel, away on a tie, so the one reduced is still above
        // zero.
        --(homeRoom > awayRoom ? homeRoom : awayRoom);
    }
}

int widest(const QFontMetrics& metrics, const Draw& draw)
{
    // Stays 0 for a draw without matches.
    int widest = 0;
    for (const DrawMatch& match : draw.matches) {
        widest = std::max(widest, metrics.horizontalAdvance(qt(matchCellText(match))));
    }
    return widest;
}

int cellMargin(const QStyle& style)
{
    return 2 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
}

} // namespace TeamNames
