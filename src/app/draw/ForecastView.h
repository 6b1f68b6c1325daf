// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/draw/ExpectedPayoutWorker.h"
#include "core/season/SeasonWeek.h"
#include "core/week/Week.h"

#include <QObject>

#include <array>
#include <optional>

class QGridLayout;
class QLabel;
class QWidget;

// The panel's lines on what the system is worth: the expected payout from the odds and the
// public's play, and, while the week is graded, what its result row would pay (or, once the
// operator has settled, what it paid). The expected payout is worked out off the window's
// thread; while a newer one is on its way the lines keep their last figures, greyed.
class ForecastView : public QObject {
    Q_OBJECT

public:
    // Adds its lines to `grid` from `firstRow`: the result row's block in the second column
    // of the first five rows, beside the chance, and the expected payout under both.
    ForecastView(QWidget* box, QGridLayout* grid, int firstRow);

    void render(const trivane::Week& week);
    // What the panel shows the week's system is worth, with what it was worked out from, while
    // those figures are the week's own; nullopt while none or older ones are shown.
    std::optional<trivane::SeasonForecast> shownWorth(const trivane::Week& week) const;

private:
    void onWorkedOut(const ExpectedPayoutWorker::Job& job, const trivane::ExpectedPayout& payout);
    void showExpected(const trivane::ForecastInputs& inputs,
                      const std::optional<trivane::PayoutForecast>& forecast, bool current);
    void showPrognosis(const trivane::Week& week);

    QLabel* m_expectedHeading = nullptr;
    std::array<QLabel*, trivane::kPrizeClassCount + 1> m_expected{};
    QLabel* m_prognosisHeading = nullptr;
    std::array<QLabel*, trivane::kPrizeClassCount> m_prognosis{};
    ExpectedPayoutWorker* m_worker = nullptr;
    // The job asked for and not yet answered, and the last one answered with its figures.
    std::optional<ExpectedPayoutWorker::Job> m_asked;
    std::optional<ExpectedPayoutWorker::Job> m_answered;
    std::optional<trivane::PayoutForecast> m_figures;
};
