#pragma once

#include "grading/Grading.h"

#include <QObject>

#include <array>

class QLabel;
class QScrollBar;
class QWidget;

// The result row beside the sign codes: per match a small slider and the sign it stands for,
// and below them the legend of the grading colours. The labels' captions are the result row.
class ResultRowColumn : public QObject {
    Q_OBJECT

public:
    explicit ResultRowColumn(QWidget* form);

    QScrollBar* slider(int match) const;

    void hideLegend();
    void showLegend();
    void hideRow();
    void showRow();

    // The result row as the labels show it, match 1 first.
    trivane::ResultRow resultRow() const;

private slots:
    void onResultSliderChanged(int match);

private:
    std::array<QScrollBar*, trivane::kMatchCount> m_sliders{};
    std::array<QLabel*, trivane::kMatchCount> m_results{};
    std::array<QLabel*, 4> m_legend{};
};
