// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/KronorField.h"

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

KronorField::KronorField(QWidget* parent, const QString& name, const QString& accessibleName)
    : QLineEdit(parent)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setAccessibleDescription(QStringLiteral("Hela kronor"));
    setAlignment(Qt::AlignRight);
    // Thirteen digits and their blanks are more than any week's turnover.
    setMaxLength(24);
    connect(this, &QLineEdit::textEdited, this, &KronorField::onTextTyped);
    connect(this, &QLineEdit::editingFinished, this, &KronorField::onEditingFinished);
}

void KronorField::show(const std::optional<std::int64_t>& kronor)
{
    if (figureOf(text()) == kronor) {
        return;
    }
    setText(kronor ? shown(*kronor) : QString());
}

void KronorField::onTextTyped(const QString& text)
{
    emit kronorTyped(figureOf(text));
}

void KronorField::onEditingFinished()
{
    // Grouped as the panel writes numbers once the player is done; the figure stays the same.
    if (const auto kronor = figureOf(text())) {
        setText(shown(*kronor));
    }
}
