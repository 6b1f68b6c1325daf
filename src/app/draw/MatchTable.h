// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"

#include <QTableWidget>

#include <optional>

// The draw's matches in the panel, one row level with each sign slider: the teams, how the
// public has played them and the odds, under "Svenska folket" and "Odds" headings that stand on
// the parent a row above the table. A draw under way or settled has the score of each match
// after its teams ("Ställning"). Laid out in the form's units, so that it scales with the form.
class MatchTable : public QTableWidget {
    Q_OBJECT

public:
    // Placed on `parent` with its top left corner at `left`, `top`, in layout units.
    MatchTable(QWidget* parent, int left, int top);

    // Shows the draw's matches; keeps those shown for the same draw at the same zoom.
    void render(const std::optional<trivane::Draw>& draw);
    // The scores in "Ställning" of a draw under way or settled.
    void renderScores(const std::optional<trivane::Draw>& draw);
    // A draw under way or settled: its matches have a state of play and a score.
    static bool hasScores(const std::optional<trivane::Draw>& draw);

private:
    void sizeTable();
    void buildHeadings();
    void showScoreColumn(bool shown);
    void fitScoreColumn(const std::optional<trivane::Draw>& draw);
    void showMatch(int row, const trivane::DrawMatch& match);

    // The draw the table shows, so that a slider move refills nothing.
    std::optional<trivane::Draw> m_shown;
    int m_sizedAt = 0; // the zoom the rows and columns were sized for
};
