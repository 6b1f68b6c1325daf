// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the draw number whose result, or whose matches, to fetch. It opens at once, empty or
// with the number the player typed last time; the draw of the week fills it when the look-up
// answers, unless the player has typed a number. An empty field says why it is empty: the
// look-up is under way, or the number is the player's to write (with the reason beneath when
// the look-up found none).
class FetchResultDialog : public QDialog {
    Q_OBJECT

public:
    enum class Asking { Result, Matches };

    explicit FetchResultDialog(QWidget* parent = nullptr, Asking asking = Asking::Result);

    // The look-up of the draw of the week has begun.
    void lookingUp();
    // The look-up's answer; ignored once the player has typed.
    void suggestDraw(int drawNumber);
    // The look-up found no draw, for `reason`, shown beneath the field.
    void lookUpFailed(const QString& reason);
    std::optional<int> drawNumber() const;
    // A number the player typed before, kept as typed: the look-up does not replace it.
    void setTypedDraw(int drawNumber);
    // The number in the field when the player typed it; nullopt for the look-up's.
    std::optional<int> typedDraw() const;

private slots:
    void onNumberEdited();

private:
    QLineEdit* m_number = nullptr;
    QLabel* m_lookUpReason = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_edited = false;
};
