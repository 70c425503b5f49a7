#include "window/Fpr.h"

void Fpr::DisclosureTriangle1_Action() {}
void Fpr::DisclosureTriangle2_Action() {}
void Fpr::cacherclavierchiffres() {}
void Fpr::afficherclavierchiffres() {}
void Fpr::afficherclaviercaracteres() {}
void Fpr::cacherclaviercaracteres() {}
