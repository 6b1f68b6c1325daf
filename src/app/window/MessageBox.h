// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace MessageBox {

// Every message of the program: modal, one OK button, no icon, titled "Trivane".
void show(QWidget* parent, const QString& text);

} // namespace MessageBox
