#include "Startup.h"

#include <memory>

#include "app/App.h"
#include "app/Pictures.h"
#include "menus/Menu.h"

namespace {
std::unique_ptr<class App> application;
}

void Startup()
{
    // The program defines no file types of its own.
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void NewAppInstance()
{
    application = std::make_unique<class App>();
    application->SetMenuBar(Menu());
}

// The binding table: each menu item's command is the method of App named after the item
// with "_Action" appended (the item AideAidesurtouches runs AideAidesurtouches_Action).
// The commands are bound in this order.
void ApplicationAddMenuHandlers()
{
    class App *app = application.get();
    auto bind = [app](const char16_t *name, bool (App::*command)()) {
        app->AddMenuHandler(QString::fromUtf16(name), [app, command] { return (app->*command)(); });
    };
    bind(u"AideAidesurtouches", &App::AideAidesurtouches_Action);
    bind(u"caracteresnotationfinanciere", &App::caracteresnotationfinanciere_Action);
    bind(u"caracteresnotationsusuelle", &App::caracteresnotationsusuelle_Action);
    bind(u"caracteresChinoistraditionnel", &App::caracteresChinoistraditionnel_Action);
    bind(u"caracteresChinoissimplifié", &App::caracteresChinoissimplifié_Action);
    bind(u"menuapropos", &App::menuapropos_Action);
    bind(u"caracteresChinoissimplifié1", &App::caracteresChinoissimplifié1_Action);
    bind(u"aideregles", &App::aideregles_Action);
    bind(u"aideaideaHanum", &App::aideaideaHanum_Action);
    bind(u"FenetreClavierCaracteres", &App::FenetreClavierCaracteres_Action);
    bind(u"Fenetreclavierchiffres", &App::Fenetreclavierchiffres_Action);
    bind(u"preferences", &App::preferences_Action);
}

void Shutdown()
{
    application.reset();
    ReleaseMenu();
    ReleasePictures();
}
