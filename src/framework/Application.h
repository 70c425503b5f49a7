#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "Menu.h"

namespace fw {

// The one application object: its menu bar, the menu handlers bound by item name,
// the Open event and the end of the event loop.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    static Application *Instance();

    fw::MenuBar *MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar *bar) { menuBar_ = bar; }

    // Binds a command to the menu item of that name.
    void AddMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString &itemName) const { return handlers_.contains(itemName); }
    // What choosing an item does: its bound command, or the framework's own Cut, Copy and Paste.
    void ChooseMenuItem(const QString &itemName);

    // Raised once, when the event loop starts.
    virtual void Event_Open() { }

    void Quit(int exitCode = 0);

private:
    fw::MenuBar *menuBar_ = nullptr;
    QHash<QString, std::function<bool()>> handlers_;
};

// Starts Qt and runs the program in it (RunApplication). Returns the exit status.
int Run(int &argc, char **argv, const QString &appName, const std::function<void()> &startup, const std::function<void()> &shutdown);

// The program's run once Qt is up: loads the texts of the user's language from the
// resources of appName, runs startup (which makes the application object), raises Open as
// the event loop's first act and runs the loop; then runs shutdown while Qt is still up.
// Returns the loop's exit status. Tests run it inside the QApplication they already have.
int RunApplication(const QString &appName, const std::function<void()> &startup, const std::function<void()> &shutdown);

} // namespace fw
