// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

// "Omsättning vid spelstopp": the turnover the expected payout is worked out for, in whole
// kronor. It shows the week's figure, grouped in threes, and says when the player types
// another; what the player is typing is never written over while it reads as the same figure.
class TurnoverField : public QLineEdit {
    Q_OBJECT

public:
    explicit TurnoverField(QWidget* parent = nullptr);

    // The week's turnover at close of play; nullopt: empty, unless the player's text already
    // reads as no figure.
    void show(const std::optional<std::int64_t>& kronor);

signals:
    // The figure the player's text reads as; nullopt for an empty field or text that is no
    // number.
    void turnoverTyped(const std::optional<std::int64_t>& kronor);

private:
    void onTextTyped(const QString& text);
    void onEditingFinished();
};
