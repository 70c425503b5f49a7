// The yardstick for Hanum's start-up time and memory: the plain Qt window shown, and nothing
// else. What Hanum takes beyond this is the cost of its own code.
#include <QApplication>
#include <QWidget>

#include "ReferenceWindow.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    BuildReferenceWindow(window);
    window.show();
    return QApplication::exec();
}
