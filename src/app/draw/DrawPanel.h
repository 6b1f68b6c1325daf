// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"
#include "core/week/Week.h"

#include <QDockWidget>

#include <array>
#include <optional>

class ForecastView;
class MatchTable;
class QLabel;
class QTableWidget;
class TurnoverField;

// "Omgången", to the left of the form: the week's draw (its number, the close of play, the
// turnover), the table of its matches (MatchTable), and under it the system's chance from the
// odds for the signs on screen and what the system is worth (ForecastView), for the turnover at
// close of play in its field. Under the table of a draw under way or settled, how far it has
// come. Laid out in the form's units, so that it scales with the form.
class DrawPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit DrawPanel(QWidget* parent = nullptr);

    // The table of the matches; the keyboard reaches it after the form's controls.
    QTableWidget* table() const;
    // "Omsättning vid spelstopp", which the player may type into at any time.
    TurnoverField* turnoverField() const { return m_turnoverField; }

    // Shows the week's draw and the chance of its signs when `wanted`; hidden without a draw.
    void render(const trivane::Week& week, bool wanted);
    // After render: the scores of a draw under way or settled in the table, and under it the
    // follower's line and how far the best coupon has come.
    void renderFollowing(const trivane::Week& week, const QString& followLine);

private:
    void buildHeadings(QWidget* content);
    void buildTurnoverField(QWidget* content);
    void buildChance(QWidget* content);
    void buildFollowLines();
    void showHeadings(const trivane::Draw& draw);

    QLabel* m_number = nullptr;
    QLabel* m_close = nullptr;
    QLabel* m_turnover = nullptr;
    MatchTable* m_table = nullptr;
    QLabel* m_chanceHeading = nullptr;
    std::array<QLabel*, 4> m_chance{};
    TurnoverField* m_turnoverField = nullptr;
    ForecastView* m_forecast = nullptr;
    QLabel* m_followLine = nullptr;
    QLabel* m_bestCoupon = nullptr;
    QWidget* m_chanceBox = nullptr;
    // Whether the panel has grown to hold the following lines.
    bool m_followRoom = false;
};
