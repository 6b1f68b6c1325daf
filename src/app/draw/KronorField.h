// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

// A figure of the panel in whole kronor that the expected payout is worked out for: the
// turnover at close of play ("Omsättning vid spelstopp") or the jackpot ("Jackpott till 13
// rätt"). It shows the week's figure, grouped in threes, and says when the player types
// another; what the player is typing is never written over while it reads as the same figure.
class KronorField : public QLineEdit {
    Q_OBJECT

public:
    // `name` is its object name, `accessibleName` what a screen reader calls it.
    KronorField(QWidget* parent, const QString& name, const QString& accessibleName);

    // The week's figure; nullopt: empty, unless the player's text already reads as no figure.
    void show(const std::optional<std::int64_t>& kronor);

signals:
    // The figure the player's text reads as; nullopt for an empty field or text that is no
    // number.
    void kronorTyped(const std::optional<std::int64_t>& kronor);

private:
    void onTextTyped(const QString& text);
    void onEditingFinished();
};
