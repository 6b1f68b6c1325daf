// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace MessageBox {

// Every message of the program: modal, one OK button, no icon, titled "Trivane".
void show(QWidget* parent, const QString& text);

// A question with two answers, as buttons of their own: `yes` ("Ersätt") and "Avbryt". True
// when the player chose `yes`; "Avbryt", Escape and closing the box answer no, and "Avbryt" is
// the default, so that nothing is lost by a key pressed in passing.
bool ask(QWidget* parent, const QString& text, const QString& yes);

// For tests: while set, each box is made as usual and handed to `answer` instead of being
// shown, so a test reads and answers it without waiting for a modal loop: a question is
// answered by clicking one of its buttons, and one left unanswered is cancelled. An empty
// function shows boxes again.
void setTestAnswer(std::function<void(QMessageBox& box)> answer);

} // namespace MessageBox
