// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"

#include <QObject>

#include <array>
#include <optional>
#include <string>

class QLabel;
class QScrollBar;
class QWidget;

// The left-hand rows of the window: per match a sign slider, the match number and the sign code
// the slider stands for. It shows the week's codes and reports the player's choices; the codes
// themselves live in the week.
class SignEntryColumn : public QObject {
    Q_OBJECT

public:
    explicit SignEntryColumn(QWidget* form);

    QScrollBar* slider(int match) const;

    // Puts every slider where its code stands and writes the codes, without reporting choices.
    void showSignCodes(const trivane::SignCodeRow& codes);
    // Names each match, as a fetched result gives them, in its number's tooltip and description;
    // nullopt gives the numbers back their plain descriptions.
    void showMatchNames(const std::optional<std::array<std::string, trivane::kMatchCount>>& names);

signals:
    void signCodeChosen(int match, const trivane::SignCode& code);

private:
    void onSignSliderMoved(int match, int value);

    std::array<QScrollBar*, trivane::kMatchCount> m_sliders{};
    std::array<QLabel*, trivane::kMatchCount> m_codes{};
    std::array<QLabel*, trivane::kMatchCount> m_numbers{};
};
