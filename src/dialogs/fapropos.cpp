#include "dialogs/fapropos.h"

void fapropos::Layout() {}
void fapropos::CreateControls() {}
void fapropos::_CreateControls0() {}
void fapropos::StaticText4_MouseExit() {}
void fapropos::StaticText4_MouseEnter() {}
bool fapropos::StaticText4_MouseDown(int, int) { return false; }
void fapropos::StaticText5_MouseExit() {}
void fapropos::StaticText5_MouseEnter() {}
bool fapropos::StaticText5_MouseDown(int, int) { return false; }

class fapropos *fapropos()
{
    static QPointer<class fapropos> instance;
    return fw::Implicit(instance);
}
