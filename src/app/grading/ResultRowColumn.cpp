#include "grading/ResultRowColumn.h"

#include "window/LayoutUnits.h"

#include <QLabel>
#include <QScrollBar>

#include <stdexcept>

using namespace trivane;

namespace {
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
    for (int match = 1; match <= kMatchCount; ++match) {
        const auto i = static_cast<std::size_t>(match - 1);

        auto* slider = LayoutUnits::newSlider(form, QStringLiteral("HScroll%1").arg(match + 13),
                                              kResultSliderMinimum, kResultSliderMaximum,
                                              QStringLiteral("Resultat match %1").arg(match));
        LayoutUnits::place(slider, 1680, LayoutUnits::matchRowTop(match), 615, 255);
        slider->hide();
        connect(slider, &QScrollBar::valueChanged, this,
                [this, match] { onResultSliderChanged(match); });
        m_sliders[i] = slider;

        auto* result = new QLabel(QStringLiteral("1"), form);
        result->setObjectName(QStringLiteral("ra%1").arg(match));
        result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        result->setAccessibleDescription(QStringLiteral("Resultat match %1").arg(match));
        LayoutUnits::place(result, 2280, LayoutUnits::matchRowTop(match), 255, 255);
        result->hide();
        m_results[i] = result;
    }

    for (std::size_t i = 0; i < kLegend.size(); ++i) {
        const LegendEntry& entry = kLegend[i];
        auto* label = new QLabel(QString::fromUtf8(entry.caption), form);
        label->setObjectName(QStringLiteral("c%1").arg(entry.count));
        label->setAlignment(entry.count == 13 ? Qt::AlignHCenter | Qt::AlignTop
                                              : Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleDescription(QStringLiteral("Färgförklaring"));
        const Rgb colour = *gradeColour(entry.count);
        LayoutUnits::setBackground(label, QColor(colour.red, colour.green, colour.blue));
        LayoutUnits::place(label, 1680, 6000 + 240 * static_cast<int>(i), 975, 255);
        label->hide();
        m_legend[i] = label;
    }
}

QScrollBar* ResultRowColumn::slider(int match) const
{
    return m_sliders.at(static_cast<std::size_t>(match - 1));
}

void ResultRowColumn::hideLegend()
{
    for (QLabel* label : m_legend) {
        label->hide();
    }
}

void ResultRowColumn::showLegend()
{
    for (QLabel* label : m_legend) {
        label->show();
    }
}

void ResultRowColumn::hideRow()
{
    for (QLabel* result : m_results) {
        result->hide();
    }
    for (QScrollBar* slider : m_sliders) {
        slider->hide();
    }
}

void ResultRowColumn::showRow()
{
    for (QLabel* result : m_results) {
        result->show();
    }
    for (QScrollBar* slider : m_sliders) {
        slider->show();
    }
}

ResultRow ResultRowColumn::resultRow() const
{
    ResultRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QString caption = m_results[i]->text();
        const auto sign = caption.size() == 1
                              ? signFromChar(static_cast<char>(caption.at(0).toLatin1()))
                              : std::nullopt;
        if (!sign) {
            throw std::logic_error("a result label holds no result sign");
        }
        row[i] = *sign;
    }
    return row;
}

void ResultRowColumn::onResultSliderChanged(int match)
{
    const auto sign = resultSignForSliderValue(slider(match)->value());
    if (sign) {
        m_results.at(static_cast<std::size_t>(match - 1))->setText(QString(QChar(signChar(*sign))));
    }
}
