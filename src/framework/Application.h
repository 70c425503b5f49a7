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
    void SetMenuBar(fw::MenuBar *bar);

    // Binds a command to the menu item of that name.
    void AddMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString &itemName) const { return handlers_.contains(itemName); }
    // What choosing an item does: its bound command, or the framework's own Cut, Copy and Paste.
    void ChooseMenuItem(const QString &itemName);

    // Raised once, when the event loop starts.
    virtual void Event_Open() { }

    // Leaves every event loop, a modal window's included.
    void Quit(int exitCode = 0);
    // True once Quit has ended the loops: code that a modal window held up can stop there.
    bool Quitting() const { return quitting_; }

private:
    fw::MenuBar *menuBar_ = nullptr;
    bool quitting_ = false;
    QHash<QString, std::function<bool()>> handlers_;
};

// What a program hands to the framework to be run.
struct Program {
    // The name its windows and message boxes show.
    QString name;
    // Its resources are installed under share/<resourceName>.
    QString resourceName;
    // Its desktop entry is installed as share/applications/<desktopEntry>.desktop.
    QString desktopEntry;
    // The icon of its windows: a picture of its resources folder, with its drawing at twice
    // the size beside it (see Picture); none when the file is missing.
    QString icon;
    // The interface texts used when none of the user's languages has a table.
    QString fallbackLanguage;
    // Makes the application object; runs once, before the Open event.
    std::function<void()> startup;
    // Runs once the event loop has returned, while Qt is still up.
    std::function<void()> shutdown;
};

// Starts Qt and runs the program in it (RunApplication). Returns the exit status.
int Run(int &argc, char **argv, const Program &program);

// The program's run once Qt is up: StartApplication, Open as the event loop's first act,
// the loop; then shutdown. Returns the loop's exit status. Tests run it inside the
// QApplication they already have.
int RunApplication(const Program &program);

// What comes before start-up: the names and the icon the desktop shows and matches, and the
// interface texts of the user's language.
void PrepareApplication(const Program &program);
// PrepareApplication, then the program's start-up: everything before the Open event.
void StartApplication(const Program &program);

} // namespace fw
