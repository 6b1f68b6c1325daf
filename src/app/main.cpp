#include "app/window/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trivane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trivane"));
    MainWindow window;
    window.show();
    return QApplication::exec();
}
