#include "app/App.h"
#include "dialogs/FPreferences.h"
#include "menus/Menu.h"
#include "dialogs/fapropos.h"
#include "window/Fpr.h"

namespace {

// The legends of the character keys, in the order the key-legends command visits them.
const char16_t *const kLegends[] = {u"ST0", u"ST1", u"ST10", u"ST100", u"ST1000", u"ST104", u"ST108", u"ST2", u"ST3", u"ST4", u"ST5",
    u"ST6", u"ST7", u"ST8", u"ST9", u"STm", u"STP"};

void SetLegendsVisible(bool visible)
{
    class Fpr *window = Fpr();
    for (const char16_t *name : kLegends)
        window->Legend(QString::fromUtf16(name))->SetVisible(visible);
}

// Both simplified items run these steps: the two items always carry the same mark.
void ChooseSimplified(class App *app)
{
    caracteresChinoissimplifié()->SetChecked(true);
    caracteresChinoissimplifié1()->SetChecked(true);
    caracteresChinoistraditionnel()->SetChecked(false);
    if (caracteresnotationsusuelle()->Checked())
        app->simpusuel();
    if (caracteresnotationfinanciere()->Checked())
        app->simpfinancier();
}

// The triangle's own Action folds or unfolds the keyboard; the command only turns it over.
void TurnOver(fw::DisclosureTriangle *triangle) { triangle->SetValue(!triangle->Value()); }

} // namespace

bool App::AideAidesurtouches_Action()
{
    if (!AideAidesurtouches()->Checked()) {
        // With the characters keyboard folded the mark alone is set; unfolding shows them.
        if (FenetreClavierCaracteres()->Checked())
            SetLegendsVisible(true);
        AideAidesurtouches()->SetChecked(true);
    } else {
        SetLegendsVisible(false);
        AideAidesurtouches()->SetChecked(false);
    }
    return false;
}

// The set method is chosen from the marks as they stand after this command set them.
bool App::caracteresnotationfinanciere_Action()
{
    caracteresnotationfinanciere()->SetChecked(true);
    caracteresnotationsusuelle()->SetChecked(false);
    if (caracteresChinoissimplifié()->Checked())
        simpfinancier();
    if (caracteresChinoistraditionnel()->Checked())
        tradfinancier();
    return false;
}

bool App::caracteresnotationsusuelle_Action()
{
    caracteresnotationsusuelle()->SetChecked(true);
    caracteresnotationfinanciere()->SetChecked(false);
    if (caracteresChinoissimplifié()->Checked())
        simpusuel();
    if (caracteresChinoistraditionnel()->Checked())
        tradusuel();
    return false;
}

bool App::caracteresChinoistraditionnel_Action()
{
    caracteresChinoistraditionnel()->SetChecked(true);
    caracteresChinoissimplifié()->SetChecked(false);
    caracteresChinoissimplifié1()->SetChecked(false);
    if (caracteresnotationsusuelle()->Checked())
        tradusuel();
    if (caracteresnotationfinanciere()->Checked())
        tradfinancier();
    return false;
}

bool App::caracteresChinoissimplifié_Action()
{
    ChooseSimplified(this);
    return false;
}

bool App::caracteresChinoissimplifié1_Action()
{
    ChooseSimplified(this);
    return false;
}

// A new about box shows as it is built; Show brings an open one to the front.
bool App::menuapropos_Action()
{
    fapropos()->Show();
    return false;
}

bool App::FenetreClavierCaracteres_Action()
{
    TurnOver(Fpr()->DisclosureTriangle2());
    return false;
}

bool App::Fenetreclavierchiffres_Action()
{
    TurnOver(Fpr()->DisclosureTriangle1());
    return false;
}

bool App::preferences_Action()
{
    FPreferences()->SetVisible(true);
    return false;
}
