#include "Startup.h"

#include <memory>

#include "app/App.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "menus/Menu.h"
#include "menus/MenuTable.h"
#include "texts/langues.h"

namespace {
std::unique_ptr<class App> application;
}

fw::Program HanumProgram()
{
    return {QStringLiteral("Hanum"), QStringLiteral("hanum"), QStringLiteral("org.example.hanum"), QStringLiteral("icone64claire.png"),
        langues::languedesecours, Startup, Shutdown};
}

void Startup()
{
    fonts::UseInterfaceFonts();
    // The program defines no file types of its own.
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void NewAppInstance()
{
    application = std::make_unique<class App>();
    application->SetMenuBar(Menu());
}

// Each item of the menu table that has a command runs it when chosen. They are bound in the
// order of the table: the framework finds a command by its item's name, so the order of
// binding changes nothing.
void ApplicationAddMenuHandlers()
{
    class App *app = application.get();
    for (const menutable::Row &row : menutable::rows) {
        if (!row.command)
            continue;
        const auto command = row.command;
        app->AddMenuHandler(QString::fromUtf16(row.name), [app, command] { return (app->*command)(); });
    }
}

void Shutdown()
{
    application.reset();
    ReleaseMenu();
    ReleasePictures();
}
