#include <cstddef>

#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

// Band heights; every change is relative, so a top set by the launch keeps its offset.
constexpr int kNumeralsBand = 90;
constexpr int kCharactersBand = 132;

const char16_t *const kNumeralKeys[] = {u"BBm", u"BBp", u"BBz", u"BB1", u"BB2", u"BB3", u"BB4", u"BB5", u"BB6", u"BB7", u"BB8", u"BB9"};

const char16_t *const kCharacterKeys[] = {u"BBch1", u"BBch2", u"BBch3", u"BBch4", u"BBch5", u"BBch6", u"BBch7", u"BBch8", u"BBch9",
    u"BBchz", u"BBch10", u"BBch100", u"BBch1000", u"BBch104", u"BBch108", u"BBchp", u"BBchm"};

const char16_t *const kLegends[] = {u"ST0", u"ST1", u"ST2", u"ST3", u"ST4", u"ST5", u"ST6", u"ST7", u"ST8", u"ST9", u"ST10", u"ST100",
    u"ST1000", u"ST104", u"ST108", u"STm", u"STP"};

template <class T, std::size_t N> void ShowAll(const class Fpr *window, const char16_t *const (&names)[N], bool visible)
{
    for (const char16_t *name : names)
        window->Find<T>(QString::fromUtf16(name))->SetVisible(visible);
}

template <class T> void MoveBy(T *control, int by) { control->SetTop(control->Top() + by); }

void MoveNumeralKeys(const class Fpr *window, int by)
{
    for (const char16_t *name : kNumeralKeys)
        MoveBy(window->Key(QString::fromUtf16(name)), by);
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
    ShowAll<fw::BevelButton>(this, kNumeralKeys, false);
    Fenetreclavierchiffres()->SetChecked(false);
    DisclosureTriangle1()->SetHelpTag(langues::lhafficherclavierchiffres());
}

void Fpr::afficherclavierchiffres()
{
    ShowAll<fw::BevelButton>(this, kNumeralKeys, true);
    SetVisible(true);
    Fenetreclavierchiffres()->SetChecked(true);
    DisclosureTriangle1()->SetHelpTag(langues::lhmasquerclavierchiffres());
    SetHeight(Height() + kNumeralsBand);
}

void Fpr::afficherclaviercaracteres()
{
    SetHeight(Height() + kCharactersBand);
    ShowAll<fw::BevelButton>(this, kCharacterKeys, true);
    FenetreClavierCaracteres()->SetChecked(true);
    // The legends come back only if the user asked for them.
    if (AideAidesurtouches()->Checked())
        ShowAll<fw::StaticText>(this, kLegends, true);
    MoveBy(EFca(), kCharactersBand);
    MoveBy(EFcr(), kCharactersBand);
    MoveBy(BevelButton1(), kCharactersBand);
    MoveBy(BevelButton2(), kCharactersBand);
    MoveNumeralKeys(this, kCharactersBand);
    MoveBy(DisclosureTriangle1(), kCharactersBand);
    DisclosureTriangle2()->SetHelpTag(langues::lhmasquerclaviercaracteres());
    MoveBy(StaticText4(), kCharactersBand);
    MoveBy(StaticText1(), kCharactersBand);
}

// StaticText5 lies inside EFcr and moves with it.
void Fpr::cacherclaviercaracteres()
{
    SetHeight(Height() - kCharactersBand);
    ShowAll<fw::BevelButton>(this, kCharacterKeys, false);
    FenetreClavierCaracteres()->SetChecked(false);
    DisclosureTriangle2()->SetHelpTag(langues::lhafficherclaviercaracteres());
    ShowAll<fw::StaticText>(this, kLegends, false);
    MoveBy(EFca(), -kCharactersBand);
    MoveBy(EFcr(), -kCharactersBand);
    MoveBy(BevelButton1(), -kCharactersBand);
    MoveBy(BevelButton2(), -kCharactersBand);
    MoveNumeralKeys(this, -kCharactersBand);
    MoveBy(DisclosureTriangle1(), -kCharactersBand);
    MoveBy(StaticText4(), -kCharactersBand);
    MoveBy(StaticText1(), -kCharactersBand);
}
