/*
 * Two menu handlers of the application object; each returns false at once.
 */
#include "app/App.h"

bool App::_aideregles_Action() { return false; }
bool App::_aideaideaHanum_Action() { return false; }
