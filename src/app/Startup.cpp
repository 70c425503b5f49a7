#include "Startup.h"

#include <memory>

#include "app/App.h"
#include "app/Pictures.h"
#include "dialogs/Menu.h"

namespace {
std::unique_ptr<class App> application;
}

void _Startup()
{
    // The program defines no file types of its own.
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _NewAppInstance()
{
    application = std::make_unique<class App>();
    application->SetMenuBar(Menu());
}

void _ApplicationAddMenuHandlers()
{
    class App *app = application.get();
    auto bind = [app](const char16_t *name, bool (App::*command)()) {
        app->AddMenuHandler(QString::fromUtf16(name), [app, command] { return (app->*command)(); });
    };
    bind(u"AideAidesurtouches", &App::_AideAidesurtouches_Action);
    bind(u"caracteresnotationfinanciere", &App::_caracteresnotationfinanciere_Action);
    bind(u"caracteresnotationsusuelle", &App::_caracteresnotationsusuelle_Action);
    bind(u"caracteresChinoistraditionnel", &App::_caracteresChinoistraditionnel_Action);
    bind(u"caracteresChinoissimplifié", &App::_caracteresChinoissimplifié_Action);
    bind(u"menuapropos", &App::_menuapropos_Action);
    bind(u"caracteresChinoissimplifié1", &App::_caracteresChinoissimplifié1_Action);
    bind(u"aideregles", &App::_aideregles_Action);
    bind(u"aideaideaHanum", &App::_aideaideaHanum_Action);
    bind(u"FenetreClavierCaracteres", &App::_FenetreClavierCaracteres_Action);
    bind(u"Fenetreclavierchiffres", &App::_Fenetreclavierchiffres_Action);
    bind(u"preferences", &App::_preferences_Action);
}

void _Shutdown()
{
    application.reset();
    ReleaseMenu();
    ReleasePictures();
}
