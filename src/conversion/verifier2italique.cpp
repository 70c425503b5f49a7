#include "app/App.h"

bool App::verifier2italique() { return false; }
