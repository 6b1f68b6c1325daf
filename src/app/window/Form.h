// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/week/Week.h"

#include <QWidget>

#include <optional>

class CouponBoard;
class QLabel;
class QPushButton;
class ResultRowColumn;
class SignEntryColumn;

// The program's fixed form, laid out as it always was: the title and the instructions, the
// sign entry, the result row, the coupon board, the rows-and-cost line and the four buttons.
// It shows one week; the window decides which and handles what the player does.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    SignEntryColumn* signEntry() const { return m_signEntry; }
    ResultRowColumn* resultRow() const { return m_resultRow; }
    QPushButton* klarButton() const { return m_klarButton; }
    QPushButton* quitButton() const { return m_quitButton; }
    QPushButton* rattaButton() const { return m_rattaButton; }
    QPushButton* exportButton() const { return m_exportButton; }

    // Shows the week: its signs and result row, and its system with the grading when there;
    // each match number named when names are given.
    void render(const trivane::Week& week, const std::optional<trivane::Week::MatchNames>& names);

private:
    void buildPermanentControls();
    void buildButtons();
    void chainTabOrder();

    SignEntryColumn* m_signEntry = nullptr;
    ResultRowColumn* m_resultRow = nullptr;
    CouponBoard* m_board = nullptr;
    QLabel* m_rowInfo = nullptr;
    QPushButton* m_klarButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QPushButton* m_rattaButton = nullptr;
    QPushButton* m_exportButton = nullptr;
};
