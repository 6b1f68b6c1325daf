// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/operator/Draw.h"

#include <QTableWidget>

#include <optional>

class QLabel;

// The draw's matches in the panel, one row level with each sign slider: the teams, how the
// public has played them and the odds, under "Svenska folket" and "Odds" headings that stand on
// the parent a row above the table. A draw under way or settled has the score of each match
// after its teams ("Ställning"). Laid out in the form's units, so that it scales with the form.
class MatchTable : public QTableWidget {
    Q_OBJECT

public:
    // Placed on `parent` with its top left corner at `left`, `top`, in layout units.
    MatchTable(QWidget* parent, int left, int top);

    // Shows the draw's matches, each with the player's own percentages in its odds cells where
    // he gave them; keeps those shown for the same draw and percentages at the same zoom.
    void render(const std::optional<trivane::Draw>& draw, const trivane::OwnPercentRow& own = {});
    // The scores in "Ställning" of a draw under way or settled.
    void renderScores(const std::optional<trivane::Draw>& draw);
    // A draw under way or settled: its matches have a state of play and a score.
    static bool hasScores(const std::optional<trivane::Draw>& draw);

    // The pixels the teams' column lacks at its layout width to show every name of the draw
    // shown whole; 0 when they all fit.
    int namesShortfall() const;
    // Makes the table `pixels` wider than its layout width, all of it the teams', with the
    // headings above it moved along; the names are fitted to the column anew.
    void widen(int pixels);

signals:
    // A double-click on one of match 1..13's odds cells.
    void oddsDoubleClicked(int match);

private:
    void sizeTable();
    void buildHeadings();
    void showScoreColumn(bool shown);
    void fitScoreColumn();
    void showMatch(int row, const trivane::DrawMatch& match,
                   const std::optional<trivane::OwnPercent>& own);
    void showMatches();
    // The teams' column at its layout width, in pixels at the zoom.
    int layoutMatchColumn() const;

    // The draw the table shows, so that a slider move refills nothing.
    std::optional<trivane::Draw> m_shown;
    trivane::OwnPercentRow m_shownOwn{};
    int m_sizedAt = 0; // the zoom the rows and columns were sized for
    QLabel* m_publicHeading = nullptr;
    QLabel* m_oddsHeading = nullptr;
    int m_widened = 0; // pixels beyond the layout width
};
