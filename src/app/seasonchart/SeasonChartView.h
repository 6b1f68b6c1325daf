// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/seasonchart/SeasonChartData.h"

#include <QChartView>

class QCategoryAxis;
class QDateTimeAxis;
class QLineSeries;

// The season week by week: the net so far and, beside it, what the systems were worth so far,
// over the weeks' dates, in kronor. Its texts, lines and margins follow its font.
class SeasonChartView : public QChartView {
    Q_OBJECT

public:
    explicit SeasonChartView(QWidget* parent = nullptr);

    void showSeason(const SeasonChartData& data);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyFont();

    QLineSeries* m_net = nullptr;
    QLineSeries* m_worth = nullptr;
    QDateTimeAxis* m_weeks = nullptr;
    QCategoryAxis* m_kronor = nullptr;
};
