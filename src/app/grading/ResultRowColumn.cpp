// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/grading/ResultRowColumn.h"

#include "app/widgets/FocusFrameScrollBar.h"
#include "app/widgets/FormNames.h"
#include "app/widgets/LayoutUnits.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace trivane;

namespace {
// Puts a slider and a sign label per match on the form, with a colour legend, all hidden until
// made visible. A moved slider passes through onResultSliderMoved, which turns the position into a
// sign and emits resultSignChosen without touching the label. The owner of the row answers by
// calling showResultRow, which sets sliders and labels with the sliders' signals blocked, so that
// showing a row is not taken for a choice.
struct LegendEntry {
    int count;
    const char* caption;
};

// Top to bottom: c10, c11, c12, c13.
constexpr std::array<LegendEntry, 4> kLegend = {{
    {10, "Minst 10 rätt"},
    {11, "Minst 11 rätt"},
    {12, "Minst 12 rätt"},
    {13, "   13 rätt  "},
}};
} // namespace

ResultRowColumn::ResultRowColumn(QWidget* form)
    : QObject(form)
{
    // A screen reader says the sign a position stands for.
    QStringList signs;
    // Runs from the lowest position up, so signs[0] belongs to kResultSliderMinimum. Every
    // position in the range must have a sign, as the optional is dereferenced unchecked.
    for (int value = kResultSliderMinimum; value <= kResultSliderMaximum; ++value) {
        signs << QString(QChar(signChar(*resultSignForSliderValue(value))));
    }
    for (int match = 1; match <= kMatchCount; ++match) {
        const auto i = static_cast<std::size_t>(match - 1);

        auto* slider = LayoutUnits::newSlider(
            form, FormNames::resultSlider(match), kResultSliderMinimum, kResultSliderMaximum,
            QStringLiteral("Resultat match %1").arg(match), signs);
        LayoutUnits::place(slider, 1680, LayoutUnits::matchRowTop(match), 615, 255);
        slider->hide();
        connect(slider, &QScrollBar::valueChanged, this,
                [this, match](int value) { onResultSliderMoved(match, value); });
        // An unplayed match's slider pushed against its end sets the sign it stands at, so
        // every sign can be set by hand, that one too.
        connect(slider, &QScrollBar::actionTriggered, this, [this, match, slider](int) {
            const auto* signless = qobject_cast<FocusFrameScrollBar*>(slider);
            // Qt emits actionTriggered when sliderPosition() has moved but value() has not. If
            // they are equal, the push led nowhere and no valueChanged will follow, so the choice
            // is reported here. If they differ, valueChanged reports it, and it is not reported
            // twice.
            if (signless != nullptr && signless->isSignless() &&
                slider->sliderPosition() == slider->value()) {
                onResultSliderMoved(match, slider->value());
            }
        });
        m_sliders[i] = slider;

        // The form owns the label; m_results only points to it.
        auto* result = new QLabel(QStringLiteral("1"), form);
        result->setObjectName(FormNames::resultSign(match));
        result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        result->setAccessibleDescription(QStringLiteral("Resultat match %1").arg(match));
        LayoutUnits::place(result, 2280, LayoutUnits::matchRowTop(match), 255, 255);
        result->hide();
        m_results[i] = result;
    }

    for (std::size_t i = 0; i < kLegend.size(); ++i) {
        const LegendEntry& entry = kLegend[i];
        auto* label = new QLabel(QString::fromUtf8(entry.caption), form);
        label->setObjectName(FormNames::legend(entry.count));
        label->setAlignment(entry.count == 13 ? Qt::AlignHCenter | Qt::AlignTop
                                              : Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleDescription(QStringLiteral("Färgförklaring"));
        // Each count in kLegend must have a grade colour, since the result is dereferenced
        // unchecked.
        const Rgb colour = *gradeColour(entry.count);
        LayoutUnits::setBackground(label, QColor(colour.red, colour.green, colour.blue));
        // The step of 240 gives 6000, 6240, 6480 and 6720 for 10, 11, 12 and 13.
        LayoutUnits::place(label, 1680, 6000 + 240 * static_cast<int>(i), 975, 255);
        label->hide();
        m_legend[i] = label;
    }
}

QScrollBar* ResultRowColumn::slider(int match) const
{
    // Takes 1 to kMatchCount; at() throws on anything else.
    return m_sliders.at(static_cast<std::size_t>(match - 1));
}

void ResultRowColumn::setLegendVisible(bool visible)
{
    for (QLabel* label : m_legend) {
        label->setVisible(visible);
    }
}

void ResultRowColumn::setRowVisible(bool visible)
{
    for (QLabel* result : m_results) {
        result->setVisible(visible);
    }
    for (QScrollBar* slider : m_sliders) {
        slider->setVisible(visible);
    }
}

void ResultRowColumn::showResultRow(const ResultRow& row, const UnplayedMatches& unplayed)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Without the blocker setValue would emit valueChanged and come back as a choice. It lasts
        // for one turn of the loop.
        const QSignalBlocker blocker(m_sliders[i]);
        m_sliders[i]->setValue(sliderValueForResultSign(row[i]));
        // A match not played has no sign, whatever position its slider keeps.
        if (auto* slider = qobject_cast<FocusFrameScrollBar*>(m_sliders[i])) {
            slider->setSignless(unplayed[i]);
        }
        // Only the label is emptied for an unplayed match; its slider has still been moved to the
        // sign in the row.
        m_results[i]->setText(unplayed[i] ? QString() : QString(QChar(signChar(row[i]))));
    }
}

void ResultRowColumn::onResultSliderMoved(int match, int value)
{
    // A position that stands for no sign is dropped without a signal.
    if (const auto sign = resultSignForSliderValue(value)) {
        emit resultSignChosen(match, *sign);
    }
}
