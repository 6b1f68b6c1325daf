// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonchart/SeasonChartView.h"

#include <QCategoryAxis>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Half a week either side of a season of one week, so its point is not on the frame.
constexpr qint64 kHalfWeekMs = 7LL * 24 * 3600 * 1000 / 2;
constexpr qsizetype kMarkedWeeks = 53;

QLineSeries* newLine(const QString& name, const QString& objectName, const QColor& colour)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->setObjectName(objectName);
    line->setColor(colour);
    return line;
}

} // namespace

SeasonChartView::SeasonChartView(QWidget* parent)
    : QChartView(parent)
    , m_net(newLine(QStringLiteral("Netto hittills"), QStringLiteral("netLine"),
                    QColor(0x1f, 0x4e, 0x9c)))
    , m_worth(newLine(QStringLiteral("Värt hittills"), QStringLiteral("worthLine"),
                      QColor(0xc0, 0x6a, 0x00)))
    , m_weeks(new QDateTimeAxis)
    , m_kronor(new QCategoryAxis)
{
    setObjectName(QStringLiteral("seasonChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addSeries(m_net);
    chart->addSeries(m_worth);
    m_weeks->setTitleText(QStringLiteral("Vecka"));
    m_weeks->setFormat(QStringLiteral("yyyy-MM-dd"));
    m_weeks->setTickCount(5);
    m_kronor->setTitleText(QStringLiteral("Kronor"));
    m_kronor->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_weeks, Qt::AlignBottom);
    chart->addAxis(m_kronor, Qt::AlignLeft);
    for (QLineSeries* line : {m_net, m_worth}) {
        line->attachAxis(m_weeks);
        line->attachAxis(m_kronor);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The view was made with a chart of its own, which it lets go of here: it is ours to delete.
    QChart* const unused = this->chart();
    setChart(chart);
    delete unused;
    applyFont();
}

void SeasonChartView::showSeason(const SeasonChartData& season)
{
    m_net->replace(season.net);
    m_worth->replace(season.worth);
    // A mark a week while the weeks stand apart; a long season is a line.
    for (QLineSeries* line : {m_net, m_worth}) {
        line->setPointsVisible(season.net.size() <= kMarkedWeeks);
    }
    qint64 first = QDateTime::currentMSecsSinceEpoch();
    qint64 last = first;
    if (!season.net.isEmpty()) {
        first = static_cast<qint64>(season.net.front().x());
        last = static_cast<qint64>(season.net.back().x());
    }
    if (first == last) {
        first -= kHalfWeekMs;
        last += kHalfWeekMs;
    }
    m_weeks->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));

    for (const QString& label : m_kronor->categoriesLabels()) {
        m_kronor->remove(label);
    }
    if (season.kronorMarks.size() >= 2) {
        const qreal low = season.kronorMarks.front();
        const qreal step = season.kronorMarks[1] - low;
        // A category's label stands at its upper end and is cut to the category's height: the
        // lowest mark ends a whole step that begins below the axis.
        m_kronor->setStartValue(low - step);
        for (qsizetype i = 0; i < season.kronorMarks.size(); ++i) {
            m_kronor->append(season.markLabels.value(i), season.kronorMarks[i]);
        }
        m_kronor->setRange(low, season.kronorMarks.back());
    }
}

void SeasonChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyFont();
    }
}

void SeasonChartView::applyFont()
{
    const QFont text = font();
    // Two pixels at the program's 8 points, growing with the zoom.
    const qreal width = std::max(1.0, std::round(text.pointSizeF() / 4));
    for (QLineSeries* line : {m_net, m_worth}) {
        QPen pen = line->pen();
        pen.setWidthF(width);
        line->setPen(pen);
        line->setMarkerSize(width * 3);
    }
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_weeks), static_cast<QAbstractAxis*>(m_kronor)}) {
        axis->setLabelsFont(text);
        QFont title = text;
        title.setBold(true);
        axis->setTitleFont(title);
    }
    chart()->legend()->setFont(text);
    const int margin = QFontMetrics(text).height() / 2;
    chart()->setMargins(QMargins(margin, margin, margin, margin));
}
