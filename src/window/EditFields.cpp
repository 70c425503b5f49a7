// The two edit fields joined to the two converters, the one-step-back and clear-all buttons,
// and the window's Close event.

#include "app/App.h"
#include "conversion/arabechinois.h"
#include "conversion/chinoisarabe.h"
#include "conversion/rognage.h"
#include "framework/Focus.h"
#include "framework/Text.h"
#include "window/Fpr.h"

namespace {

// Deletes the character before the caret, or before the selection's start.
void UnPasEnArriere(fw::EditField *field)
{
    const qsizetype s = field->SelStart();
    // At the start of the field there is nothing before the caret.
    if (s == 0)
        return;
    field->SetSelStart(s - 1);
    field->SetSelLength(1);
    field->SetSelText(QString());
}

// The field being typed in keeps its caret in sight; the other shows its first line.
void ShowAfterChange(fw::EditField *field)
{
    if (field->HasFocus())
        field->ScrollToCaret();
    else
        field->SetScrollPosition(0);
}

// A right-click asks for the field's menu on what it holds: the field becomes the source and
// takes the focus, but converts nothing and keeps its caret and selection, so that nothing
// typed in either field is lost.
bool ClickForMenu(fw::EditField *field, int32_t source)
{
    App()->position = source;
    field->SetFocus();
    return false;
}

// Every other way into a field puts the caret at its end.
void CaretToEnd(fw::EditField *field)
{
    if (!fw::EditField::IsContextualClick())
        field->SetSelStart(fw::text::Len(field->Text()));
}

} // namespace

void Fpr::EFca_TextChange()
{
    // The reading may write back the notice that this empties: the line shows only the outcome.
    const fw::StaticText::Hold notice(StaticText4());
    StaticText4()->SetText(QString());
    chinoisarabe::cachange();
    ShowAfterChange(EFca());
    ShowAfterChange(EFcr());
}

void Fpr::EFcr_TextChange()
{
    // The notice line is left alone: a Chinese text written by the converter clears it.
    arabechinois::crchange();
    ShowAfterChange(EFca());
    ShowAfterChange(EFcr());
}

// A field holds no more than a numeral could ever need, many times over.
QString Fpr::EFca_Admit(const QString &text) { return conversion::admettre(EFca(), text); }

QString Fpr::EFcr_Admit(const QString &text) { return conversion::admettre(EFcr(), text); }

bool Fpr::EFca_MouseDown(int, int)
{
    if (fw::EditField::IsContextualClick())
        return ClickForMenu(EFca(), App::positionEFca);
    // A click makes the Chinese field the source and reads its whole text again.
    App()->position = App::positionEFca;
    Refresh();
    chinoisarabe::fouimaisdemandee = 0;
    chinoisarabe::initialisernombre();
    EFcr()->SetText(QString());
    StaticText4()->SetText(QString());
    chinoisarabe::textaarabiser = EFca()->Text();
    chinoisarabe::arabisertexte();
    fw::ClearFocus();
    EFca()->SetFocus();
    return false;
}

bool Fpr::EFcr_MouseDown(int, int)
{
    if (fw::EditField::IsContextualClick())
        return ClickForMenu(EFcr(), App::positionEFcr);
    App()->position = App::positionEFcr;
    // After an out-of-range number the click converts nothing, so the alert does not come back.
    if (!arabechinois::tropbig) {
        Refresh();
        arabechinois::crchange();
    }
    fw::ClearFocus();
    EFcr()->SetFocus();
    return false;
}

void Fpr::EFca_GotFocus()
{
    StaticText1()->SetVisible(false);
    StaticText5()->SetVisible(false);
    CaretToEnd(EFca());
}

void Fpr::EFcr_GotFocus()
{
    StaticText1()->SetVisible(false);
    StaticText5()->SetVisible(false);
    CaretToEnd(EFcr());
}

void Fpr::EFca_LostFocus() { }

void Fpr::BevelButton1_Action()
{
    if (App()->position == App::positionEFca)
        UnPasEnArriere(EFca());
    // Tested again: the conversion above leaves the Chinese field the source, so one click changes one field.
    if (App()->position == App::positionEFcr)
        UnPasEnArriere(EFcr());
}

void Fpr::BevelButton2_Action()
{
    chinoisarabe::initialisernombre();
    if (App()->position == App::positionEFca)
        EFca()->SetText(QString());
    if (App()->position == App::positionEFcr)
        EFcr()->SetText(QString());
}

void Fpr::Event_Close() { App()->Quit(0); }
