#include "texts/langues.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// Band heights; every change is relative, so a top set by the launch keeps its offset.
constexpr int kNumeralsBand = 90;
constexpr int kCharactersBand = 132;

template <class T> void MoveBy(T *control, int by) { control->SetTop(control->Top() + by); }

// Everything below the characters keyboard moves with it, in this order; the characters
// keys and their legends stay in their band, DisclosureTriangle2 in its corner, and
// StaticText5 rides inside EFcr.
void MoveBelowTheCharactersKeyboard(const class Fpr *window, int by)
{
    MoveBy(window->EFca(), by);
    MoveBy(window->EFcr(), by);
    MoveBy(window->BevelButton1(), by);
    MoveBy(window->BevelButton2(), by);
    for (const keytable::DigitKey &key : keytable::digitKeys)
        MoveBy(window->Key(keytable::ToQString(key.name)), by);
    MoveBy(window->DisclosureTriangle1(), by);
    MoveBy(window->StaticText4(), by);
    MoveBy(window->StaticText1(), by);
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
    DisclosureTriangle2()->SetHelpTag(langues::lhmasquerclaviercaracteres());
    MoveBelowTheCharactersKeyboard(this, kCharactersBand);
}

void Fpr::cacherclaviercaracteres()
{
    SetHeight(Height() - kCharactersBand);
    keytable::ShowCharacterKeys(this, false);
    FenetreClavierCaracteres()->SetChecked(false);
    DisclosureTriangle2()->SetHelpTag(langues::lhafficherclaviercaracteres());
    keytable::ShowLegends(this, false);
    MoveBelowTheCharactersKeyboard(this, -kCharactersBand);
}
