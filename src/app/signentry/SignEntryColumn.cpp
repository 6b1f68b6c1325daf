// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/signentry/SignEntryColumn.h"

#include "app/widgets/FormNames.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/PlainText.h"
#include "core/signentry/SignSlider.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace trivane;

namespace {

// Each position's code as a screen reader should say it: "U  2" as "U 2", "S1  " as "S1".
QStringList spokenSignCodes()
{
    // Goes through the values in ascending order, so the text for a value stands at index value -
    // kSignSliderMinimum.
    QStringList spoken;
    for (int value = kSignSliderMinimum; value <= kSignSliderMaximum; ++value) {
        // The result is used without a check, so each value in the slider's range must have a
        // code.
        spoken << QString::fromStdString(signCodeForSliderValue(value)->text()).simplified();
    }
    return spoken;
}

} // namespace

// Builds one row of slider, number and code label per match. The widgets are children of `form`,
// which deletes them; the arrays only point to them, with match 1 at index 0.
SignEntryColumn::SignEntryColumn(QWidget* form)
    : QObject(form)
{
    const QStringList spoken = spokenSignCodes();
    for (int match = 1; match <= kMatchCount; ++match) {
        const auto i = static_cast<std::size_t>(match - 1);

        auto* slider = LayoutUnits::newSlider(form, FormNames::signSlider(match),
                                              kSignSliderMinimum, kSignSliderMaximum,
                                              QStringLiteral("Tecken match %1").arg(match), spoken);
        LayoutUnits::place(slider, 120, LayoutUnits::matchRowTop(match), 615, 255);
        // `match` is captured by value so each slider goes on reporting its own row after the
        // loop. With `this` as the context, the connection ends when the column is destroyed.
        connect(slider, &QScrollBar::valueChanged, this,
                [this, match](int value) { onSignSliderMoved(match, value); });
        m_sliders[i] = slider;

        auto* number = new QLabel(QString::number(match), form);
        number->setObjectName(FormNames::matchNumber(match));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        number->setAccessibleDescription(QStringLiteral("Matchnummer %1").arg(match));
        LayoutUnits::place(number, 720, LayoutUnits::matchRowTop(match), 255, 255);
        m_numbers[i] = number;

        auto* code = new QLabel(form);
        code->setObjectName(FormNames::signCode(match));
        code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        code->setAccessibleDescription(QStringLiteral("Teckenkod match %1").arg(match));
        LayoutUnits::place(code, 1080, LayoutUnits::matchRowTop(match), 495, 255);
        m_codes[i] = code;
    }
}

// `match` counts from 1. For 0 the index wraps to a huge number, and at() throws for that as for a
// match above kMatchCount.
QScrollBar* SignEntryColumn::slider(int match) const
{
    return m_sliders.at(static_cast<std::size_t>(match - 1));
}

void SignEntryColumn::showSignCodes(const SignCodeRow& codes)
{
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Without the blocker, setValue would emit valueChanged and onSignSliderMoved would report
        // the week's own code as a choice by the player. It lasts for one pass, so the slider
        // reports again afterwards.
        const QSignalBlocker blocker(m_sliders[i]);
        m_sliders[i]->setValue(sliderValueForSignCode(codes[i]));
        m_codes[i]->setText(QString::fromStdString(codes[i].text()));
    }
}

void SignEntryColumn::showMatchNames(
    const std::optional<std::array<std::string, kMatchCount>>& names)
{
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        const QString plain = QStringLiteral("Matchnummer %1").arg(i + 1);
        // With names, the third row reads "Matchnummer 3: " followed by the name at index 2;
        // without them it is the text the constructor gave.
        const QString named =
            names ? plain + QStringLiteral(": ") + QString::fromStdString((*names)[i]) : plain;
        m_numbers[i]->setAccessibleDescription(named);
        // An empty string takes away the tooltip left by earlier names.
        m_numbers[i]->setToolTip(names ? plainToolTip(named) : QString());
    }
}

// Passes the choice on and leaves the code label as it was; the label's text changes when
// showSignCodes is called.
void SignEntryColumn::onSignSliderMoved(int match, int value)
{
    if (const auto code = signCodeForSliderValue(value)) {
        emit signCodeChosen(match, *code);
    }
}
