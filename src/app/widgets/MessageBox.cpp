// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {
std::function<void(QMessageBox&)>& testAnswer()
{
    static std::function<void(QMessageBox&)> answer;
    return answer;
}
} // namespace

void show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TrivaneMessage"));
    // Shown as written: a file name or a name from the network is no markup.
    box.setTextFormat(Qt::PlainText);
    // A box is a window of its own and would take the desktop's font, not the program's.
    if (parent != nullptr) {
        box.setFont(parent->window()->font());
    }
    if (testAnswer()) {
        testAnswer()(box);
        return;
    }
    box.exec();
}

void setTestAnswer(std::function<void(QMessageBox& box)> answer)
{
    testAnswer() = std::move(answer);
}

} // namespace MessageBox
