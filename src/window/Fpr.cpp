#include "window/Fpr.h"

#include "dialogs/Menu.h"

fw::MenuItem *Fpr::AideAidesurtouches() const { return MenuBar()->Lookup(QStringLiteral("AideAidesurtouches")); }
fw::MenuItem *Fpr::caracteresnotationfinanciere() const { return MenuBar()->Lookup(QStringLiteral("caracteresnotationfinanciere")); }
fw::MenuItem *Fpr::caracteresnotationsusuelle() const { return MenuBar()->Lookup(QStringLiteral("caracteresnotationsusuelle")); }
fw::MenuItem *Fpr::caracteresChinoistraditionnel() const { return MenuBar()->Lookup(QStringLiteral("caracteresChinoistraditionnel")); }
fw::MenuItem *Fpr::caracteresChinoissimplifié() const { return MenuBar()->Lookup(QStringLiteral("caracteresChinoissimplifié")); }
fw::MenuItem *Fpr::Fenetreclavierchiffres() const { return MenuBar()->Lookup(QStringLiteral("Fenetreclavierchiffres")); }
fw::MenuItem *Fpr::FenetreClavierCaracteres() const { return MenuBar()->Lookup(QStringLiteral("FenetreClavierCaracteres")); }

void Fpr::Layout() { SetMenuBar(Menu()); SetSize(286, 343); SetTitle(QStringLiteral("Hanum")); }
void Fpr::CreateControls() { _CreateControls0(); _CreateControls1(); }
void Fpr::_CreateControls0() {}
void Fpr::_CreateControls1() {}

class Fpr *Fpr()
{
    static QPointer<class Fpr> instance;
    return fw::Implicit(instance);
}
