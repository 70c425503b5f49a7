#include "Application.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include "EditField.h"
#include "Focus.h"
#include "Resources.h"

namespace fw {

namespace {
Application *instance = nullptr;

// Cut, Copy and Paste act on the edit field that has the focus, without program code.
bool EditCommand(const QString &itemName)
{
    auto *field = dynamic_cast<EditField *>(FocusedControl());
    if (itemName == QLatin1String("EditCut")) {
        if (field)
            field->cut();
        return true;
    }
    if (itemName == QLatin1String("EditCopy")) {
        if (field)
            field->copy();
        return true;
    }
    if (itemName == QLatin1String("EditPaste")) {
        if (field)
            field->paste();
        return true;
    }
    return false;
}

} // namespace

Application::Application() { instance = this; }

Application::~Application()
{
    if (instance == this)
        instance = nullptr;
}

Application *Application::Instance() { return instance; }

void Application::AddMenuHandler(const QString &itemName, std::function<bool()> handler) { handlers_.insert(itemName, std::move(handler)); }

void Application::ChooseMenuItem(const QString &itemName)
{
    const auto found = handlers_.constFind(itemName);
    if (found != handlers_.constEnd()) {
        found.value()();
        return;
    }
    EditCommand(itemName);
}

void Application::Quit(int exitCode)
{
    // Outside any event loop there is nothing to leave, and Qt would make every later
    // local loop (a modal window, a message box) return at once.
    if (QThread::currentThread()->loopLevel() == 0)
        return;
    QCoreApplication::exit(exitCode);
}

int Run(int &argc, char **argv, const QString &appName, const std::function<void()> &startup, const std::function<void()> &shutdown)
{
    QApplication qtApp(argc, argv);
    return RunApplication(appName, startup, shutdown);
}

int RunApplication(const QString &appName, const std::function<void()> &startup, const std::function<void()> &shutdown)
{
    QApplication::setApplicationName(appName);
    // Desktops match the running windows to the installed entry of that name, icon included.
    QApplication::setDesktopFileName(appName);
    QApplication::setQuitOnLastWindowClosed(false);
    SetAppResourceName(appName);
    LoadLocalization();
    startup();
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (Application *app = Application::Instance())
            app->Event_Open();
    });
    const int status = QApplication::exec();
    shutdown();
    return status;
}

} // namespace fw
