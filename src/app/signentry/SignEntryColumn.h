#pragma once

#include "signentry/SignCode.h"

#include <QObject>

#include <array>

class QLabel;
class QScrollBar;
class QWidget;

// The left-hand rows of the window: per match a sign slider, the match number and the sign code
// it chose. The code labels' captions are where the chosen codes live.
class SignEntryColumn : public QObject {
    Q_OBJECT

public:
    explicit SignEntryColumn(QWidget* form);

    QScrollBar* slider(int match) const;

    // Writes the code of the slider's value into the match's label.
    void showSignCode(int match);
    void setSignCodeCaption(int match, const QString& caption);

    // The 13 codes as the labels show them, match 1 first.
    trivane::SignCodeRow signCodes() const;

signals:
    void signSliderChanged(int match);

private:
    std::array<QScrollBar*, trivane::kMatchCount> m_sliders{};
    std::array<QLabel*, trivane::kMatchCount> m_numbers{};
    std::array<QLabel*, trivane::kMatchCount> m_codes{};
};
