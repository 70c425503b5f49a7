#include "app/App.h"

void App::sauverpref() {}
void App::lirepref() {}
