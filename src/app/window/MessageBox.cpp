#include "app/window/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

void show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("TrivaneMessage"));
    box.exec();
}

} // namespace MessageBox
