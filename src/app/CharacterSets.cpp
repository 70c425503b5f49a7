#include "app/App.h"

void App::touches() {}
void App::simpusuel() {}
void App::tradfinancier() {}
void App::simpfinancier() {}
void App::tradusuel() {}
