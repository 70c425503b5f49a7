#include "window/Fpr.h"

void Fpr::BevelButton1_Action() {}
void Fpr::EFcr_TextChange() {}
bool Fpr::EFcr_MouseDown(int, int) { return false; }
void Fpr::EFcr_GotFocus() {}
void Fpr::EFca_TextChange() {}
bool Fpr::EFca_MouseDown(int, int) { return false; }
void Fpr::EFca_LostFocus() {}
void Fpr::EFca_GotFocus() {}
void Fpr::BevelButton2_Action() {}
void Fpr::Event_Close() {}
