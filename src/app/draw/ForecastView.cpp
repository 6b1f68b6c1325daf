// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/ForecastView.h"

#include "core/forecast/ForecastTexts.h"
#include "core/forecast/Prognosis.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>

using namespace trivane;

namespace {

// Figures on their way stand greyed, but still readable on the panel's grey.
const QColor kGreyedText(96, 96, 96);

// The grey goes into the palette's Disabled group only, so a label takes it on when showExpected
// disables it and returns to its normal colour when enabled again. No text has to be rewritten for
// that.
QLabel* line(QWidget* parent, const QString& name, const QString& description)
{
    auto* label = new QLabel(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedText);
    label->setPalette(palette);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
}

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The labels are children of the box, while the grid only positions them. This object is a child
// of the box too and the worker a child of this object, so all of them end with the box.
ForecastView::ForecastView(QWidget* box, QGridLayout* grid, int firstRow)
    : QObject(box)
    , m_worker(new ExpectedPayoutWorker(this))
{
    m_prognosisHeading = line(box, QStringLiteral("prognosisHeading"),
                              QStringLiteral("Rubrik för resultatradens utdelning"));
    // Its column's width: the heading that waits for every sign is longer than the lines.
    m_prognosisHeading->setWordWrap(true);
    grid->addWidget(m_prognosisHeading, firstRow, 1);
    // Counts down from 13 rätt: k = 0 makes "prognosis13" in the row right under the heading, k =
    // 1 "prognosis12" in the next.
    for (std::size_t k = 0; k < m_prognosis.size(); ++k) {
        const QString name = QString::fromUtf8(kPrizeClassNames[k].data(),
                                               static_cast<qsizetype>(kPrizeClassNames[k].size()));
        m_prognosis[k] = line(box, QStringLiteral("prognosis%1").arg(13 - k),
                              QStringLiteral("Resultatradens utdelning ") + name);
        grid->addWidget(m_prognosis[k], firstRow + 1 + static_cast<int>(k), 1);
    }
    m_expectedHeading = line(box, QStringLiteral("expectedHeading"),
                             QStringLiteral("Rubrik för förväntad utdelning"));
    m_expectedHeading->setWordWrap(true);
    grid->addWidget(m_expectedHeading, firstRow + 5, 0, 1, 2);
    // Two classes a row, so that the block fits under the chance at every zoom.
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        const QString name = QString::fromUtf8(kPrizeClassNames[k].data(),
                                               static_cast<qsizetype>(kPrizeClassNames[k].size()));
        m_expected[k] = line(box, QStringLiteral("expected%1").arg(13 - k),
                             QStringLiteral("Förväntad utdelning ") + name);
        // k = 0 and 1 stand side by side in row firstRow + 6, k = 2 and 3 in firstRow + 7.
        grid->addWidget(m_expected[k], firstRow + 6 + static_cast<int>(k / 2),
                        static_cast<int>(k % 2));
    }
    // The array has one place more than there are prize classes. The loop above leaves that last
    // place null, and the total fills it.
    m_expected.back() =
        line(box, QStringLiteral("expectedTotal"), QStringLiteral("Förväntad utdelning totalt"));
    grid->addWidget(m_expected.back(), firstRow + 8, 0, 1, 2);
    connect(m_worker, &ExpectedPayoutWorker::workedOut, this, &ForecastView::onWorkedOut);
}

// Asks the worker only for figures that are neither at hand nor already on their way. Without
// inputs the lines are left as they stand.
void ForecastView::render(const Week& week)
{
    const auto inputs = week.forecastInputs();
    if (!inputs) {
        return;
    }
    showPrognosis(week);
    if (!expectedPayoutWanted(week.signCodes(), *inputs)) {
        // Nothing to work out: what is missing is said at once, and an answer still on its way
        // is dropped.
        m_asked.reset();
        showExpected(*inputs, std::nullopt, true);
        return;
    }
    const ExpectedPayoutWorker::Job job{week.signCodes(), *inputs};
    // Say A is answered, a move asks for B, and the next move returns to A: A's figures are shown
    // at once, and clearing m_asked makes onWorkedOut drop B's late answer.
    if (m_answered == job) {
        m_asked.reset();
        showExpected(*inputs, m_figures, true);
        return;
    }
    // Rendering the same week again while its job runs must not queue the same work a second time.
    if (m_asked != job) {
        m_asked = job;
        m_worker->request(job);
    }
    showExpected(*inputs, m_figures, false);
}

// The figures outlive the week they were worked out for, so they count only while m_answered
// equals the job this week would give now.
std::optional<SeasonForecast> ForecastView::shownWorth(const Week& week) const
{
    const auto inputs = week.forecastInputs();
    if (!inputs || !m_answered || !m_figures ||
        *m_answered != ExpectedPayoutWorker::Job{week.signCodes(), *inputs}) {
        return std::nullopt;
    }
    return SeasonForecast{m_figures->total, inputs->turnoverKronor, inputs->jackpotKronor,
                          inputs->ownPercent};
}

void ForecastView::onWorkedOut(const ExpectedPayoutWorker::Job& job, const ExpectedPayout& payout)
{
    // An empty m_asked differs from every job, so an answer nobody waits for any longer is dropped
    // here too.
    if (m_asked != job) {
        return; // overtaken by a newer move
    }
    m_asked.reset();
    m_answered = job;
    m_figures = payout.forecast;
    showExpected(job.inputs, m_figures, true);
}

void ForecastView::showExpected(const ForecastInputs& inputs,
                                const std::optional<PayoutForecast>& forecast, bool current)
{
    const ExpectedPayoutLines lines = expectedPayoutLines(inputs, forecast);
    m_expectedHeading->setText(qt(lines.heading));
    for (std::size_t k = 0; k < m_expected.size(); ++k) {
        m_expected[k]->setText(qt(lines.lines[k]));
        // Greyed while newer figures are on their way; the old ones stay readable meanwhile.
        m_expected[k]->setEnabled(current);
    }
}

// The order of the cases matters: the operator's settled result goes before any estimate, and a
// single unplayed match is enough to hold the estimate back. The panel renders only when there is
// a draw, which the dereference of week.draw() relies on.
void ForecastView::showPrognosis(const Week& week)
{
    const bool graded = week.grading().has_value();
    m_prognosisHeading->setVisible(graded);
    for (QLabel* label : m_prognosis) {
        label->setVisible(graded);
    }
    if (!graded) {
        return;
    }
    ClassLines lines;
    const UnplayedMatches unplayed = week.unplayed();
    if (week.drawResult()) {
        lines = settledPayoutLines(*week.drawResult());
    } else if (std::find(unplayed.begin(), unplayed.end(), true) != unplayed.end()) {
        lines = prognosisAwaitingLines();
    } else {
        std::optional<ClassAmounts> amounts;
        const auto turnover = week.closingTurnover();
        // With the turnover missing or zero, amounts stays empty and prognosisLines gets nullopt
        // instead of figures.
        if (turnover && *turnover > 0) {
            const Prognosis made =
                prognosis(week.signCodes(), week.resultRow(), *week.draw(), *turnover);
            amounts = made.perRow;
        }
        lines = prognosisLines(amounts);
    }
    m_prognosisHeading->setText(qt(lines.heading));
    for (std::size_t k = 0; k < m_prognosis.size(); ++k) {
        m_prognosis[k]->setText(qt(lines.lines[k]));
    }
}
