#include "signentry/SignEntryColumn.h"

#include "window/LayoutUnits.h"

#include <QLabel>
#include <QScrollBar>

#include <stdexcept>

using namespace trivane;

SignEntryColumn::SignEntryColumn(QWidget* form)
    : QObject(form)
{
    for (int match = 1; match <= kMatchCount; ++match) {
        const auto i = static_cast<std::size_t>(match - 1);

        auto* slider = LayoutUnits::newSlider(form, QStringLiteral("HScroll%1").arg(match),
                                              kSignSliderMinimum, kSignSliderMaximum,
                                              QStringLiteral("Tecken match %1").arg(match));
        LayoutUnits::place(slider, 120, LayoutUnits::matchRowTop(match), 615, 255);
        connect(slider, &QScrollBar::valueChanged, this,
                [this, match] { emit signSliderChanged(match); });
        m_sliders[i] = slider;

        auto* number = new QLabel(QString::number(match), form);
        number->setObjectName(QStringLiteral("Label%1").arg(match + 2));
        number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        number->setAccessibleDescription(QStringLiteral("Matchnummer %1").arg(match));
        LayoutUnits::place(number, 720, LayoutUnits::matchRowTop(match), 255, 255);
        m_numbers[i] = number;

        auto* code = new QLabel(form);
        code->setObjectName(QStringLiteral("Label%1").arg(match + 15));
        code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        code->setAccessibleDescription(QStringLiteral("Teckenkod match %1").arg(match));
        LayoutUnits::place(code, 1080, LayoutUnits::matchRowTop(match), 495, 255);
        m_codes[i] = code;
    }
}

QScrollBar* SignEntryColumn::slider(int match) const
{
    return m_sliders.at(static_cast<std::size_t>(match - 1));
}

void SignEntryColumn::showSignCode(int match)
{
    const auto code = signCodeForSliderValue(slider(match)->value());
    if (code) {
        setSignCodeCaption(match, QString::fromStdString(code->text()));
    }
}

void SignEntryColumn::setSignCodeCaption(int match, const QString& caption)
{
    m_codes.at(static_cast<std::size_t>(match - 1))->setText(caption);
}

SignCodeRow SignEntryColumn::signCodes() const
{
    SignCodeRow codes;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto code = SignCode::fromText(m_codes[i]->text().toStdString());
        if (!code) {
            throw std::logic_error("a sign code label holds no sign code");
        }
        codes[i] = *code;
    }
    return codes;
}
