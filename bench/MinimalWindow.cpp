// The smallest Qt program that shows what Hanum shows at start: a window with two fields.
#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hanum"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPlainTextEdit);
    layout->addWidget(new QPlainTextEdit);
    window.resize(286, 343);
    window.show();
    return QApplication::exec();
}
