// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"
#include "core/season/SeasonWeek.h"
#include "core/week/Week.h"

#include <QDockWidget>

#include <array>
#include <optional>

class ForecastView;
class MatchTable;
class QLabel;
class QTableWidget;
class KronorField;

// "Omgången", to the left of the form: the week's draw (its number, the close of play, the
// turnover), the table of its matches (MatchTable), and under it the system's chance from the
// odds (or the player's own percentages) for the signs on screen and what the system is worth
// (ForecastView), for the turnover at close of play and the jackpot in their fields; under the
// turnover, in small type, where a figure the program filled in came from. Under the table of a
// draw under way or settled, how far it has come. Laid out in the form's units, so that it scales
// with the form, and wider where the screen has room for long names.
class DrawPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit DrawPanel(QWidget* parent = nullptr);

    // The table of the matches; the keyboard reaches it after the form's controls.
    QTableWidget* table() const;
    // "Omsättning vid spelstopp" and "Jackpott till 13 rätt", which the player may type into
    // at any time.
    KronorField* turnoverField() const { return m_turnoverField; }
    KronorField* jackpotField() const { return m_jackpotField; }

    // Shows the week's draw and the chance of its signs when `wanted`; hidden without a draw.
    void render(const trivane::Week& week, bool wanted);
    // After render: the scores of a draw under way or settled in the table, and under it the
    // follower's line and how far the best coupon has come.
    void renderFollowing(const trivane::Week& week, const QString& followLine);
    // After both: widens the panel by up to `spare` pixels, as far as the table needs to show
    // every team's name whole. The pixels the panel now stands beyond its layout width.
    void offerWidth(int spare);
    int widening() const;
    // What the panel shows the week's system is worth, while those figures are its own.
    std::optional<trivane::SeasonForecast> shownWorth(const trivane::Week& week) const;

signals:
    // A double-click on match 1..13's odds: the player wants to give his own percentages.
    void ownPercentAsked(int match);

private:
    void buildHeadings(QWidget* content);
    void buildFigureFields(QWidget* content);
    void buildChance(QWidget* content);
    void buildFollowLines();
    void showHeadings(const trivane::Draw& draw);

    QLabel* m_number = nullptr;
    QLabel* m_close = nullptr;
    QLabel* m_turnover = nullptr;
    MatchTable* m_table = nullptr;
    QLabel* m_chanceHeading = nullptr;
    std::array<QLabel*, 4> m_chance{};
    KronorField* m_turnoverField = nullptr;
    QLabel* m_turnoverSource = nullptr;
    KronorField* m_jackpotField = nullptr;
    ForecastView* m_forecast = nullptr;
    QLabel* m_followLine = nullptr;
    QLabel* m_bestCoupon = nullptr;
    QWidget* m_chanceBox = nullptr;
    // Whether the panel has grown to hold the following lines.
    bool m_followRoom = false;
};
