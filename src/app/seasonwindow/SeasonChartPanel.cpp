// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonChartPanel.h"

#include "app/seasonchart/SeasonChartPlugin.h"
#include "app/seasonwindow/ChartLibrary.h"
#include "core/chart/KronorTicks.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace trivane;

namespace {

// Marks on the money axis: enough to read, few enough for their labels at any zoom.
constexpr int kMaxMarks = 7;

// The date and time are read in the computer's own time zone, which is what QDateTime assumes when
// it is given none. A double holds milliseconds of this size exactly.
double atMs(const LocalDateTime& when)
{
    return static_cast<double>(QDateTime(QDate(when.year, when.month, when.day),
                                         QTime(when.hour, when.minute, when.second))
                                   .toMSecsSinceEpoch());
}

} // namespace

// Ends in one of two states that last as long as the panel: a chart from the plugin, or a label
// with the reason there is none. m_plugin and m_chart are set together, so render() needs to test
// only m_chart before it uses both.
SeasonChartPanel::SeasonChartPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("seasonChartPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QString reason;
    m_plugin = ChartLibrary::plugin(&reason);
    if (m_plugin != nullptr) {
        m_chart = m_plugin->createChart(this);
        m_chart->setAccessibleName(QStringLiteral("Säsongen i diagram"));
        layout->addWidget(m_chart);
    } else {
        auto* missing =
            new QLabel(QStringLiteral("Diagrammet kan inte visas: %1").arg(reason), this);
        missing->setObjectName(QStringLiteral("chartMissing"));
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
}

void SeasonChartPanel::render(const std::vector<SeasonPoint>& points)
{
    if (m_chart == nullptr) {
        return;
    }
    SeasonChartData season;
    season.net.reserve(static_cast<qsizetype>(points.size()));
    season.worth.reserve(static_cast<qsizetype>(points.size()));
    // Both start at 0, so the range handed on for the marks includes zero: values that all lie
    // between -30000 and -10000 öre give -30000 to 0. Without points both stay 0.
    std::int64_t lowestOre = 0;
    std::int64_t highestOre = 0;
    for (const SeasonPoint& point : points) {
        const double x = atMs(point.moment);
        season.net.append({x, static_cast<double>(point.netOre) / 100});
        season.worth.append({x, point.worthKronor});
        // The net comes in öre and the worth in kronor. The chart takes kronor and the range öre,
        // so a net of 12345 öre is drawn at 123.45, and a worth of 123.45 kronor counts as 12345
        // here. Rounding keeps a product just below a whole number from losing an öre.
        const auto worthOre = static_cast<std::int64_t>(std::llround(point.worthKronor * 100));
        lowestOre = std::min({lowestOre, point.netOre, worthOre});
        highestOre = std::max({highestOre, point.netOre, worthOre});
    }
    // Mark and label are appended in pairs, since the chart matches them by index.
    for (const std::int64_t kronor : kronorTicks(lowestOre, highestOre, kMaxMarks)) {
        season.kronorMarks.append(static_cast<qreal>(kronor));
        season.markLabels.append(QString::fromStdString(axisKronorText(kronor)));
    }
    m_plugin->showSeason(m_chart, season);
    m_chart->setAccessibleDescription(QString::fromStdString(seasonChartDescription(points)));
}
