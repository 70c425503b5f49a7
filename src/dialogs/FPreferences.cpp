#include "app/App.h"

void App::aspectpreferencesdefaut() {}

#include "dialogs/FPreferences.h"

void FPreferences::Layout() {}
void FPreferences::CreateControls() {}
void FPreferences::_CreateControls0() {}
void FPreferences::Event_Open() {}
void FPreferences::RBafficherbienvenue_Action() {}
void FPreferences::RBsimplifie_Action() {}
void FPreferences::RBtraditionnel_Action() {}
void FPreferences::CBdefaut_Action() {}
void FPreferences::PBOK_Action() {}

class FPreferences *FPreferences()
{
    static QPointer<class FPreferences> instance;
    return fw::Implicit(instance);
}
