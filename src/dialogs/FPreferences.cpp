#include "app/App.h"

void App::aspectpreferencesdefaut() {}
