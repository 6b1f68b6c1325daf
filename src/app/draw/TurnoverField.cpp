// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/TurnoverField.h"

#include "core/forecast/ForecastTexts.h"

using namespace trivane;

namespace {

std::optional<std::int64_t> figureOf(const QString& text)
{
    return parseTurnoverField(text.toStdString());
}

QString shown(std::int64_t kronor)
{
    return QString::fromStdString(turnoverFieldText(kronor));
}

} // namespace

TurnoverField::TurnoverField(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("closingTurnover"));
    setAccessibleName(QStringLiteral("Omsättning vid spelstopp"));
    setAccessibleDescription(QStringLiteral("Hela kronor"));
    setAlignment(Qt::AlignRight);
    // Thirteen digits and their blanks are more than any week's turnover.
    setMaxLength(24);
    connect(this, &QLineEdit::textEdited, this, &TurnoverField::onTextTyped);
    connect(this, &QLineEdit::editingFinished, this, &TurnoverField::onEditingFinished);
}

void TurnoverField::show(const std::optional<std::int64_t>& kronor)
{
    if (figureOf(text()) == kronor) {
        return;
    }
    setText(kronor ? shown(*kronor) : QString());
}

void TurnoverField::onTextTyped(const QString& text)
{
    emit turnoverTyped(figureOf(text));
}

void TurnoverField::onEditingFinished()
{
    // Grouped as the panel writes numbers once the player is done; the figure stays the same.
    if (const auto kronor = figureOf(text())) {
        setText(shown(*kronor));
    }
}
