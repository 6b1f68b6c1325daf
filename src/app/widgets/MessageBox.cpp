// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace MessageBox {

namespace {
std::function<void(QMessageBox&)>& testAnswer()
{
    static std::function<void(QMessageBox&)> answer;
    return answer;
}

void prepare(QMessageBox& box, QWidget* parent)
{
    box.setObjectName(QStringLiteral("TrivaneMessage"));
    // Shown as written: a file name or a name from the network is no markup.
    box.setTextFormat(Qt::PlainText);
    // A box is a window of its own and would take the desktop's font, not the program's.
    if (parent != nullptr) {
        box.setFont(parent->window()->font());
    }
}

void run(QMessageBox& box)
{
    if (testAnswer()) {
        testAnswer()(box);
        return;
    }
    box.exec();
}
} // namespace

void show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::Ok, parent);
    prepare(box, parent);
    run(box);
}

bool ask(QWidget* parent, const QString& text, const QString& yes)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::NoButton,
                    parent);
    prepare(box, parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Avbryt"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    run(box);
    return box.clickedButton() == yesButton;
}

void setTestAnswer(std::function<void(QMessageBox& box)> answer)
{
    testAnswer() = std::move(answer);
}

} // namespace MessageBox
