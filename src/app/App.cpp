/*
 * Returns the framework's application instance, cast to this program's App.
 */
#include "App.h"

class App *App() { return static_cast<class App *>(fw::Application::Instance()); }
