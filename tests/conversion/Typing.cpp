#include "Typing.h"

#include "app/App.h"
#include "framework/Text.h"
#include "support/User.h"
#include "window/Fpr.h"

namespace conversiontest {

namespace {

void Taper(fw::EditField *field, const QString &text, bool parcaractere)
{
    field->SetFocus();
    field->SetSelStart(fw::text::Len(field->Text()));
    if (parcaractere)
        user::Type(text);
    else
        user::Commit(text);
}

} // namespace

Lecture Lire(const QString &chinois, bool parcaractere)
{
    class Fpr *w = Fpr();
    App()->position = App::positionEFca;
    w->EFca()->SetText(QString());
    Taper(w->EFca(), chinois, parcaractere);
    return {w->EFcr()->Text(), w->EFcr()->Italic(), w->StaticText4()->Text()};
}

QString Ecrire(const QString &arabe, bool parcaractere)
{
    class Fpr *w = Fpr();
    App()->position = App::positionEFcr;
    w->EFcr()->SetText(QString());
    Taper(w->EFcr(), arabe, parcaractere);
    return w->EFca()->Text();
}

} // namespace conversiontest
