// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

void show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TrivaneMessage"));
    // A box is a window of its own and would take the desktop's font, not the program's.
    if (parent != nullptr) {
        box.setFont(parent->window()->font());
    }
    box.exec();
}

} // namespace MessageBox
