// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"

#include <QObject>

#include <array>

class QLabel;
class QScrollBar;
class QWidget;

// The result row beside the sign codes: per match a small slider and the sign it stands for,
// and below them the legend of the grading colours. It shows the week's result row and
// reports the player's choices; the row itself lives in the week.
class ResultRowColumn : public QObject {
    Q_OBJECT

public:
    explicit ResultRowColumn(QWidget* form);

    QScrollBar* slider(int match) const;

    void setLegendVisible(bool visible);
    void setRowVisible(bool visible);

    // Puts every slider where its result stands and writes the signs, without reporting choices;
    // an unplayed match shows no sign and its slider stands greyed.
    void showResultRow(const trivane::ResultRow& row, const trivane::UnplayedMatches& unplayed);

signals:
    void resultSignChosen(int match, trivane::Sign sign);

private:
    void onResultSliderMoved(int match, int value);

    std::array<QScrollBar*, trivane::kMatchCount> m_sliders{};
    std::array<QLabel*, trivane::kMatchCount> m_results{};
    std::array<QLabel*, 4> m_legend{};
};
