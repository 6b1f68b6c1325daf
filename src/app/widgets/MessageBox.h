// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace MessageBox {

// Every message of the program: modal, one OK button, no icon, titled "Trivane".
void show(QWidget* parent, const QString& text);

// For tests: while set, each box is made as usual and handed to `answer` instead of being
// shown, so a test reads and answers it without waiting for a modal loop. An empty function
// shows boxes again.
void setTestAnswer(std::function<void(QMessageBox& box)> answer);

} // namespace MessageBox
