#include "dialogs/Fbienvenueavec.h"

void Fbienvenueavec::Layout() {}
void Fbienvenueavec::CreateControls() {}
void Fbienvenueavec::_CreateControls0() {}
void Fbienvenueavec::Event_Open() {}
void Fbienvenueavec::Event_Close() {}
void Fbienvenueavec::PushButton1_Action() {}
void Fbienvenueavec::PushButton2_Action() {}
void Ouvririnternational(const QVector<QVariant> &) {}

class Fbienvenueavec *Fbienvenueavec()
{
    static QPointer<class Fbienvenueavec> instance;
    return fw::Implicit(instance);
}
