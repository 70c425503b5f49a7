#include "app/App.h"
#include "dialogs/FPreferences.h"
#include "dialogs/fapropos.h"
#include "menus/Menu.h"
#include "window/Fpr.h"
#include "window/KeyTable.h"

namespace {

// The triangle's own Action folds or unfolds the keyboard; the command only turns it over.
void TurnOver(fw::DisclosureTriangle *triangle) { triangle->SetValue(!triangle->Value()); }

} // namespace

void MarkScript(bool simplified)
{
    caracteresChinoissimplifié()->SetChecked(simplified);
    caracteresChinoissimplifié1()->SetChecked(simplified);
    caracteresChinoistraditionnel()->SetChecked(!simplified);
}

void MarkNotation(bool usual)
{
    caracteresnotationsusuelle()->SetChecked(usual);
    caracteresnotationfinanciere()->SetChecked(!usual);
}

// One script and one notation carry a mark, so exactly one set method runs.
void LoadMarkedSet(class App *app)
{
    const bool usual = caracteresnotationsusuelle()->Checked();
    const bool financial = caracteresnotationfinanciere()->Checked();
    if (caracteresChinoissimplifié()->Checked()) {
        if (usual)
            app->simpusuel();
        if (financial)
            app->simpfinancier();
    }
    if (caracteresChinoistraditionnel()->Checked()) {
        if (usual)
            app->tradusuel();
        if (financial)
            app->tradfinancier();
    }
}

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

// The set is the one the marks name once this command has set them; the fields keep their
// texts, and the new characters apply from the next key or edit.
bool App::caracteresnotationfinanciere_Action()
{
    MarkNotation(false);
    LoadMarkedSet(this);
    return false;
}

bool App::caracteresnotationsusuelle_Action()
{
    MarkNotation(true);
    LoadMarkedSet(this);
    return false;
}

bool App::caracteresChinoistraditionnel_Action()
{
    MarkScript(false);
    LoadMarkedSet(this);
    return false;
}

bool App::caracteresChinoissimplifié_Action()
{
    MarkScript(true);
    LoadMarkedSet(this);
    return false;
}

bool App::caracteresChinoissimplifié1_Action()
{
    MarkScript(true);
    LoadMarkedSet(this);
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
