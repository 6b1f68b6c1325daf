// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/operator/Draw.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// "Egna procent": the draw's 13 matches, each with its chances of 1, X and 2 in whole percent
// and "Egna", checked for the matches whose percentages are the player's own. A match starts
// from its own percentages, else from what the odds give; typing in a match checks its "Egna",
// and unchecking it puts the odds' figures back. "Återställ oddsen" unchecks every match. "OK"
// takes the rows only when every own row is three whole numbers summing to 100; else it says
// which match is wrong, marks that row, and stays open.
class OwnPercentDialog : public QDialog {
    Q_OBJECT

public:
    OwnPercentDialog(const trivane::Draw& draw, const trivane::OwnPercentRow& own,
                     QWidget* parent = nullptr);

    // Opens the editor over `parent` with the keyboard in match `focusMatch`'s first field (1..13;
    // 0 for the first match); the rows the player accepted, nullopt after "Avbryt".
    static std::optional<trivane::OwnPercentRow> ask(QWidget* parent, const trivane::Draw& draw,
                                                     const trivane::OwnPercentRow& own,
                                                     int focusMatch = 0);
    // For tests: while set, `onOpen` runs as soon as the editor stands open, inside its modal
    // loop, to play the player's part there.
    static void setTestHook(std::function<void(OwnPercentDialog&)> onOpen);

    // The rows as accepted; valid once "OK" has closed the editor.
    const trivane::OwnPercentRow& ownPercent() const { return m_accepted; }
    // Match 1..13's field for sign 0 (1), 1 (X) or 2 (2), and its "Egna".
    QLineEdit* field(int match, int sign) const;
    QCheckBox* ownBox(int match) const;

    void accept() override;

private slots:
    void onResetOddsClicked();

private:
    void onFieldEdited(int match);
    void onOwnToggled(int match, bool own);
    void showOdds(int match);
    void markRow(int match, bool wrong);

    trivane::Draw m_draw;
    std::array<std::array<QLineEdit*, 3>, trivane::kMatchCount> m_fields{};
    std::array<QCheckBox*, trivane::kMatchCount> m_own{};
    QLabel* m_fault = nullptr;
    trivane::OwnPercentRow m_accepted{};
};
