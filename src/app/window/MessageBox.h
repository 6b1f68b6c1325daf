#pragma once

#include <QString>

class QWidget;

namespace MessageBox {

// Every message of the program: modal, one OK button, no icon, titled "Trivane".
void show(QWidget* parent, const QString& text);

} // namespace MessageBox
