#include "app/App.h"
#include "dialogs/FPreferences.h"
#include "dialogs/fapropos.h"
#include "menus/Menu.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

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
            keytable::ShowLegends(Fpr(), true);
        AideAidesurtouches()->SetChecked(true);
    } else {
        keytable::ShowLegends(Fpr(), false);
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
