#include "texts/langues.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// Band heights; every change is relative, so a top set by the launch keeps its offset.
constexpr int kNumeralsBand = 90;
constexpr int kCharactersBand = 132;

template <class T> void MoveBy(T *control, int by) { control->SetTop(control->Top() + by); }

void MoveDigitKeys(const class Fpr *window, int by)
{
    for (const keytable::DigitKey &key : keytable::digitKeys)
        MoveBy(window->Key(keytable::ToQString(key.name)), by);
}

} // namespace

void Fpr::DisclosureTriangle1_Action()
{
    if (DisclosureTriangle1()->Value())
        afficherclavierchiffres();
    else
        cacherclavierchiffres();
}

void Fpr::DisclosureTriangle2_Action()
{
    if (DisclosureTriangle2()->Value())
        afficherclaviercaracteres();
    else
        cacherclaviercaracteres();
}

// The numerals keyboard is the bottom band: folding it only shortens the window.
void Fpr::cacherclavierchiffres()
{
    SetHeight(Height() - kNumeralsBand);
    keytable::ShowDigitKeys(this, false);
    Fenetreclavierchiffres()->SetChecked(false);
    DisclosureTriangle1()->SetHelpTag(langues::lhafficherclavierchiffres());
}

void Fpr::afficherclavierchiffres()
{
    keytable::ShowDigitKeys(this, true);
    SetVisible(true);
    Fenetreclavierchiffres()->SetChecked(true);
    DisclosureTriangle1()->SetHelpTag(langues::lhmasquerclavierchiffres());
    SetHeight(Height() + kNumeralsBand);
}

void Fpr::afficherclaviercaracteres()
{
    SetHeight(Height() + kCharactersBand);
    keytable::ShowCharacterKeys(this, true);
    FenetreClavierCaracteres()->SetChecked(true);
    // The legends come back only if the user asked for them.
    if (AideAidesurtouches()->Checked())
        keytable::ShowLegends(this, true);
    MoveBy(EFca(), kCharactersBand);
    MoveBy(EFcr(), kCharactersBand);
    MoveBy(BevelButton1(), kCharactersBand);
    MoveBy(BevelButton2(), kCharactersBand);
    MoveDigitKeys(this, kCharactersBand);
    MoveBy(DisclosureTriangle1(), kCharactersBand);
    DisclosureTriangle2()->SetHelpTag(langues::lhmasquerclaviercaracteres());
    MoveBy(StaticText4(), kCharactersBand);
    MoveBy(StaticText1(), kCharactersBand);
}

// StaticText5 lies inside EFcr and moves with it.
void Fpr::cacherclaviercaracteres()
{
    SetHeight(Height() - kCharactersBand);
    keytable::ShowCharacterKeys(this, false);
    FenetreClavierCaracteres()->SetChecked(false);
    DisclosureTriangle2()->SetHelpTag(langues::lhafficherclaviercaracteres());
    keytable::ShowLegends(this, false);
    MoveBy(EFca(), -kCharactersBand);
    MoveBy(EFcr(), -kCharactersBand);
    MoveBy(BevelButton1(), -kCharactersBand);
    MoveBy(BevelButton2(), -kCharactersBand);
    MoveDigitKeys(this, -kCharactersBand);
    MoveBy(DisclosureTriangle1(), -kCharactersBand);
    MoveBy(StaticText4(), -kCharactersBand);
    MoveBy(StaticText1(), -kCharactersBand);
}
