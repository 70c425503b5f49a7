#include "window/Fpr.h"

void Fpr::afficherouimais() {}
