/*
 * Runs the preferences dialog over four values held by the application object: whether the welcome
 * window shows, the Default flag, simplified or traditional characters, and usual or financial
 * notation. Event_Open copies them into the radios and the checkbox each time the dialog opens. OK
 * copies all four back, saves and closes. While Default is ticked, the two lower boxes are
 * disabled.
 */
#include "app/App.h"

#include "app/Preferences.h"
#include "dialogs/FPreferences.h"
#include "framework/Text.h"
#include "texts/langues.h"

// Only the controls change: the application object keeps its values until OK.
void App::aspectpreferencesdefaut()
{
    // Goes through the global accessor because this is an App method, not a dialog method. The
    // disabled boxes keep the user from picking other characters while Default holds.
    class FPreferences *dialog = FPreferences();
    const CharacterChoice characters = DefaultCharacters();
    dialog->CBdefaut()->SetValue(true);
    (characters.usual ? dialog->RBusuelle() : dialog->RBfinanciere())->SetValue(true);
    (characters.simplified ? dialog->RBsimplifie() : dialog->RBtraditionnel())->SetValue(true);
    dialog->GroupBox2()->SetEnabled(false);
    dialog->GroupBox3()->SetEnabled(false);
}

void FPreferences::Layout()
{
    // The menu item's words, without its access key.
    SetTitle(fw::text::WithoutAccessKey(langues::lfpreferences()));
    SetFrame(MovableModal);
    SetClosesOnEscape(true);
    SetSize(364, 420);
}

void FPreferences::CreateControls() { CreateControls0(); }

void FPreferences::CreateControls0()
{
    // The radios' positions are counted from the window, like the box's. The welcome radios at y
    // 78 and 98 fall inside this box's span of 51 to 128, as the script radios (254, 274) do
    // inside 244 to 304.
    auto *welcomeBox = Add<fw::GroupBox>(QStringLiteral("GroupBox1"));
    welcomeBox->SetBounds(40, 51, 284, 77);

    // No action: hiding the welcome window is read from the radios only at OK.
    auto *hideWelcome = Add<fw::RadioButton>(QStringLiteral("RBnepasafficherbienvenue"), welcomeBox);
    hideWelcome->SetCaption(langues::lfnepasafficherlafenetrebienvenue());
    welcomeBox->Place(hideWelcome, 53, 98, 264, 20);

    auto *showWelcome = Add<fw::RadioButton>(QStringLiteral("RBafficherbienvenue"), welcomeBox);
    showWelcome->SetCaption(langues::lfafficherlafenetrebienvenue());
    welcomeBox->Place(showWelcome, 53, 78, 244, 20);
    showWelcome->Action = [this] { RBafficherbienvenue_Action(); };

    auto *separator = Add<fw::Separator>(QStringLiteral("Separator1"));
    separator->SetBounds(0, 158, 364, 4);

    auto *welcomeHeading = Add<fw::StaticText>(QStringLiteral("StaticText1"));
    welcomeHeading->SetText(langues::lfFenetrebienvenue());
    welcomeHeading->SetBounds(0, 15, 364, 20);
    welcomeHeading->SetTextAlign(fw::StaticText::AlignCenter);

    auto *charactersHeading = Add<fw::StaticText>(QStringLiteral("StaticText2"));
    charactersHeading->SetText(langues::lfcaracteresalouverture());
    charactersHeading->SetBounds(-1, 173, 364, 20);
    charactersHeading->SetTextAlign(fw::StaticText::AlignCenter);

    auto *scriptBox = Add<fw::GroupBox>(QStringLiteral("GroupBox2"));
    scriptBox->SetBounds(40, 244, 284, 60);
    // Disabled from the start. Event_Open enables both boxes and disables them again only when
    // Default was saved as on.
    scriptBox->SetEnabled(false);

    auto *simplified = Add<fw::RadioButton>(QStringLiteral("RBsimplifie"), scriptBox);
    simplified->SetCaption(fw::text::WithoutAccessKey(langues::lmsimplifie()));
    scriptBox->Place(simplified, 53, 254, 195, 20);
    simplified->Action = [this] { RBsimplifie_Action(); };

    auto *traditional = Add<fw::RadioButton>(QStringLiteral("RBtraditionnel"), scriptBox);
    traditional->SetCaption(fw::text::WithoutAccessKey(langues::lmtraditionnel()));
    scriptBox->Place(traditional, 53, 274, 195, 20);
    traditional->Action = [this] { RBtraditionnel_Action(); };

    auto *useDefault = Add<fw::CheckBox>(QStringLiteral("CBdefaut"));
    useDefault->SetCaption(langues::lfdefault());
    useDefault->SetBounds(40, 212, 200, 20);
    useDefault->Action = [this] { CBdefaut_Action(); };

    auto *welcomeLabel = Add<fw::StaticText>(QStringLiteral("StaticText3"));
    welcomeLabel->SetText(langues::lfalouverture());
    welcomeLabel->SetBounds(53, 55, 297, 20);

    auto *notationBox = Add<fw::GroupBox>(QStringLiteral("GroupBox3"));
    notationBox->SetBounds(40, 310, 284, 60);
    notationBox->SetEnabled(false);

    // Usual and financial have no action: the notation reaches the application object only through
    // OK.
    auto *usual = Add<fw::RadioButton>(QStringLiteral("RBusuelle"), notationBox);
    usual->SetCaption(fw::text::WithoutAccessKey(langues::lmusuelle()));
    notationBox->Place(usual, 53, 320, 202, 20);

    auto *financial = Add<fw::RadioButton>(QStringLiteral("RBfinanciere"), notationBox);
    financial->SetCaption(fw::text::WithoutAccessKey(langues::lmfinanciere()));
    notationBox->Place(financial, 53, 340, 226, 20);

    // Neither default nor cancel: Return does not press OK.
    auto *ok = Add<fw::PushButton>(QStringLiteral("PBOK"));
    ok->SetCaption(langues::lbOK());
    ok->SetBounds(293, 382, 57, 20);
    ok->Action = [this] { PBOK_Action(); };

    // Tab goes down the dialog as it reads, "Default" before the boxes it governs.
    SetTabOrder({QStringLiteral("RBafficherbienvenue"), QStringLiteral("RBnepasafficherbienvenue"), QStringLiteral("CBdefaut"),
        QStringLiteral("RBsimplifie"), QStringLiteral("RBtraditionnel"), QStringLiteral("RBusuelle"), QStringLiteral("RBfinanciere"),
        QStringLiteral("PBOK")});
}

void FPreferences::Event_Open()
{
    class FPreferences *dialog = ::FPreferences();
    fw::GroupBox *scriptBox = dialog->GroupBox2();
    fw::GroupBox *notationBox = dialog->GroupBox3();
    // Traditional first in a traditional-Chinese interface.
    if (langues::estlangue(langues::chinoistrad)) {
        // Swaps the two rows: traditional moves up to the first line (253) and simplified down to
        // the second (274).
        scriptBox->PlaceTop(dialog->RBsimplifie(), 274);
        scriptBox->PlaceTop(dialog->RBtraditionnel(), 253);
    }
    scriptBox->SetEnabled(true);
    notationBox->SetEnabled(true);

    // Each pair shows what the application object holds, with exactly one radio of each pair set.
    const class App *app = App();
    (app->preflueafficherbienvenue ? dialog->RBafficherbienvenue() : dialog->RBnepasafficherbienvenue())->SetValue(true);
    (app->prefluesimplifie ? dialog->RBsimplifie() : dialog->RBtraditionnel())->SetValue(true);
    (app->preflueusuelle ? dialog->RBusuelle() : dialog->RBfinanciere())->SetValue(true);
    // Default saved as on: the boxes show the saved characters but cannot be changed. Unlike
    // aspectpreferencesdefaut, this does not replace them with DefaultCharacters.
    if (app->prefluedefaut) {
        dialog->CBdefaut()->SetValue(true);
        scriptBox->SetEnabled(false);
        notationBox->SetEnabled(false);
    } else {
        dialog->CBdefaut()->SetValue(false);
    }
}

// These three act at once; the others wait for OK.
void FPreferences::RBafficherbienvenue_Action() { App()->preflueafficherbienvenue = true; }

void FPreferences::RBsimplifie_Action() { App()->prefluesimplifie = true; }

void FPreferences::RBtraditionnel_Action() { App()->prefluesimplifie = false; }

// Ticked: the radios are overwritten with DefaultCharacters and both boxes are locked. A later
// untick does not bring back what they showed before.
void FPreferences::CBdefaut_Action()
{
    if (CBdefaut()->Value())
        App()->aspectpreferencesdefaut();
    // Cleared: the radios keep what they show, now open to the user.
    if (!CBdefaut()->Value()) {
        GroupBox2()->SetEnabled(true);
        GroupBox3()->SetEnabled(true);
    }
}

// Saves all four, changed or not; the running converter is left as it is until the next launch.
void FPreferences::PBOK_Action()
{
    // Reads every value from the controls, so disabled boxes still save the characters they show,
    // including the defaults when Default is ticked.
    class FPreferences *dialog = ::FPreferences();
    class App *app = App();
    app->preflueafficherbienvenue = dialog->RBafficherbienvenue()->Value();
    app->prefluedefaut = dialog->CBdefaut()->Value();
    app->prefluesimplifie = dialog->RBsimplifie()->Value();
    app->preflueusuelle = dialog->RBusuelle()->Value();
    // The dialog closes whether or not the save succeeds: nothing here checks it.
    app->sauverpref();
    Close();
}

// Visible at creation: a new dialog shows as soon as it is built.
class FPreferences *FPreferences()
{
    // QPointer turns null once the dialog is destroyed, so the next call builds a fresh one
    // instead of returning a dangling pointer.
    static QPointer<class FPreferences> instance;
    return fw::ImplicitShown(instance, QStringLiteral("FPreferences"));
}
