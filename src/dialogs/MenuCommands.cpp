/*
 * Ten menu handlers of the application object, one per item. Each returns false at once and
 * changes nothing. Application::ChooseMenuItem ignores whatever a handler returns.
 */
#include "app/App.h"

bool App::_AideAidesurtouches_Action() { return false; }
bool App::_caracteresnotationfinanciere_Action() { return false; }
bool App::_caracteresnotationsusuelle_Action() { return false; }
bool App::_caracteresChinoistraditionnel_Action() { return false; }
bool App::_caracteresChinoissimplifié_Action() { return false; }
bool App::_menuapropos_Action() { return false; }
bool App::_caracteresChinoissimplifié1_Action() { return false; }
bool App::_FenetreClavierCaracteres_Action() { return false; }
bool App::_Fenetreclavierchiffres_Action() { return false; }
bool App::_preferences_Action() { return false; }
