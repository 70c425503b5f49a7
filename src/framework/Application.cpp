#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QThread>
#include <QTimer>

#include "EditCommands.h"
#include "Resources.h"

namespace fw {

namespace {
Application *instance = nullptr;

// Both drawings of the icon, so that a window manager takes the one with the pixels its
// screen needs: Qt hands it the icon at each size it holds.
void SetWindowIcon(const QString &fileName)
{
    QIcon icon;
    if (const auto folder = ResourcesFolder(); folder && !fileName.isEmpty()) {
        const QString path = folder->Child(fileName).Path();
        for (const QString &file : {path, DoubleSizePath(path)}) {
            QImage image;
            if (!QImageReader(file).read(&image))
                continue;
            // Held by its pixels (64, 128): the icon picks the size a screen's scale asks for.
            image.setDevicePixelRatio(1);
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    QApplication::setWindowIcon(icon);
}
} // namespace

Application::Application() { instance = this; }

Application::~Application()
{
    if (instance == this)
        instance = nullptr;
}

Application *Application::Instance() { return instance; }

void Application::SetMenuBar(fw::MenuBar *bar)
{
    menuBar_ = bar;
    RefreshEditCommands();
}

void Application::AddMenuHandler(const QString &itemName, std::function<bool()> handler) { handlers_.insert(itemName, std::move(handler)); }

void Application::ChooseMenuItem(const QString &itemName)
{
    const auto found = handlers_.constFind(itemName);
    if (found != handlers_.constEnd()) {
        found.value()();
        return;
    }
    if (IsEditCommand(itemName))
        RunEditCommand(itemName);
}

void Application::Quit(int exitCode)
{
    // Outside any event loop there is nothing to leave, and Qt would make every later
    // local loop (a modal window, a message box) return at once.
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    quitting_ = true;
    QCoreApplication::exit(exitCode);
}

int Run(int &argc, char **argv, const Program &program)
{
    QApplication qtApp(argc, argv);
    return RunApplication(program);
}

void PrepareApplication(const Program &program)
{
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationDisplayName(program.name);
    // Desktops match the running windows to the installed entry of that name, icon included.
    QApplication::setDesktopFileName(program.desktopEntry);
    QApplication::setQuitOnLastWindowClosed(false);
    SetAppResourceName(program.resourceName);
    SetWindowIcon(program.icon);
    LoadLocalization(program.fallbackLanguage);
}

void StartApplication(const Program &program)
{
    PrepareApplication(program);
    program.startup();
}

int RunApplication(const Program &program)
{
    StartApplication(program);
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (Application *app = Application::Instance())
            app->Event_Open();
    });
    const int status = QApplication::exec();
    program.shutdown();
    return status;
}

} // namespace fw
