// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"
#include "core/week/Week.h"

#include <QDockWidget>

#include <array>
#include <optional>

class ForecastView;
class QLabel;
class QTableWidget;
class TurnoverField;

// "Omgången", to the left of the form: the week's draw (its number, the close of play, the
// turnover), a table of its matches with how the public has played them and the odds, each
// match's row level with its sign slider, and under it the system's chance from the odds for
// the signs on screen and what the system is worth (ForecastView), for the turnover at close
// of play in its field. A draw under way or settled has the score of each match after its
// teams ("Ställning"), and under the table how far it has come. Laid out in the form's units, so
// that it scales with the form.
class DrawPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit DrawPanel(QWidget* parent = nullptr);

    // The table of the matches; the keyboard reaches it after the form's controls.
    QTableWidget* table() const { return m_table; }
    // "Omsättning vid spelstopp", which the player may type into at any time.
    TurnoverField* turnoverField() const { return m_turnoverField; }

    // Shows the week's draw and the chance of its signs when `wanted`; hidden without a draw.
    void render(const trivane::Week& week, bool wanted);
    // After render: the scores of a draw under way or settled in "Ställning", and under the
    // table the follower's line and how far the best coupon has come.
    void renderFollowing(const trivane::Week& week, const QString& followLine);

private:
    void sizeTable();
    void buildHeadings(QWidget* content);
    void buildTurnoverField(QWidget* content);
    void buildTable(QWidget* content);
    void buildChance(QWidget* content);
    void showScoreColumn(bool shown);
    void fitScoreColumn(const std::optional<trivane::Draw>& draw);
    // A draw under way or settled: its matches have a state of play and a score.
    static bool hasScores(const std::optional<trivane::Draw>& draw);
    void buildFollowLines();
    void showDraw(const trivane::Draw& draw);
    void showMatch(int row, const trivane::DrawMatch& match);

    QLabel* m_number = nullptr;
    QLabel* m_close = nullptr;
    QLabel* m_turnover = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_chanceHeading = nullptr;
    std::array<QLabel*, 4> m_chance{};
    TurnoverField* m_turnoverField = nullptr;
    ForecastView* m_forecast = nullptr;
    QLabel* m_followLine = nullptr;
    QLabel* m_bestCoupon = nullptr;
    // The draw the table shows, so that a slider move refills only the chance lines.
    std::optional<trivane::Draw> m_shown;
    int m_sizedAt = 0; // the zoom the table's rows and columns were sized for
};
