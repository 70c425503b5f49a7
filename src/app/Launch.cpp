#include "app/App.h"
#include "app/Pictures.h"
#include "conversion/arabechinois.h"
#include "conversion/chinoisarabe.h"
#include "dialogs/Fbienvenueavec.h"
#include "framework/Focus.h"
#include "menus/Menu.h"
#include "texts/langues.h"
#include "window/Fpr.h"

namespace {

bool ChineseInterface() { return langues::estlangue(langues::chinoistrad) || langues::estlangue(langues::chinoissimp); }

// A picture missing from the resources is skipped; the launch goes on without it.
void MakeTransparent(const fw::PictureRef &picture)
{
    if (picture)
        picture->SetTransparent(1);
}

void PrepareWelcome(const fw::PictureRef &page, bool withCaptions)
{
    class Fbienvenueavec *welcome = Fbienvenueavec();
    welcome->Canvas3()->SetBackdrop(page);
    if (withCaptions) {
        welcome->PushButton1()->SetCaption(langues::lbOuvrirlangues());
        welcome->PushButton2()->SetCaption(langues::lbOK());
    }
}

// At size 20 the Arabic placeholder is taller than its design box, whose foot the field
// would cut: it stands centred in the field instead, its characters whole.
void CentreInField(fw::StaticText *placeholder, const fw::EditField *field)
{
    const int height = placeholder->TextHeight();
    placeholder->SetBounds(placeholder->Left(), (field->Height() - height) / 2, placeholder->Width(), height);
}

} // namespace

void App::Event_Open()
{
    // The language pages lie over the welcome window's controls, which must show through.
    MakeTransparent(ImageFR());
    MakeTransparent(ImageEN());
    MakeTransparent(ImageSIMP());
    MakeTransparent(ImageTRAD());

    // The preferences choose the welcome window and the characters below.
    lirepref();

    // The welcome window, prepared for the interface language even when it will not show.
    if (langues::estlangue(langues::anglais))
        PrepareWelcome(ImageEN(), true);
    if (langues::estlangue(langues::francais))
        PrepareWelcome(ImageFR(), true);
    if (langues::estlangue(langues::chinoissimp))
        PrepareWelcome(ImageSIMP(), false);
    if (langues::estlangue(langues::chinoistrad))
        PrepareWelcome(ImageTRAD(), false);

    // The launch waits here while the welcome window is open. Quitting from it ends the
    // launch there: the converter window never shows.
    if (preflueafficherbienvenue)
        Fbienvenueavec()->ShowModal();
    if (Quitting())
        return;

    // The first moment the user sees the converter window.
    Fpr()->SetVisible(true);
    PrepareConverter();
}

void App::PrepareConverter()
{
    // What working in the window changes, as a new window has it: no field focused, both
    // keyboards unfolded (the triangles' own actions unfold them) and the placeholders shown.
    // At launch this holds already; a later call puts it back.
    fw::ClearFocus();
    Fpr()->DisclosureTriangle1()->SetValue(true);
    Fpr()->DisclosureTriangle2()->SetValue(true);
    Fpr()->StaticText1()->SetVisible(true);
    Fpr()->StaticText5()->SetVisible(true);

    // The characters of the preferences, as the Characters-menu marks and on the keys.
    MarkScript(prefluesimplifie);
    MarkNotation(preflueusuelle);
    LoadMarkedSet(this);

    // A traditional-Chinese interface lists traditional characters first.
    const bool traditionalFirst = langues::estlangue(langues::chinoistrad);
    caracteresChinoissimplifié1()->SetVisible(traditionalFirst);
    caracteresChinoissimplifié()->SetVisible(!traditionalFirst);

    // The rules of writing are offered in the Western interfaces only.
    if (ChineseInterface())
        aideregles()->SetVisible(false);

    // Chinese placeholders are set larger.
    if (ChineseInterface()) {
        Fpr()->StaticText1()->SetTextSize(20);
        Fpr()->StaticText5()->SetTextSize(20);
        Fpr()->StaticText1()->SetTextAlign(fw::StaticText::AlignCenter);
        Fpr()->StaticText5()->SetTextAlign(fw::StaticText::AlignCenter);
    }

    // The placeholders' texts in the interface language replace the design's.
    Fpr()->StaticText1()->SetText(langues::lfcaractereschinois());
    Fpr()->StaticText5()->SetText(langues::lfchiffresarabes());
    if (ChineseInterface())
        CentreInField(Fpr()->StaticText5(), Fpr()->EFcr());

    // Both keyboards start unfolded.
    FenetreClavierCaracteres()->SetChecked(true);
    Fenetreclavierchiffres()->SetChecked(true);

    // The notice line's top follows the interface language.
    Fpr()->StaticText4()->SetTop(ChineseInterface() ? 192 : 189);

    // Both converters ready, the Chinese field the source. The fields are emptied while no
    // field is the source: their changes convert nothing, and the Chinese field's empties the
    // notice line. Setting a field's text also forgets its undo history.
    position = 0;
    Fpr()->EFcr()->SetText(QString());
    Fpr()->EFcr()->SetItalic(false);
    Fpr()->EFca()->SetText(QString());
    position = positionEFca;
    chinoisarabe::reinitialiser();
    arabechinois::reinitialiser();
}
